#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace Korvel::Statics {
enum class EShopMainCategory;
struct ShopItem;
struct TrialRewardOrder;
}  // namespace Korvel::Statics

namespace Quorbit::Ingame {
class ShadowRewardSkinRoot;
}

namespace Quorbit::TrialReward {

/// Every few stages an item that the player does not own lies on the track, to be worn for that run and afterwards
/// kept for videos. Each stage's choice is saved, so that the progress bar, the track and the offer agree.
class TrialRewardManager {
 public:
  using EShopMainCategory = Korvel::Statics::EShopMainCategory;
  using ShopItem = Korvel::Statics::ShopItem;
  using UnlockCallback = std::function<void(bool isAdSuccessful, bool isEquipped)>;

  static constexpr bool EnableEncript = true;  ///< Whether its file's name and content are encoded.

  static TrialRewardManager& Instance();

  bool IsRewardStage(int stage) const { return RewardStageCategory(stage).has_value(); }
  /// Reward stages count as skin and weapon stages in turn; none for any other stage.
  std::optional<EShopMainCategory> RewardStageCategory(int stage) const;
  /// The stage's item, chosen now if need be; null when it has none. A stage keeps its item until that is owned.
  const ShopItem* TryGetSelectedReward(int stage);
  /// Puts the stage's item on show; a weapon goes into the hands of the player's skin.
  bool TryShowRewardSkin(int stage, Ingame::ShadowRewardSkinRoot* skinRoot);
  /// Pays one video toward the stage's item, and puts it on once it is owned.
  void TryUnlockSelectedReward(int stage, const UnlockCallback& doneCallback);

  void CollectIngameItem() { _isIngameItemCollected = true; }
  /// From the pickup until an offer has closed, even across a fall.
  bool IsRewardCollected() const { return _isIngameItemCollected; }
  void ClearReward();

  /// The row at which the search for a new stage's item begins.
  int LastOrderIndex() const;
  void SetLastOrderIndex(int index);

  // Another way to choose: at random, one item a category.

  void Load() { _selectedItems.clear(); }
  void SelectRewardOfAllType();
  /// False when the category has its item already, or none to offer.
  bool SelectReward(EShopMainCategory mainCategory);
  /// The unowned items that videos buy, then those whose silhouette is full.
  std::vector<const ShopItem*> GetAvailableRewards(EShopMainCategory mainCategory) const;

 private:
  struct Choice {
    int stage;
    int orderIndex;
  };

  TrialRewardManager();

  const ShopItem* Choose(int stage);
  void Remember(Choice choice);
  void LoadSelectedOrderIndexWithStage();
  void SaveSelectedOrderIndexWithStage() const;

  std::map<EShopMainCategory, const ShopItem*> _selectedItems;
  bool _isIngameItemCollected = false;
  std::vector<const Korvel::Statics::TrialRewardOrder*> _orders;
  std::vector<Choice> _selectedOrderIndexWithStage;  // In the order in which the stages first came up.
};

}  // namespace Quorbit::TrialReward
