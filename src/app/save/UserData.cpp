/*
 * Maps the game's counters and options to single keys of the preference store, where every setter
 * writes at once. Some numbers sit behind `ReadOnce`, which asks the store until it has a value
 * and then answers from memory; others use `Reread`, which asks every time; the town's numbers and
 * the flags have no cache. The sound option also drives the audio layers. The save time is the
 * point from which offline minutes are counted.
 */
#include "app/save/UserData.h"

#include <algorithm>
#include <climits>

#include "app/audio/AudioManager.h"
#include "app/audio/SoundManager.h"
#include "app/statics/ItemRows.h"
#include "app/statics/RemoteConfig.h"
#include "engine/core/Log.h"
#include "engine/host/DateTime.h"
#include "engine/storage/Prefs.h"

using namespace Engine;
using namespace Korvel::Statics;
using Korvel::Core::Audio::AudioManager;

namespace Quorbit::Common {
namespace {

constexpr std::string_view KEY_SKIN_COLOR_ID = "ud_sci";
constexpr std::string_view KEY_BOSSKILL_ID = "ud_bki";
constexpr std::string_view KEY_HAPTIC = "ud_ht";
constexpr std::string_view KEY_SOUND = "ud_sd";
constexpr std::string_view KEY_FANCY = "ud_fc";
constexpr std::string_view KEY_FANCY_FORCED = "ud_fcf";
constexpr std::string_view KEY_UPGRADESTARTLEVEL = "UpgradeStartLevel";
constexpr std::string_view KEY_UPGRADEOFFLINEREWARD = "UpgradeOfflineReward";
constexpr std::string_view KEY_UPGRADEBOSSCRITICAL = "UpgradeBossCritical";
constexpr std::string_view KEY_LASTSAVETIME = "LastSaveTime";
constexpr std::string_view KEY_STARTLEVELAD = "StartLevelAd";
constexpr std::string_view KEY_UPGRADEOfflineRewardAD = "UpgradeOfflineRewardAd";
constexpr std::string_view KEY_UPGRADEBOSSCRITICALAD = "UpgradeBossCriticalAd";
constexpr std::string_view KEY_BOSSTICKET = "bs_ticket";
constexpr std::string_view KEY_BOSSTICKET_REFILLLTIME = "bs_ticketTime";
constexpr std::string_view KEY_HAS_FREE_START_BOOST = "ud_hfsb";
constexpr std::string_view KEY_GOLDENKEY = "golden_key";
constexpr std::string_view KEY_NumberOfEnteredArcadeIdle = "ud_noeai";
constexpr std::string_view KEY_StackCount = "ai_sc";
constexpr std::string_view ArcadeStage_Key = "ai_as";

// Serves both as the default that reveals a missing key and as the empty state of `ReadOnce`, so a
// stored -1 reads there as no value.
constexpr int UNSET = -1;

/// A number that is read from the store once, and then only written to it.
class ReadOnce {
 public:
  explicit constexpr ReadOnce(std::string_view key) : _key(key) {}

  /// A stored value that `isUsable` turns away reads as though there were none.
  int Get(int whenUnset = 0, bool (*isUsable)(int) = nullptr) {
    // Once a value other than -1 is held, both arguments are ignored, so a fallback that changes
    // later has no effect.
    if (_value != UNSET) return _value;
    _value = Prefs::GetInt(_key, UNSET);
    // The fallback is kept in memory but not stored, so the next run works it out afresh.
    if (_value == UNSET || (isUsable && !isUsable(_value))) _value = whenUnset;
    return _value;
  }
  void Set(int value) { Prefs::SetInt(_key, _value = value); }

 private:
  std::string_view _key;
  int _value = UNSET;
};

/// A number that follows the store, and keeps its last value while the store has none. It is never below `lowest`,
/// whatever a damaged store holds.
class Reread {
 public:
  // Without a third argument the floor is INT_MIN, which bounds nothing.
  constexpr Reread(std::string_view key, int initial, int lowest = INT_MIN)
      : _key(key), _value(initial), _lowest(lowest) {}

  // The last value doubles as the default for a missing key. The floor applies after the read and
  // only in memory: with a floor of 1, a stored -5 reads as 1 and stays -5 in the store.
  int Get() { return _value = std::max(Prefs::GetInt(_key, _value), _lowest); }
  void Set(int value) { Prefs::SetInt(_key, _value = value); }

 private:
  std::string_view _key;
  int _value;
  int _lowest;
};

// These four do not look at the store again once they hold a value, so a write to their keys from
// elsewhere would go unnoticed until the next run.
ReadOnce _skinColorId(KEY_SKIN_COLOR_ID);
ReadOnce _bossKillCount(KEY_BOSSKILL_ID);
ReadOnce _bossTicket(KEY_BOSSTICKET);
ReadOnce _goldenKey(KEY_GOLDENKEY);
// The hero starts at level 1 at least, whatever the store holds.
Reread _upgradeStartLevel(KEY_UPGRADESTARTLEVEL, 1, 1);
Reread _upgradeOfflineReward(KEY_UPGRADEOFFLINEREWARD, 1);
Reread _upgradebossCritical(KEY_UPGRADEBOSSCRITICAL, 1);
Reread _startLevelAdStage(KEY_STARTLEVELAD, UNSET);
Reread _offlineRewardAdStage(KEY_UPGRADEOfflineRewardAD, UNSET);
Reread _bossCriticalAdStage(KEY_UPGRADEBOSSCRITICALAD, UNSET);
// Kept as text so that empty can mean that no time has been read yet.
std::string _bossTicketRefillTime;
DateTime _lastSaveTime;

// Sets the time in memory and in the store together; both ways of saving the time go through here.
void StampSaveTime(DateTime time) {
  _lastSaveTime = time;
  Prefs::SetString(KEY_LASTSAVETIME, time.ToString());
}

// The default converts to 1 or 0, and only a stored 1 counts as on; a 2 would read as off.
bool GetFlag(std::string_view key, bool whenAbsent) { return Prefs::GetInt(key, whenAbsent) == 1; }
void SetFlag(std::string_view key, bool isOn) { Prefs::SetInt(key, isOn); }

/// Everything but the framework's music, whose switch the option begins from.
void MuteGameAudio(bool mute) {
  AudioManager::SetIsMuteSFX(mute);
  if (SoundManager* sounds = SoundManager::Shared()) sounds->muteBgm = sounds->muteSfx = mute;
}

}  // namespace

bool UserData::Option::Haptic() { return GetFlag(KEY_HAPTIC, true); }
void UserData::Option::SetHaptic(bool isOn) { SetFlag(KEY_HAPTIC, isOn); }
bool UserData::Option::Fancy() { return GetFlag(KEY_FANCY, true); }
void UserData::Option::SetFancy(bool isOn) { SetFlag(KEY_FANCY, isOn); }
bool UserData::Option::FancyChangeByUser() { return GetFlag(KEY_FANCY_FORCED, false); }
void UserData::Option::SetFancyChangeByUser(bool hasChosen) { SetFlag(KEY_FANCY_FORCED, hasChosen); }

bool UserData::Option::Sound() {
  // Runs only until the key exists. If the music is muted at that point, the effects are muted as
  // well, 0 is stored and the option reads as off. Later calls leave the audio alone.
  if (!Prefs::Has(KEY_SOUND)) {
    const bool mute = AudioManager::IsMuteBGM();
    MuteGameAudio(mute);
    SetFlag(KEY_SOUND, !mute);
  }
  return GetFlag(KEY_SOUND, true);
}

void UserData::Option::SetSound(bool isOn) {
  SetFlag(KEY_SOUND, isOn);
  // The music needs its own call because `MuteGameAudio` leaves it out.
  AudioManager::SetIsMuteBGM(!isOn);
  MuteGameAudio(!isOn);
  // Switching off also ends what is playing; switching on lifts the mute but starts nothing here.
  if (SoundManager* sounds = SoundManager::Shared(); sounds && !isOn) {
    sounds->StopAllSfx();
    sounds->StopBgm();
  }
}

int UserData::SkinColorId() {
  // A colour that the tables do not have can only come from a damaged store: the starter colour stands in for it.
  const auto isColor = [](int id) { return DataBase::Get<CharacterColor>(id) != nullptr; };
  // The configured colour is fetched on each call but matters only until `_skinColorId` holds a
  // value.
  return _skinColorId.Get(GetRemoteConfigInt(RemoteConfig::STARTERPACK_COLOR), isColor);
}

void UserData::SetSkinColorId(int id) {
  // Checked before storing, so an unknown id reaches neither the cache nor the store.
  if (!DataBase::Get<CharacterColor>(id)) {
    return Log::Error("[UserData.SkinColorId.Set] 지원하지 않는 캐릭터 컬러 입니다. id: {}", id);
  }
  _skinColorId.Set(id);
}

int UserData::BossKillCount() { return _bossKillCount.Get(); }
void UserData::SetBossKillCount(int count) { _bossKillCount.Set(count); }
int UserData::BossTicket() { return _bossTicket.Get(); }
void UserData::SetBossTicket(int count) { _bossTicket.Set(count); }
int UserData::GoldenKey() { return _goldenKey.Get(); }
void UserData::SetGoldenKey(int count) { _goldenKey.Set(count); }

DateTime UserData::BossTicketRefillTime() {
  if (_bossTicketRefillTime.empty()) _bossTicketRefillTime = Prefs::GetString(KEY_BOSSTICKET_REFILLLTIME);
  // Nothing is stored in this case, so the answer moves along with the clock until a time is set.
  if (_bossTicketRefillTime.empty()) return DateTime::Now();
  // Text that cannot be parsed gives a default `DateTime`, not the current time.
  return DateTime::Parse(_bossTicketRefillTime).value_or(DateTime());
}

void UserData::SetBossTicketRefillTime(DateTime time) {
  // Going through text even in memory makes a time read back the same before and after a restart.
  _bossTicketRefillTime = time.ToString();
  Prefs::SetString(KEY_BOSSTICKET_REFILLLTIME, _bossTicketRefillTime);
}

int UserData::UpgradeStartLevel() { return _upgradeStartLevel.Get(); }
void UserData::SetUpgradeStartLevel(int level) { _upgradeStartLevel.Set(level); }
int UserData::UpgradeOfflineReward() { return _upgradeOfflineReward.Get(); }
void UserData::SetUpgradeOfflineReward(int level) { _upgradeOfflineReward.Set(level); }
int UserData::UpgradeBossCrtical() { return _upgradebossCritical.Get(); }
void UserData::SetUpgradeBossCrtical(int level) { _upgradebossCritical.Set(level); }

int UserData::StartLevelAdStage() { return _startLevelAdStage.Get(); }
void UserData::SetStartLevelAdStage(int stage) { _startLevelAdStage.Set(stage); }
int UserData::OfflineRewardAdStage() { return _offlineRewardAdStage.Get(); }
void UserData::SetOfflineRewardAdStage(int stage) { _offlineRewardAdStage.Set(stage); }
int UserData::BossCriticalAdStage() { return _bossCriticalAdStage.Get(); }
void UserData::SetBossCriticalAdStage(int stage) { _bossCriticalAdStage.Set(stage); }

DateTime UserData::LastSaveTime() {
  // This getter can write: when the stamp is missing or unreadable it stores the current time, so
  // the offline period starts from zero.
  if (const auto stamp = DateTime::Parse(Prefs::GetString(KEY_LASTSAVETIME))) {
    _lastSaveTime = *stamp;
  } else {
    SaveCurrentTime();
  }
  return _lastSaveTime;
}

void UserData::SaveCurrentTime() { StampSaveTime(DateTime::Now()); }

// A negative argument puts the stamp in the past: -30 makes `GetCurrentOfflineMinute` report about
// 30. A positive one makes it negative until the clock catches up.
void UserData::Cheat_SaveCurrentTimeAddMinute(float minuteAfter) {
  StampSaveTime(DateTime::Now().AddMinutes(minuteAfter));
}

// The fraction is dropped, so 59.9 minutes count as 59.
int UserData::GetCurrentOfflineMinute() { return TruncateToInt(DateTime::Now().MinutesSince(LastSaveTime())); }

void UserData::UseFreeStartBoost() { SetFlag(KEY_HAS_FREE_START_BOOST, false); }

int UserData::NumberOfEnteredArcadeIdle() { return Prefs::GetInt(KEY_NumberOfEnteredArcadeIdle); }
void UserData::SetNumberOfEnteredArcadeIdle(int count) { Prefs::SetInt(KEY_NumberOfEnteredArcadeIdle, count); }
int UserData::StackCount() { return Prefs::GetInt(KEY_StackCount); }
void UserData::SetStackCount(int count) { Prefs::SetInt(KEY_StackCount, count); }
// A missing key reads as stage 1, while the two counters above start from 0.
int UserData::ArcadeStage() { return Prefs::GetInt(ArcadeStage_Key, 1); }
void UserData::SetArcadeStage(int stage) { Prefs::SetInt(ArcadeStage_Key, stage); }

}  // namespace Quorbit::Common
