#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/ads/AdsHelper.h"
#include "foundation/ui/UIBase.h"
#include "lobby/SubPanel.h"

namespace Korvel::Statics {
struct Upgrade;
}

namespace Quorbit::Lobby::UI {

class BottomView_Base : public Korvel::UIv2::UIBase {
 public:
  /// The widgets of one upgrade. It shows one of its four state panels at a time.
  struct UpgradeCard {
    Engine::Button& button;
    const SubPanel &coin, &ad, &nomoney, &complete;
    Engine::Rect& priceRow;
    Engine::Image& coinIcon;
    Engine::Text &title, &value, &price;
  };
  using Kind = KorvelAssets::Common::AdsHelper::EUpgradeType;

  static void Describe(Engine::Fields<BottomView_Base>& field);

 protected:
  UpgradeCard CardOf(Kind kind) const;

  Engine::Ref<Engine::Button> BTN_StartLevel, BTN_OfflineReward, BTN_BossCritical;
  SubPanel CLS_StartLevelCoin, CLS_StartLevelAd, CLS_StartLevelNomoney, CLS_StartLevelComplete;
  SubPanel CLS_OfflineRewardCoin, CLS_OfflineRewardAd, CLS_OfflineRewardNomoney, CLS_OfflineRewardComplete;
  SubPanel CLS_BossCriticalCoin, CLS_BossCriticalAd, CLS_BossCriticalNomoney, CLS_BossCriticalComplete;
  Engine::Ref<Engine::Rect> RTF_StartLevelAlign, RTF_OfflineRewardAlign, RTF_BossCriticalAlign;
  Engine::Ref<Engine::Image> IMG_StartGemIcon, IMG_OfflineGemIcon, IMG_BossCriticalGemIcon;
  Engine::Ref<Engine::Text> TMP_StartAdText, TMP_OfflineAdText, TMP_BossCriticalAdText;
  Engine::Ref<Engine::Text> TMP_StartLevelTitle, TMP_StartLevel, TMP_StartLevelCost;
  Engine::Ref<Engine::Text> TMP_OfflineRewardTitle, TMP_OfflineReward, TMP_OfflineRewardCost;
  Engine::Ref<Engine::Text> TMP_BossCriticalTitle, TMP_BossCriticalProbability, TMP_BossCriticalCost;
};

/// Sells the three lasting upgrades for coins or, to a player who is short of them, each once a stage for a video.
class BottomView final : public BottomView_Base {
 public:
  static void Describe(Engine::Fields<BottomView>& field);

  /// "999", "1.5K", "1.235M": at most three decimals.
  static std::string GetCostString(int64_t cost);
  /// The price of the step up from a level, by the upgrade table's rows; 0 past the last row, the first row's below the
  /// first.
  static int GetStringCost(const std::vector<const Korvel::Statics::Upgrade*>& rows, int level);

  /// Also gives the character its start level, even while the upgrades are not yet open.
  void Init();

  void OnButtonEvent(Engine::Button& button) override;

 private:
  enum class State { Coin, Ad, Nomoney, Complete };
  /// Where one upgrade keeps what it does not share with the other two.
  struct Ledger;

  static const Ledger& LedgerOf(Kind kind);

  void OnEnable() override;
  void OnDisable() override;

  void HideButtons();
  void ReadyUpgradeSystem();
  void LevelUpEffectSet();

  static const Korvel::Statics::Upgrade* GetUpgradeData(const std::vector<const Korvel::Statics::Upgrade*>& rows,
                                                        int level);
  int GetStringCost(int level) const { return GetStringCost(_upgradeStatics, level); }
  State StateOf(Kind kind, int cap) const;
  void CheckButtons(int coin);
  void CheckStartLevelButton();
  void CheckOfflineRewardButton();
  void CheckBossCriticalButton();
  /// Dresses a card for its state, which also decides what a press on it does.
  void SetButton(Kind kind, State state, const std::string& value);

  void Buy(Kind kind);
  void WatchFor(Kind kind);
  void StartLevelUpgrade(bool fromAds);
  void OfflineRewardUpgrade(bool fromAds) { LevelUp(Kind::offline, fromAds); }
  void BossCriticalUpgrade(bool fromAds) { LevelUp(Kind::boss, fromAds); }
  void LevelUp(Kind kind, bool fromAds);
  /// May ask for an interstitial.
  void OnUpgradeComplete() const;

  std::shared_ptr<Engine::Texture> _normalBackground, _adBackground, _noMoneyBackground, _completeBackground;
  std::shared_ptr<Engine::Texture> _GemIcon, _offGemIcon;
  std::shared_ptr<Engine::Sound> _upgradeSoundClip;
  Engine::Ref<Engine::Object> _startLevelFx, _offlineRewardFx, _bossCriticalFx;

  // What each level is worth.
  int _startLevelAmount = 0;
  int _offlineRewardAmount = 0;
  float _bossCriticalAmount = 0;

  int _currentStartLevel = 1, _currentOfflineReward = 1, _currentBossCritical = 1;
  bool _startLevelButtonOn = true, _offlineRewardButtonOn = true, _bossCriticalButtonOn = true;
  // A press pays with a video, not with coins.
  bool _startLevelAdOn = false, _offlineRewardAdOn = false, _bossCriticalAdOn = false;

  int _upgradeCounter = 0;                                       // Upgrades since the view was last hidden.
  std::vector<const Korvel::Statics::Upgrade*> _upgradeStatics;  // Empty while nothing is on sale.
};

}  // namespace Quorbit::Lobby::UI
