#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace Korvel::Statics {
enum class EShopMainCategory;
struct ShadowRewardOrder;
}  // namespace Korvel::Statics

namespace Quorbit::ShadowReward {

/// The silhouettes: shop items that fill up stage by stage, one after another, until the player may take them. Every
/// change is saved at once.
class ShadowRewardManager {
 public:
  /// A copy of one silhouette's progress; all zero for none.
  struct ShadowRewardInfo {
    bool IsFull() const { return Value == MaxValue; }
    /// From 0 to 1, whatever the numbers.
    float Fraction() const;

    Korvel::Statics::EShopMainCategory ItemTypeEnum{};
    int OrderDataId = 0;
    int ItemId = 0;
    int Value = 0;
    int MaxValue = 0;
  };
  using FillCallback = std::function<void(bool hasGrown, const ShadowRewardInfo&)>;

  static ShadowRewardManager& Instance();

  /// Reads the table and the save file again.
  void Load();

  /// Whether a silhouette is being filled.
  bool HasAnyShadowReward() const { return _currentRewardData.has_value(); }
  std::optional<ShadowRewardInfo> TryGetCurrentShadowRewardInfo() const;
  /// None until the item's turn has come.
  std::optional<ShadowRewardInfo> TryGetShadowRewardInfo(Korvel::Statics::EShopMainCategory mainCategory,
                                                         int itemId) const;

  /// Fills by one stage's worth.
  void TryIncreaseValue(ShadowRewardInfo info, const FillCallback& doneCallback);
  /// Fills some more for a video.
  void TryMoreValue(ShadowRewardInfo info, const FillCallback& doneCallback);
  /// Gives the item of a full silhouette for a video.
  void TryUnlock(const ShadowRewardInfo& info, const std::function<void(bool isUnlocked)>& doneCallback);

 private:
  /// A silhouette whose turn has come.
  struct RewardData {
    /// Full, though perhaps not taken yet.
    bool IsOwned() const { return Value == MaxValue; }
    ShadowRewardInfo Info() const;

    const Korvel::Statics::ShadowRewardOrder* OrderData;
    int Value = 0;
    int MaxValue = 0;
    bool Unlocked = false;
  };

  ShadowRewardManager() { Load(); }

  void InitAllOrderDatas();
  void LoadRewardDataFromFile();
  void RefreshCurrentRewardData();
  void Save() const;
  RewardData* Find(int orderDataId);
  /// The entry, if it has room; otherwise the callback is told that nothing grew.
  RewardData* FindUnfilled(int orderDataId, const FillCallback& doneCallback);
  /// Gives the new value.
  int Fill(RewardData& entry, int amount);

  std::vector<RewardData> _rewardDatas;
  std::vector<const Korvel::Statics::ShadowRewardOrder*> _allOrderDatas;
  std::optional<size_t> _currentRewardData;  // In `_rewardDatas`.
};

}  // namespace Quorbit::ShadowReward
