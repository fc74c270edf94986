/*
 * Lays out a line of multiplier bars and reacts when one is touched. The generator replaces its
 * children with new bars and gives each a position, a colour and a multiplier. On its first valid
 * contact a bar flashes, shows its confetti and raises the shared
 * `DiaHelper::EndGameMultiplyValue`.
 */
#include "battle/stage/EndGame_PointBar.h"

#include "battle/flow/BattleManager.h"
#include "battle/flow/BlendOver.h"
#include "battle/flow/DiaHelper.h"
#include "battle/flow/TimeManager.h"
#include "battle/player/Player.h"
#include "battle/stage/StageConfig.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace Quorbit {

void EndGame_PointBar::Describe(Fields<EndGame_PointBar>& field) {
  ENGINE_FIELDS(field, cube, multText_R, multText_L, confetti_R, confetti_L, boingR, boingL, _multiply);
}

void EndGame_PointBar::SetMultiplyValue(float value) {
  _multiply = value;
  for (Text* label : {multText_R, multText_L}) label->SetText(fmt::format("x{}", value));
}

void EndGame_PointBar::InitCubeColor(Color color) {
  curCubeColor = color;
  used = false;
  SetCubeColor(color);
  Show(confetti_R, false);
  Show(confetti_L, false);
}

void EndGame_PointBar::SetCubeColor(Color color) {
  if (auto* renderer = cube ? cube->Get<Renderer>() : nullptr) renderer->OwnMaterial().color = color;
}

void EndGame_PointBar::Cube_TintWhiteAndResetColor() {
  // A `t` of 0 gives white and 1 gives `curCubeColor`, which is read at each step, so
  // `InitCubeColor` has to have stored it before.
  StartRoutine(BlendOver(tintDurationTime, TimeManager::deltaTime,
                         [this](float t) { SetCubeColor(Lerp(Color::White(), curCubeColor, t)); }));
}

void EndGame_PointBar::OnContactBegin(const Contact&) {
  // Death is tested first, so a contact after the player's death does not use the bar up.
  if (Battle().player->isDead() || std::exchange(used, true)) return;
  Cube_TintWhiteAndResetColor();
  Show(confetti_R, true);
  Show(confetti_L, true);
  for (Animator* boing : {boingR, boingL}) {
    if (boing) boing->Restart();
  }
  // Taking the maximum means a lower bar never reduces the result: after 2.5, touching a 1.7 bar
  // leaves 2.5.
  DiaHelper::EndGameMultiplyValue = std::max(DiaHelper::EndGameMultiplyValue, _multiply);
  DiaHelper::IncreaseEarnedDiaCount(1);
}

void EndGame_PointBarGenerator::Describe(Fields<EndGame_PointBarGenerator>& field) {
  ENGINE_FIELDS(field, gradient, count, barIntervalZ);
}

void EndGame_PointBarGenerator::OnFirstFrame() {
  // This happens before the template is looked up, so a missing template leaves no bars at all.
  for (const auto& child : Owner().Children()) child->Destroy();
  const auto* original = Resources::Template<EndGame_PointBar>("Prefabs/Tracks/AutoCreated/EndGame_PointBar");
  if (!original) return;

  // Ten bars and a maximum of 4.5 give 3.5 / 9, about 0.389 a bar. A single bar has no gap to
  // divide by and stays at 1.
  const float step =
      count > 1 ? (Battle().data_StageConfig->endGameMaxMult_Dia - 1) / static_cast<float>(count - 1) : 0;
  for (int index = 0; index < count; ++index) {
    const auto i = static_cast<float>(index);
    EndGame_PointBar& bar = Instantiate(*original, &Owner());
    bar.Owner().SetLocalPosition({0, -0.1f, barIntervalZ * i});
    bar.InitCubeColor(gradient.Evaluate(i / static_cast<float>(count)));
    // Cuts to one decimal rather than rounding: the second of those ten bars has 1.389 and gets
    // 1.3, for the label and the payout alike.
    bar.SetMultiplyValue(std::trunc((1 + step * i) * 10) / 10);
  }
}

}  // namespace Quorbit
