#include <algorithm>

#include "app/save/User.h"
#include "app/save/UserData.h"
#include "app/statics/CampaignRows.h"
#include "app/statics/DataBase.h"
#include "battle/flow/BattleManager.h"
#include "lobby/BottomView.h"
#include "lobby/TimeRewardHelper.h"
#include "playtest/autoplay/Autoplayer.h"

using namespace Quorbit;
using Common::UserData;
using Korvel::Core::User;
using Korvel::Statics::DataBase;
using Korvel::Statics::Upgrade;
using Quorbit::Lobby::UI::BottomView;

namespace Playtest {
namespace {

/// An upgrade, and the share of all coins that goes to it. What is left over is kept for the shop.
struct Budget {
  const char* name;
  int (*Level)();
  double share;
};

constexpr Budget BUDGETS[] = {{"StartLevel", UserData::UpgradeStartLevel, 0.6},
                              {"OfflineReward", UserData::UpgradeOfflineReward, 0.05},
                              {"BossCritical", UserData::UpgradeBossCrtical, 0.1}};

/// What the steps up to a level cost, each at the lobby's own price.
double CostToReach(const std::vector<const Upgrade*>& rows, int64_t level) {
  double cost = 0;
  for (const Upgrade* row : rows) {
    if (row->level < level) cost += BottomView::GetStringCost(rows, row->level);
  }
  return cost;
}

bool BuyUpgrade(Autoplayer& player) {
  const std::vector<const Upgrade*> rows = DataBase::GetValues<Upgrade>();
  // A damaged store may hold a level below the first, whose step up the game prices as the first, or one so high that
  // the step up leaves the range of an int.
  const auto levelOf = [](const Budget& budget) { return std::max<int64_t>(budget.Level(), 1); };
  double wealth = User::Coin();
  for (const Budget& budget : BUDGETS) wealth += CostToReach(rows, levelOf(budget));

  for (const Budget& budget : BUDGETS) {
    const bool isDue = CostToReach(rows, levelOf(budget) + 1) <= budget.share * wealth &&
                       BottomView::GetStringCost(rows, budget.Level()) <= User::Coin();
    const auto price = FindWidget(fmt::format("TMP_{}Cost", budget.name));
    const bool isMaxed = price && price->text == "MAX";
    const bool isFree = player.plan.watchesVideos && IsVisible(fmt::format("CLS_{}Ad", budget.name));
    if ((isFree || (isDue && !isMaxed)) && player.TryTap(fmt::format("BTN_{}", budget.name))) return true;
  }
  return false;
}

bool ClosePopups(Autoplayer& player) {
  return player.TryTapOffer("BTN_ClaimRewardAd", "BTN_ClaimReward") ||
         player.TryTapOffer("BTN_X2Get", "CLS_TimeRewardPopupDone/Window/Panel/BTN_Claim") ||
         player.TryTap("CLS_TimeRewardPopupWait/Window/Panel/BTN_Continue") || player.CloseOptions() ||
         player.TryTap("ChatingView/CLS_Box/BTN_Close");  // The developer's panel
}

bool TakeGifts(Autoplayer& player) {
  return (Lobby::TimeRewardHelper::InLobby::IsTimeup() && player.TryTap("CLS_TimeRerward")) ||
         (player.plan.watchesVideos && player.TryTap("CLS_GetCoin"));
}

}  // namespace

bool PlayLobby(Autoplayer& player) {
  if (Battle().phase == E_GamePhase::BS_LOBBY) return player.TryTap("FullScreenView/GameStartScreen");
  if (Battle().phase != E_GamePhase::LOBBY) return false;
  if (ClosePopups(player)) return true;
  if (IsVisible("AMT_BossTutorial")) return player.TryTap("CLS_BossRaid");
  return TakeGifts(player) || BuyUpgrade(player) || player.TryTap("FullScreenView/GameStartScreen");
}

}  // namespace Playtest
