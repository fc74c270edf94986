/*
 * Shows a signed level change and sums changes that come in quick succession. ShowLevelUpEffect
 * adds to accLv and starts a short timer, OnUpdate feeds that timer, and its alarm sets the sum
 * back to zero. A gain of 2 and then of 3 before the alarm reads +5.
 */
#include "battle/ui/UI_PlayerAddLevelText.h"

#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace Quorbit {
namespace {

constexpr float ADD_UP_TIME = 0.2f;

}  // namespace

void UI_PlayerAddLevelText::Describe(Fields<UI_PlayerAddLevelText>& field) {
  ENGINE_FIELDS(field, levelDeltaText, animator);
}

UI_PlayerAddLevelText& UI_PlayerAddLevelText::ShowLevelUpEffect(int levelDelta) {
  Owner().SetActive(true);
  accLv = SaturatingAdd(accLv, levelDelta);
  levelDeltaText->SetText(fmt::format("{:+}<size=40> 等级</size>", accLv));
  if (animator) animator->Restart();
  addInTimer.StartTimer(ADD_UP_TIME);
  return *this;
}

void UI_PlayerAddLevelText::OnFirstFrame() {
  addInTimer.AddAlarmListener(*this, [this] { accLv = 0; });
}

void UI_PlayerAddLevelText::OnUpdate() { addInTimer.ElapsedTime(Time::Delta()); }

}  // namespace Quorbit
