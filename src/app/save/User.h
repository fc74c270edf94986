#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace Engine {
class DateTime;
}

namespace Korvel::Core {

/// The player's save record. It is loaded on first use; setters only mark it changed, and a feature that wants its
/// change on disk calls `Save`.
struct User {
  struct UserData;
  /// Carries the new balance.
  using ChangedCoinEvent = Engine::Event<int>;

  static constexpr int SKIN_ID_MAX = 100;
  static constexpr int BANNER_ID_MAX = 10;

  /// Loads the record, or starts a new one and writes it. A record that is loaded stays.
  static void Init();
  static bool IsInitialize();
  /// Writes the record if it changed since it was last written.
  static void Save();

  static int Coin();
  /// Never below 0. Raises `OnChangedCoinEvent`, even for the same balance.
  static void SetCoin(int coin);
  /// Pays or, when negative, charges; the balance stops at 0 and at the largest int.
  static void AddCoin(int amount);
  static ChangedCoinEvent& OnChangedCoinEvent();

  static int Stage();
  static void SetStage(int stage);
  /// The equipped skin's id, or -1.
  static int Skin();
  static void SetSkin(int skin);
  /// The equipped weapon's id, or -1.
  static int Item();
  static void SetItem(int item);

  // Ads.

  static bool NoAds();
  static void SetNoAds(bool noAds);
  /// Called when `NoAds` changes.
  static inline std::function<void()> RefreshNoAds;
  static int AdImpressionCount();
  static void SetAdImpressionCount(int count);
  static int RvImpressionCount();
  static void SetRvImpressionCount(int count);
  static int IsImpressionCount();
  static void SetIsImpressionCount(int count);
  /// Whether a rewarded video has ever paid.
  static bool IsRewardShown();
  static void SetIsRewardShown(bool isShown);
  /// When the last interstitial or video closed; at first, when the record was loaded. Not saved.
  static Engine::DateTime LastAdTime();
  static void SetLastAdTime(Engine::DateTime time);

  // Kept in the record, but of no meaning to this game. `RoundCoin` and `Key` never go below 0.

  static int RoundCoin();
  static void SetRoundCoin(int coin);
  static int Key();
  static void SetKey(int key);
  static int Color();
  static void SetColor(int color);
  static int Score();
  static void SetScore(int score);
  static int LastRanking();
  static void SetLastRanking(int ranking);
  static const std::string& NickName();
  static void SetNickName(std::string name);
  static const std::string& Country();
  static void SetCountry(std::string country);
  static bool IsCountryUnlocked();
  static void SetIsCountryUnlocked(bool isUnlocked);
  static const std::string& FIREBASE_UID();
  static void SetFIREBASE_UID(std::string uid);
  /// Not saved.
  static int LastLoseCoin();
  static void SetLastLoseCoin(int coin);

  // Counters by skin and by banner. An id outside a list reads as 0 or false; writing grows the skin lists.

  static int GetSkinCnt(int skinId);
  static bool IsSkinFound(int skinId);
  static bool IsSkinUnlocked(int skinId);
  static void IncreaseSkinCnt(int skinId, int amount);
  static void SetSkinFound(int skinId);
  static void SetSkinUnlocked(int skinId);
  static void SetSkinUnlockedAll();
  static int GetBannerCount(int bannerId);
  /// Starts again from 0 on another day of the month.
  static int GetDailyBannerCount(int bannerId);
  static void IncreaseBannerCount(int bannerId);
};

}  // namespace Korvel::Core
