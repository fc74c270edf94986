/*
 * Checks what the game keeps between runs: the player's record in a Base64 file and the smaller
 * values in preferences. The record loads at the first use of User, so a test writes its file
 * before touching that class. The tests then feed in damaged, missing or extreme values and look
 * at both what is read and what is left on disk. The host's clock stands in for days and minutes
 * away.
 */
#include <climits>
#include <filesystem>

#include <gmock/gmock.h>

#include "app/audio/AudioManager.h"
#include "app/audio/SoundManager.h"
#include "app/save/FileSaveUtil.h"
#include "app/save/User.h"
#include "app/save/UserData.h"
#include "app/statics/Helper.h"
#include "app/statics/RemoteConfig.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "foundation/util/Encoding.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Korvel::Core;
using namespace Korvel::Statics;
using namespace testing;
using Korvel::Util::DecodeFromBase64;
using Korvel::Util::EncodeToBase64;
using Quorbit::Common::UserData;

namespace {

// The name must match the one the save code builds, or GiveRecord would write a file that nobody
// reads.
const std::string RECORD_FILE = "VQBzAGUAcgBEAGEAdABhAA==";

class SaveTest : public EngineTest {
 protected:
  // Must run before the first call on User; once the record is loaded, a new file goes unnoticed.
  void GiveRecord(std::string_view json) { dataFolder.Write(RECORD_FILE, EncodeToBase64(json)); }
  std::string RecordText() const { return DecodeFromBase64(dataFolder.Read(RECORD_FILE)); }
};

// Builds a JSON list without spaces: "0" three times gives [0,0,0]. The first element is always
// there, so a count below 1 still gives one.
std::string Repeated(std::string_view element, int count) {
  std::string list(element);
  for (int i = 1; i < count; ++i) list += fmt::format(",{}", element);
  return fmt::format("[{}]", list);
}

// Compares the whole text, so the order of the keys, the spacing and the time format all count.
// The lists start with 11 banner counters and 101 skins.
TEST_F(SaveTest, TheFirstStartWritesANewRecordInTheExactFormat) {
  User::Init();
  EXPECT_EQ(RecordText(),
            fmt::format(R"({{"score":0,"last_ranking":0,"fb_id":"","color":-1,"skin":-1,"item":-1,"coin":0,"key":0,)"
                        R"("stage":1,"adimpressionCount":0,"rvimpressionCount":0,"isimpressionCount":0,"nick_name":"",)"
                        R"("country":"US","createTime":"{0}","updateTime":"{0}","banner_total_cnt":{1},)"
                        R"("banner_daily_cnt":{1},"banner_daily_time":{1},"skin_piece_cnt":{2},"skin_unlock":{3},)"
                        R"("skin_find":{3},"is_country_unlocked":false,"is_reward_shown":false,"no_ads":false,)"
                        R"("roundCoin":0}})",
                        "3/1/2026 12:00:00 PM", Repeated("0", 11), Repeated("0", 101), Repeated("false", 101)));
}

// Values out of range are clamped: stage -4 becomes 1 and 1e30 coins become INT_MAX. A missing
// skin reads as 0, not as the -1 of a new record. Banner 1 had a total of 2, so one more makes 3,
// although its daily lists were missing. None of this counts as damage, so no copy is put aside.
TEST_F(SaveTest, ASavedRecordIsBroughtWithinBoundsAndMissingKeysReadAsZero) {
  GiveRecord(R"({"stage":-4,"coin":1e30,"item":7,"nick_name":null,"banner_total_cnt":[1,2],"from_the_future":{}})");
  EXPECT_EQ(User::Stage(), 1);
  EXPECT_EQ(User::Coin(), INT_MAX);
  EXPECT_EQ(User::Item(), 7);
  EXPECT_EQ(User::Skin(), 0);
  User::IncreaseBannerCount(1);  // Its daily lists were missing.
  EXPECT_EQ(User::GetBannerCount(1), 3);
  EXPECT_FALSE(Files::Exists(RECORD_FILE + ".damaged"));
}

// One value of the wrong type rejects the whole record, so stage 12 is not carried over. The copy
// put aside is the file exactly as it was, still in Base64.
TEST_F(SaveTest, ARecordOfTheWrongTypesIsKeptAsideAndANewOneStarts) {
  const std::string damaged = R"({"stage":12,"coin":"many"})";
  GiveRecord(damaged);
  EXPECT_EQ(User::Skin(), -1);
  EXPECT_EQ(dataFolder.Read(RECORD_FILE + ".damaged"), EncodeToBase64(damaged));
  EXPECT_THAT(RecordText(), HasSubstr(R"("stage":1,)"));
}

// The cases are text that is not Base64, an empty file, JSON cut short, a list where a map
// belongs, and 100,000 nested brackets, which could exhaust the stack of a recursive parser. Each
// has a name of its own so that the copies do not mix. Only one of the five reports an error.
TEST_F(SaveTest, EveryKindOfDamagedFileOutlivesTheNextSave) {
  const std::string contents[] = {"%% not Base64", "", EncodeToBase64(R"({"i":[{"k")"), EncodeToBase64("[1]"),
                                  EncodeToBase64(std::string(100000, '['))};
  int number = 0;
  for (const std::string& content : contents) {
    const std::string name = fmt::format("save{}", ++number);
    dataFolder.Write(EncodeToBase64(name), content);
    EXPECT_TRUE(FileSaveUtil::LoadJson(name).IsNull());
    EXPECT_TRUE(FileSaveUtil::SaveJson(name, Node::Map({{"text", "等级"}})));

    EXPECT_EQ(Files::Read(EncodeToBase64(name) + ".damaged"), content);
    EXPECT_EQ(FileSaveUtil::LoadJson(name)["text"].ToText(), "等级");
  }
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[FileSaveUtil - Load] ")));
}

// Setting a value to what it already is does not cause a write.
TEST_F(SaveTest, OnlyAChangedRecordIsWrittenAndAFailedWriteIsMadeUpFor) {
  User::Init();
  const int writes = Files::WriteCount();
  User::SetNoAds(false);
  User::Save();
  EXPECT_EQ(Files::WriteCount(), writes);

  const std::string obstacle = dataFolder.PathOf(RECORD_FILE + ".new");
  // A folder in the place of the temporary file makes the write fail before the real record is
  // touched, so stage 1 is still on disk.
  std::filesystem::create_directory(obstacle);
  User::SetStage(9);
  User::Save();
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[FileSaveUtil - Save] ")));
  EXPECT_THAT(RecordText(), HasSubstr(R"("stage":1,)"));

  std::filesystem::remove(obstacle);
  // The failed save left the change pending, so the first of these writes it and the second finds
  // nothing to do: one write in total.
  User::Save();
  User::Save();
  EXPECT_THAT(RecordText(), HasSubstr(R"("stage":9,)"));
  EXPECT_EQ(Files::WriteCount(), writes + 1);
}

// -5 stops at 0 and is announced although the balance was 0 already. 10 + INT_MAX would overflow
// and stops at INT_MAX.
TEST_F(SaveTest, TheBalanceStopsAtBothEndsAndIsAnnounced) {
  std::vector<int> heard;
  User::OnChangedCoinEvent().Listen([&heard](int balance) { heard.push_back(balance); });
  User::SetCoin(-5);
  User::AddCoin(10);
  User::AddCoin(INT_MAX);
  EXPECT_THAT(heard, ElementsAre(0, 10, INT_MAX));
}

// Skin 150 lies beyond the 101 entries of a new record, so the list grows for it, while -1 is
// ignored and 500 simply reads as locked. Banner lists do not grow: they end at 10, so 11 is
// dropped and reads as 0. A day later the daily count restarts at 1 while the total goes on to 3.
TEST_F(SaveTest, CountersGrowForSkinsAndStartAfreshEachDayForBanners) {
  User::IncreaseSkinCnt(150, 2);
  User::SetSkinFound(-1);
  EXPECT_EQ(User::GetSkinCnt(150), 2);
  EXPECT_FALSE(User::IsSkinUnlocked(500));

  User::IncreaseBannerCount(3);
  User::IncreaseBannerCount(3);
  User::IncreaseBannerCount(11);
  EXPECT_EQ(User::GetDailyBannerCount(3), 2);
  host->StayInBackground(24 * 3600);
  User::IncreaseBannerCount(3);
  EXPECT_EQ(User::GetDailyBannerCount(3), 1);
  EXPECT_EQ(User::GetBannerCount(3), 3);
  EXPECT_EQ(User::GetBannerCount(11), 0);
}

// Text where a number belongs gives the default. A stored 2 does not switch the haptic option on,
// and an option never stored, such as Fancy, is on.
TEST_F(SaveTest, PreferencesOfTheWrongTypeReadAsTheirDefaults) {
  Prefs::SetString("UpgradeStartLevel", "high");
  Prefs::SetString("bs_ticket", "three");
  Prefs::SetInt("ud_ht", 2);
  EXPECT_EQ(UserData::UpgradeStartLevel(), 1);
  EXPECT_EQ(UserData::BossTicket(), 0);
  EXPECT_FALSE(UserData::Option::Haptic());
  EXPECT_TRUE(UserData::Option::Fancy());
}

// The first read fixes the starter colour at 3, so the later "4" changes nothing. The unknown 999
// is refused with an error and nothing is stored; only a known colour reaches the preference.
TEST_F(SaveTest, TheStarterColourHoldsUntilAKnownOneIsChosen) {
  LoadTables();
  std::string& starter = DataBase::Edit<RemoteConfig>(RemoteConfig::STARTERPACK_COLOR)->value;
  starter = "3";
  EXPECT_EQ(UserData::SkinColorId(), 3);
  starter = "4";
  UserData::SetSkinColorId(999);
  EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("id: 999")));
  EXPECT_EQ(UserData::SkinColorId(), 3);
  EXPECT_FALSE(Prefs::Has("ud_sci"));

  UserData::SetSkinColorId(5);
  EXPECT_EQ(Prefs::GetInt("ud_sci"), 5);
}

// Reading does not repair the preference: 999 stays stored and no error is raised, so the choice
// would count again if the tables came to have that colour.
TEST_F(SaveTest, AStoredColourThatTheTablesLackReadsAsTheStarterOne) {
  LoadTables();
  DataBase::Edit<RemoteConfig>(RemoteConfig::STARTERPACK_COLOR)->value = "3";
  Prefs::SetInt("ud_sci", 999);
  EXPECT_EQ(UserData::SkinColorId(), 3);
  EXPECT_EQ(Prefs::GetInt("ud_sci"), 999);
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SaveTest, TheOfflineClockCountsWholeMinutesAndRestartsWhenUnreadable) {
  Prefs::SetString("LastSaveTime", "yesterday");
  EXPECT_EQ(UserData::GetCurrentOfflineMinute(), 0);
  host->StayInBackground(90.9 * 60);
  EXPECT_EQ(UserData::GetCurrentOfflineMinute(), 90);

  // This time lies some four billion minutes ahead, more than an int can hold, so the negative
  // result stops at INT_MIN.
  Prefs::SetString("LastSaveTime", "1/1/9999 12:00:00 AM");
  EXPECT_EQ(UserData::GetCurrentOfflineMinute(), INT_MIN);
}

TEST_F(SaveTest, TheSoundOptionBeginsFromTheMusicSwitchAndRulesBothAudioLayers) {
  using Korvel::Core::Audio::AudioManager;
  // Must come before the first read of the option. With nothing stored yet, that read takes its
  // value from the music switch and passes it on to the effects of both audio layers.
  AudioManager::SetIsMuteBGM(true);
  EXPECT_FALSE(UserData::Option::Sound());
  EXPECT_TRUE(AudioManager::IsMuteSFX());
  EXPECT_TRUE(Quorbit::SoundManager::Shared()->muteSfx);

  UserData::Option::SetSound(true);
  EXPECT_TRUE(UserData::Option::Sound());
  EXPECT_FALSE(AudioManager::IsMuteBGM() || AudioManager::IsMuteSFX() || Quorbit::SoundManager::Shared()->muteSfx);
}

}  // namespace
