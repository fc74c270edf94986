#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace Korvel::Statics {
enum class EShopMainCategory;
struct ShadowRewardOrder;
struct ShopItem;
}  // namespace Korvel::Statics

namespace Quorbit::ShadowReward {

/// The silhouettes: shop items that fill up stage by stage, one after another, until the player may take them. Every
/// change is saved at once.
class ShadowRewardManager {
 public:
  /// A copy of one silhouette's progress; all zero for none.
  struct ShadowRewardInfo {
    bool IsFull() const { return Value >= MaxValue; }
    /// From 0 to 1, whatever the numbers.
    float Fraction() const;

    Korvel::Statics::EShopMainCategory ItemTypeEnum{};
    int OrderDataId = 0;
    int ItemId = 0;
    int Value = 0;
    int MaxValue = 0;
  };
  using FillCallback = std::function<void(bool hasGrown, const ShadowRewardInfo&)>;

  static constexpr bool EnableEncript = true;  ///< Whether its file's name and content are encoded.

  static ShadowRewardManager& Instance();

  /// Reads the table and the save file again.
  void Load();

  /// Whether a silhouette is being filled.
  bool HasAnyShadowReward() const { return _currentRewardData != nullptr; }
  std::optional<ShadowRewardInfo> TryGetCurrentShadowRewardInfo() const;
  /// None until the item's turn has come.
  std::optional<ShadowRewardInfo> TryGetShadowRewardInfo(Korvel::Statics::EShopMainCategory mainCategory,
                                                         int itemId) const;
  /// Whether the item has a silhouette, and that has filled.
  bool IsFull(const Korvel::Statics::ShopItem& item) const;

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
  /// Adds an entry; null when its row has one already.
  RewardData* Start(const RewardData& entry);
  RewardData* Find(int orderDataId);
  /// The entry, if it has room; otherwise the callback is told that nothing grew.
  RewardData* FindUnfilled(int orderDataId, const FillCallback& doneCallback);
  void Fill(RewardData& entry, int amount);

  using OrderSet = std::map<int, const Korvel::Statics::ShadowRewardOrder*>;  // By item id.

  std::map<int, RewardData> _rewardDataSet;  // By the id of the row.
  std::vector<RewardData*> _rewardDatas;     // The same entries, in their turn.
  std::vector<const Korvel::Statics::ShadowRewardOrder*> _allOrderDatas;
  std::map<Korvel::Statics::EShopMainCategory, OrderSet> _allOrderSetSet;
  RewardData* _currentRewardData = nullptr;
};

}  // namespace Quorbit::ShadowReward
