/*
 * Holds the player's record in one process-wide optional, loaded from JSON on first use and
 * written back as a whole. Getters go through `Read` and most setters through `Change`; both call
 * `Init`, so callers need no set-up order. `Change` also raises the dirty flag that `Save` tests,
 * and apart from the first write of a new record nothing reaches the disk until `Save` is called.
 * The last ad time and the last lost coins live beside the record and are not written with it.
 */
#include "app/save/User.h"

#include "app/save/FileSaveUtil.h"
#include "engine/core/Fields.h"
#include "engine/host/DateTime.h"

using namespace Engine;

namespace Korvel::Core {
namespace {

constexpr std::string_view FILE_NAME = "UserData";

/// A bool that a `std::vector` can hand out by reference.
struct Flag {
  // A flag reads and writes as a bare bool, so the lists in the file hold plain values instead of
  // objects.
  void Read(const Node& node) { isSet = node.Bool(); }
  Node Write() const { return isSet; }

  bool isSet = false;
};

}  // namespace

/// The defaults are what a key that is missing from the file reads as; a new player's values are in `NewRecord`.
struct User::UserData {
  static void Describe(Fields<UserData>& field) {
    ENGINE_FIELDS(field, score, last_ranking, fb_id, color, skin, item, coin, key, stage, adimpressionCount,
                  rvimpressionCount, isimpressionCount, nick_name, country, createTime, updateTime, banner_total_cnt,
                  banner_daily_cnt, banner_daily_time, skin_piece_cnt, skin_unlock, skin_find, is_country_unlocked,
                  is_reward_shown, no_ads, roundCoin);
  }

  int score = 0;
  int last_ranking = 0;
  std::string fb_id;
  int color = 0;
  int skin = 0;
  int item = 0;
  int coin = 0;
  int key = 0;
  int stage = 0;
  int adimpressionCount = 0;
  int rvimpressionCount = 0;
  int isimpressionCount = 0;
  std::string nick_name;
  std::string country;
  std::string createTime;
  std::string updateTime;
  // The three banner lists share one index, the banner id, and `Repair` gives them one length.
  std::vector<int> banner_total_cnt;
  std::vector<int> banner_daily_cnt;
  std::vector<int> banner_daily_time;  // The day of the month that each daily count is for.
  std::vector<int> skin_piece_cnt;
  std::vector<Flag> skin_unlock;
  std::vector<Flag> skin_find;
  bool is_country_unlocked = false;
  bool is_reward_shown = false;
  bool no_ads = false;
  int roundCoin = 0;
};

namespace {

using Record = User::UserData;

// Empty until `Init` assigns it, and nothing here resets it, so the string references that getters
// return stay bound to the live record.
std::optional<Record> _data;
bool _dirty = false;
int _lastLoseCoin = 0;
DateTime _lastAdTime;

const Record& Read() {
  User::Init();
  return *_data;
}

// Marks the record without comparing values, so even setting an equal value makes the next `Save`
// write.
Record& Change() {
  User::Init();
  _dirty = true;
  return *_data;
}

Record NewRecord() {
  Record record;
  // A loaded file that lacks these keys reads them as 0; only a new player starts them at -1.
  record.color = record.skin = record.item = -1;
  record.stage = 1;
  record.country = "US";
  record.createTime = DateTime::Now().ToString();
  // One slot more than the highest id: 101 entries for ids 0 to 100.
  record.skin_piece_cnt.resize(User::SKIN_ID_MAX + 1);
  record.skin_unlock.resize(User::SKIN_ID_MAX + 1);
  record.skin_find.resize(User::SKIN_ID_MAX + 1);
  return record;
}

/// Whether each key that the record knows holds a value of its field's type, or null.
bool IsRecord(const Node& json) {
  struct StrictReader final : Reader {
    void Report(const ContentError&) override { isSound = false; }
    bool isSound = true;
  } reader;

  // Members are read into a throwaway record, so checking a file leaves the live one untouched.
  Record scratch;
  const RecordType& type = RecordTypeOf<Record>();
  for (const Node& member : json) {
    if (member.IsNull() || !type.FindField(member.Key())) continue;
    reader.Attempt([&] { type.ReadMember(&scratch, member, reader); });
  }
  return reader.isSound;
}

/// Brings a record within what the game relies on.
void Repair(Record& record) {
  // A file without a `stage` key reads it as 0, which becomes 1 here.
  record.stage = std::max(record.stage, 1);
  record.coin = std::max(record.coin, 0);
  // Daily counts mean nothing without their totals, so they are dropped too, and all three lists
  // end up with 11 zeros. A list that is not empty keeps its length: 5 totals with 8 daily counts
  // become 5 of each.
  if (record.banner_total_cnt.empty()) {
    record.banner_total_cnt.resize(User::BANNER_ID_MAX + 1);
    record.banner_daily_cnt.clear();
    record.banner_daily_time.clear();
  }
  // `GetDailyBannerCount` checks an id against the totals alone before it indexes these lists, so
  // the lengths must agree.
  record.banner_daily_cnt.resize(record.banner_total_cnt.size());
  record.banner_daily_time.resize(record.banner_total_cnt.size());
}

template <class T>
T EntryOf(const std::vector<T>& list, int id) {
  return id >= 0 && id < std::ssize(list) ? list[id] : T();
}

// The id must not be negative; callers check that first. With 101 entries, id 120 grows the list
// to 121. The reference holds only until the list grows again.
template <class T>
T& GrowTo(std::vector<T>& list, int id) {
  if (id >= std::ssize(list)) list.resize(static_cast<size_t>(id) + 1);
  return list[id];
}

bool IsBanner(int id) { return id >= 0 && id < std::ssize(Read().banner_total_cnt); }

}  // namespace

void User::Init() {
  if (_data) return;

  const Node saved = FileSaveUtil::LoadJson(FILE_NAME, IsRecord);
  const bool isNew = saved.IsNull();
  // Picks the base that the saved values are laid over: plain defaults for a loaded file, starting
  // values when there is none.
  _data = isNew ? NewRecord() : Record();
  FromNode(saved, *_data);
  // Has to follow the reading, whose values it corrects. It also sizes the banner lists, which
  // `NewRecord` leaves empty.
  Repair(*_data);
  _lastAdTime = DateTime::Now();
  // A repaired record does not count as changed, so its repairs reach the file with the next saved
  // change.
  _dirty = isNew;
  Save();
}

bool User::IsInitialize() { return _data.has_value(); }

void User::Save() {
  // Also covers a call before `Init`: the flag is still false then, and the empty optional is not
  // touched.
  if (!_dirty) return;
  _data->updateTime = DateTime::Now().ToString();
  // The time stamp is set first so that the file carries it. A failed write leaves the record
  // dirty, and the next `Save` tries again.
  _dirty = !FileSaveUtil::SaveJson(FILE_NAME, ToNode(*_data));
}

int User::Coin() { return Read().coin; }

void User::SetCoin(int coin) {
  Change().coin = std::max(coin, 0);
  // Raised after the balance is stored, so a listener that calls `Coin` sees the new one.
  OnChangedCoinEvent().Raise(Coin());
}

// With 30 coins, an amount of -50 gives -20, which `SetCoin` stores as 0.
void User::AddCoin(int amount) { SetCoin(SaturatingAdd(Coin(), amount)); }

// The event is built at the first call, so a listener can subscribe before the record is loaded.
User::ChangedCoinEvent& User::OnChangedCoinEvent() {
  static ChangedCoinEvent event;
  return event;
}

int User::Stage() { return Read().stage; }
void User::SetStage(int stage) { Change().stage = stage; }
int User::Skin() { return Read().skin; }
void User::SetSkin(int skin) { Change().skin = skin; }
int User::Item() { return Read().item; }
void User::SetItem(int item) { Change().item = item; }

bool User::NoAds() { return Read().no_ads; }

void User::SetNoAds(bool noAds) {
  // Unlike the other setters, an equal value neither marks the record nor calls the hook.
  if (noAds == NoAds()) return;
  Change().no_ads = noAds;
  if (RefreshNoAds) RefreshNoAds();
}

int User::AdImpressionCount() { return Read().adimpressionCount; }
void User::SetAdImpressionCount(int count) { Change().adimpressionCount = count; }
int User::RvImpressionCount() { return Read().rvimpressionCount; }
void User::SetRvImpressionCount(int count) { Change().rvimpressionCount = count; }
int User::IsImpressionCount() { return Read().isimpressionCount; }
void User::SetIsImpressionCount(int count) { Change().isimpressionCount = count; }
bool User::IsRewardShown() { return Read().is_reward_shown; }
void User::SetIsRewardShown(bool isShown) { Change().is_reward_shown = isShown; }

DateTime User::LastAdTime() {
  Init();
  return _lastAdTime;
}

void User::SetLastAdTime(DateTime time) {
  // Loading sets this time to now, so it must come first; otherwise a later first load would
  // overwrite the value.
  Init();
  _lastAdTime = time;
}

int User::RoundCoin() { return Read().roundCoin; }
void User::SetRoundCoin(int coin) { Change().roundCoin = std::max(coin, 0); }
int User::Key() { return Read().key; }
void User::SetKey(int key) { Change().key = std::max(key, 0); }
int User::Color() { return Read().color; }
void User::SetColor(int color) { Change().color = color; }
int User::Score() { return Read().score; }
void User::SetScore(int score) { Change().score = score; }
int User::LastRanking() { return Read().last_ranking; }
void User::SetLastRanking(int ranking) { Change().last_ranking = ranking; }
const std::string& User::NickName() { return Read().nick_name; }
void User::SetNickName(std::string name) { Change().nick_name = std::move(name); }
const std::string& User::Country() { return Read().country; }
void User::SetCountry(std::string country) { Change().country = std::move(country); }
bool User::IsCountryUnlocked() { return Read().is_country_unlocked; }
void User::SetIsCountryUnlocked(bool isUnlocked) { Change().is_country_unlocked = isUnlocked; }
const std::string& User::FIREBASE_UID() { return Read().fb_id; }
void User::SetFIREBASE_UID(std::string uid) { Change().fb_id = std::move(uid); }
int User::LastLoseCoin() { return _lastLoseCoin; }
void User::SetLastLoseCoin(int coin) { _lastLoseCoin = coin; }

int User::GetSkinCnt(int skinId) { return EntryOf(Read().skin_piece_cnt, skinId); }
bool User::IsSkinFound(int skinId) { return EntryOf(Read().skin_find, skinId).isSet; }
bool User::IsSkinUnlocked(int skinId) { return EntryOf(Read().skin_unlock, skinId).isSet; }

void User::IncreaseSkinCnt(int skinId, int amount) {
  // Checked before `Change`, so a bad id does not mark the record.
  if (skinId < 0) return;
  int& count = GrowTo(Change().skin_piece_cnt, skinId);
  count = SaturatingAdd(count, amount);
}

void User::SetSkinFound(int skinId) {
  if (skinId >= 0) GrowTo(Change().skin_find, skinId).isSet = true;
}

void User::SetSkinUnlocked(int skinId) {
  if (skinId >= 0) GrowTo(Change().skin_unlock, skinId).isSet = true;
}

void User::SetSkinUnlockedAll() {
  for (Flag& unlocked : Change().skin_unlock) unlocked.isSet = true;
}

int User::GetBannerCount(int bannerId) { return EntryOf(Read().banner_total_cnt, bannerId); }

int User::GetDailyBannerCount(int bannerId) {
  if (!IsBanner(bannerId)) return 0;

  const int today = DateTime::Now().Day();
  // This getter can write: a count of 4 stored for day 14 and read on day 15 becomes 0 for day 15,
  // and the record is marked changed.
  if (Read().banner_daily_time[bannerId] != today) {
    Record& record = Change();
    record.banner_daily_time[bannerId] = today;
    record.banner_daily_cnt[bannerId] = 0;
  }
  return Read().banner_daily_cnt[bannerId];
}

void User::IncreaseBannerCount(int bannerId) {
  if (!IsBanner(bannerId)) return;

  Record& record = Change();
  record.banner_total_cnt[bannerId] = SaturatingAdd(GetBannerCount(bannerId), 1);
  // The getter resets an outdated count in this same record first, so the first banner of a day
  // stores 1.
  record.banner_daily_cnt[bannerId] = SaturatingAdd(GetDailyBannerCount(bannerId), 1);
}

}  // namespace Korvel::Core
