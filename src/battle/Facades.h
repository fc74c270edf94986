#pragma once

class CoinHud;

/// The classes through which the battle meets the other game folders, under short names.
namespace Quorbit {

namespace Lobby::UI {
class IngameView;
class LobbyUIMain;
}  // namespace Lobby::UI
namespace Lobby::UI::BossRaid {
class BossRaidManager;
class BossRaidUIMain;
}  // namespace Lobby::UI::BossRaid
namespace Ingame {
class ShadowRewardSkinRoot;
}
namespace TrialReward {
class TrialRewardManager;
}
namespace ArcadeIdle {
class StackPlace;
}

using Ingame::ShadowRewardSkinRoot;
using Lobby::UI::IngameView;
using Lobby::UI::LobbyUIMain;
using Lobby::UI::BossRaid::BossRaidManager;
using Lobby::UI::BossRaid::BossRaidUIMain;
using TrialReward::TrialRewardManager;

}  // namespace Quorbit
