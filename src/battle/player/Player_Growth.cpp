/*
 * Keeps the level label, the earned tier and the body's size in step with the character's level.
 * `level` is the true value, while `levelFollow_ForUI` is what the label shows and catches up in
 * `UpdateLevelUI`. `Transcend` turns a tier into an index of the stage's body scales, from which
 * come the effect's size, the skin's grade, the body scale and the label's height.
 */
#include <fmt/core.h>

#include "app/startup/BuildSetting.h"
#include "app/statics/RemoteConfig.h"
#include "battle/flow/BattleManager.h"
#include "battle/player/CharacterLooks.h"
#include "battle/player/Player.h"
#include "battle/stage/StageConfig.h"
#include "battle/ui/UI_PlayerAddLevelText.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "foundation/util/tessel/Transforms.h"

using namespace Engine;
using namespace Korvel::Statics;
using Korvel::BuildTools::BuildSetting;

namespace Quorbit {
namespace {

constexpr float LABEL_LEVELS_PER_SECOND = 200;
constexpr float LABEL_HEIGHT = 4;
constexpr int HIGHEST_GRADE = 4;
constexpr int TRIAL_TIER = 10;

void ShowPooledEffectOn(Object& parent, const std::string& name, float scale) {
  Object* effect = Battle().GetObject(name);
  if (!effect) return;
  // The parent comes first, since the pose is relative to it.
  effect->SetParent(&parent);
  effect->SetLocalPose({.scale = Vec3(scale)});
}

}  // namespace

void Player::SetLevel(int value) {
  level = value;
  // Moves the shown value too, so that the label jumps instead of counting.
  levelFollow_ForUI = static_cast<float>(value);
  SetLevelUI(value);
}

void Player::LevelUp(int levelDelta) {
  Unit::LevelUp(levelDelta);
  if (lvupTextBoingAnim) lvupTextBoingAnim->Restart();
}

void Player::SetLevelUI(int value) { levelText->SetText(fmt::format("<size=110>{}</size> 等级", value)); }

// A loss shows at once; a gain counts up, also through a hit-stop.
void Player::UpdateLevelUI() {
  const auto actual = static_cast<float>(level);
  if (levelFollow_ForUI == actual) return;
  // From 10 towards 30, a frame of 0.02 s adds 4 and shows 14; `min` stops the count at 30.
  levelFollow_ForUI = std::min(actual, levelFollow_ForUI + Time::Delta() * LABEL_LEVELS_PER_SECOND);
  SetLevelUI(TruncateToInt(levelFollow_ForUI));
}

void Player::HideLevelUI() { Show(levelText, false); }
void Player::ShowLevelUI() { Show(levelText, true); }

void Player::FloatCanvas() {
  SetVisibleCanvas(true);
  auto* floating = playerCanvas->Get<Animator>();
  if (!floating) return;
  floating->SetEnabled(true);
  floating->Play("Canvas_Float");
}

void Player::ShowLevelUpEffect(int levelDelta) {
  const bool isBig = levelDelta >= 2;
  if (isBig) addLevelText->ShowLevelUpEffect(levelDelta);
  ShowPooledEffectOn(*FX_Anchor, isBig ? "FX_Lvup_Big" : "FX_Lvup_Small", _modelScale);
}

void Player::ShowLevelDownEffect(int levelDelta) {
  // A loss of 10 is passed as -10; saturation keeps extreme values from overflowing.
  minusLevelText->ShowLevelUpEffect(SaturatingSubtract(0, levelDelta));
}

int Player::EarnedTier() const {
  const int interval = GetRemoteConfigInt(RemoteConfig::TRANSCEND_LEVEL_INTERVAL);
  // With an interval of 10, level 35 earns tier 3; an interval of 0 or less earns none.
  return interval > 0 ? level / interval : 0;
}

void Player::Transcend(int destTranscendLevel, bool isPlayChangeAnim) {
  const SO_StageConfigData& config = *Battle().data_StageConfig;
  const int tierCount = static_cast<int>(config.Player_Trans_BodyScaleMult.size());
  // The new tier is stored even when nothing more happens. With three sizes, going from 2 to 3
  // still redraws at the last size, but from 3 to 4 does nothing, as the old tier was already past
  // the end.
  const bool wasBeyondTheLast = std::exchange(transcendLevel, destTranscendLevel) >= tierCount;
  if (tierCount == 0 || wasBeyondTheLast || (config.cheat_FullSkinFromStart_OnlyDev && BuildSetting::IS_DEV())) return;

  if (isPlayChangeAnim) PlayAnimation("Change");
  const int index = IsAlwaysMaxTranscended() ? tierCount - 1 : std::clamp(transcendLevel, 0, tierCount - 1);
  ShowPooledEffectOn(Owner(), "FX_Change", config.Player_Trans_BodyScaleMult[index]);
  // Index 6 is capped to 4, and a skin whose highest grade is 3 then gets 3.
  if (_skin) _skin->SetGrade(std::clamp(std::min(HIGHEST_GRADE, index), _skin->MinGrade(), _skin->MaxGrade()));
  SetTranscendBodyScale(index);
}

void Player::SetTranscendBodyScale(int transLevelIndex) {
  const SO_StageConfigData& config = *Battle().data_StageConfig;
  // The cast turns a negative index into a huge one, so this one test rejects both ends.
  if (!_skin || static_cast<size_t>(transLevelIndex) >= config.Player_Trans_BodyScaleMult.size()) return;
  _modelScale = config.Player_Trans_BodyScaleMult[transLevelIndex];
  const float bodyScale = config.Player_BasicBodyScale * _modelScale;
  _skin->Owner().SetLocalScale(Vec3(bodyScale));
  // With a basic scale of 1, a multiplier of 0.5 puts the label at 2, 1 puts it at 4 and 2 at 6.
  tesselExtension::SetLocalY(*playerCanvas,
                             bodyScale < 1 ? _modelScale * LABEL_HEIGHT : (_modelScale - 1) * 2 + LABEL_HEIGHT);
}

void Player::SetIsAlwaysMaxTranscended(bool isAlwaysMax) {
  _isAlwaysMaxTranscended = isAlwaysMax;
  Transcend(isAlwaysMax ? TRIAL_TIER : EarnedTier(), true);
}

void Player::SetIsStartBoostMode(bool isOn) {
  // Setting the same mode again does nothing, so the effect is not repeated.
  if (std::exchange(_startBoostMode, isOn) == isOn) return;
  if (isOn) CreateEffect("FX_StartBoost", this, E_PosRef::BODY);
  Show(_startBoostTrail, isOn);
}

}  // namespace Quorbit
