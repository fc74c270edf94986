/*
 * Fills in and replays one damage popup. Pop picks the normal or the critical widgets, writes the
 * number and restarts the animation by switching the object off and on.
 */
#include "bossraid/BossRaidDMGFX.h"

#include "engine/core/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace {

constexpr float NORMAL_SCALE = 0.8f, CRITICAL_SCALE = 1.2f;
constexpr Color CRITICAL_COLOR{1, 1, 0, 1};

}  // namespace

void BossRaidDMGFX::Describe(Fields<BossRaidDMGFX>& field) {
  ENGINE_FIELDS(field, IMG_Hit, IMG_Hit_Crit, TMP_Damage, TMP_Damage_Crit, TMP_CoinAmount, GemUI);
}

void BossRaidDMGFX::SetCoinAmount(int coins) { TMP_CoinAmount->SetText(fmt::format("+{}", coins)); }

void BossRaidDMGFX::Pop(int damage, bool isCritical, Vec2 position) {
  // Switched off first, because a popup that is still showing would otherwise see no new
  // activation and not animate again. The content is set while it is off.
  Owner().SetActive(false);
  Show(IMG_Hit, !isCritical);
  Show(TMP_Damage, !isCritical);
  Show(IMG_Hit_Crit, isCritical);
  Show(TMP_Damage_Crit, isCritical);
  Show(GemUI, isCritical);

  Text& number = isCritical ? *TMP_Damage_Crit : *TMP_Damage;
  number.SetText(std::to_string(damage));
  number.SetColor(isCritical ? CRITICAL_COLOR : Color::White());
  Owner().SetLocalScale(Vec3(isCritical ? CRITICAL_SCALE : NORMAL_SCALE));
  Owner().SetActive(true);
  Owner().Get<Rect>()->SetAnchoredPosition(position);
}
