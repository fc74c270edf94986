/*
 * Registers the views, the chest and key items and the model studio of the reward screens with the
 * engine, one call for each type, behind a single entry point.
 */
#include "rewards/Register.h"

#include "engine/resources/Registry.h"
#include "rewards/GoldKeyView.h"
#include "rewards/ShadowRewardSkinRoot.h"
#include "rewards/ShadowRewardView.h"
#include "rewards/TrialRewardView.h"

namespace Quorbit {

void RegisterRewards() {
  Engine::Register<GoldKeyReward::UI::ChestItemView>();
  Engine::Register<GoldKeyReward::UI::GoldKeyView>();
  Engine::Register<GoldKeyReward::UI::KeyItemView>();
  Engine::Register<Ingame::ShadowRewardSkinRoot>();
  Engine::Register<ShadowReward::UI::ShadowRewardView>();
  Engine::Register<TrialReward::UI::TrialRewardView>();
}

}  // namespace Quorbit
