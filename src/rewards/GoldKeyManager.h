#pragma once

#include <optional>
#include <vector>

namespace Korvel::Statics {
struct ShopItem;
}

namespace Quorbit::GoldKeyReward {

/// Deals what the nine chests hold: eight heaps of coins and one prize. The rewards are given out in the order in which
/// chests are opened, whichever those are, and the prize is never among the first three.
class GoldKeyManager {
 public:
  enum class ERewardType { Coin, Item, BossTicket };

  struct RewardInfo {
    ERewardType TypeEnum = ERewardType::Coin;
    int Amount = 0;
    const Korvel::Statics::ShopItem* Weapon = nullptr;  ///< Only for an `Item`.
  };

  static constexpr int KEYS_PER_SET = 3;

  static GoldKeyManager& Instance();

  /// Deals, unless there is a deal.
  void Init();
  /// The next `Init` deals anew.
  void Release() { SetIsInited(false); }
  bool IsInited() const { return _isInited; }
  void SetIsInited(bool isInited) { _isInited = isInited; }

  /// None, with an error line, before a deal or outside it.
  std::optional<RewardInfo> GetRewardInfo(int index) const;
  /// A weapon, or boss tickets when there is none left to give.
  const std::optional<RewardInfo>& BestPrize() const { return _bestPrize; }
  void SetBestPrize(const RewardInfo& prize) { _bestPrize = prize; }

 private:
  void AppendCoinRewards();
  void AppendSpecialReward();

  std::vector<RewardInfo> _rewardInfos;
  std::optional<RewardInfo> _bestPrize;
  bool _isInited = false;
};

}  // namespace Quorbit::GoldKeyReward
