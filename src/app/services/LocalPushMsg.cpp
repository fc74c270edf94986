/*
 * Rebuilds the list of local notifications by pairing a fixed set of messages, in random order,
 * with fire times counted from now. The list itself belongs to `MobileNotificationRegister`; this
 * code fills it and schedules nothing itself. Each call replaces the earlier entries, so repeated
 * calls do not pile up.
 */
#include "app/services/LocalPushMsg.h"

#include <numeric>

#include "app/services/MobileNotificationRegister.h"
#include "foundation/util/Lists.h"

using namespace Engine;
using Korvel::Core::MobileNotificationRegister;

namespace {

using Text = const char*;

constexpr Text TITLE_1 = "Time to level up!👆 ", CONTENTS_1 = "How far can you go?🏃🏃🏃";
constexpr Text TITLE_2 = "Powerful boss is waiting😈", CONTENTS_2 = "come and defeat them!🗡️";
constexpr Text TITLE_3 = "Can you level up to 9999? ", CONTENTS_3 = "Come and try!😛😛😛";
constexpr Text TITLE_4 = "Only 10% can defeat the final boss😈",
               CONTENTS_4 = "Think you're one of them?🤔 give it a try!😛";
constexpr Text TITLE_5 = "Pull out a sword!", CONTENTS_5 = "Kill the enemies!⚔️⚔️⚔️";
constexpr Text TITLE_6 = "Keep leveling up!👆👆👆", CONTENTS_6 = "Become the most powerful warrior!";
constexpr Text TITLE_7 = "Kick the boss's ass!🦶", CONTENTS_7 = "blow them up to the sky☁️";
constexpr Text TITLE_8 = "I only defeated 10 enemies😭", CONTENTS_8 = "Can you do better?🤔";
constexpr Text TITLE_9 = "The portal is open, come in!😃", CONTENTS_9 = "";
constexpr Text TITLE_10 = "Boss😈 sent a message ✉️", CONTENTS_10 = "Hey coward!🐔 Come and fight with me!💪";
constexpr Text TITLE_11 = "Kill all the enemies!", CONTENTS_11 = "You can become a hero!🦸";
constexpr Text TITLE_12 = "I'm only level 10😭😭😭", CONTENTS_12 = "What's your level?";
constexpr Text TITLE_13 = "Enemies are coming😨", CONTENTS_13 = "can you defeat them?⚔️";
constexpr Text TITLE_14 = "Who has the highest level?", CONTENTS_14 = "Can you be the number one?🥇 Try it!💪";
constexpr Text TITLE_15 = "Defeat all the bosses!👊", CONTENTS_15 = "Become a hero!🦸";
constexpr Text TITLE_16 = "Help me!😭", CONTENTS_16 = "Bosses are too powerful to defeat!😭";
constexpr Text TITLE_17 = "Slash!⚔️ Slash!⚔️ Slash!⚔️", CONTENTS_17 = "Blow the most powerful shot👊";
constexpr Text TITLE_18 = "I can't stop leveling up😆", CONTENTS_18 = "Come in and level up together!😊";
constexpr Text TITLE_19 = "OMG! My level is too low😢", CONTENTS_19 = "Please help me🥺";
constexpr Text TITLE_20 = "New Bosses😈 are ready.", CONTENTS_20 = "Defeat em' all!🔥🔥🔥";

// There must be at least as many messages as fire times, because each time takes its own. Now 20
// messages serve 15 times, so five stay unused in each round.
constexpr std::pair<Text, Text> MESSAGES[] = {
    {TITLE_1, CONTENTS_1},   {TITLE_2, CONTENTS_2},   {TITLE_3, CONTENTS_3},   {TITLE_4, CONTENTS_4},
    {TITLE_5, CONTENTS_5},   {TITLE_6, CONTENTS_6},   {TITLE_7, CONTENTS_7},   {TITLE_8, CONTENTS_8},
    {TITLE_9, CONTENTS_9},   {TITLE_10, CONTENTS_10}, {TITLE_11, CONTENTS_11}, {TITLE_12, CONTENTS_12},
    {TITLE_13, CONTENTS_13}, {TITLE_14, CONTENTS_14}, {TITLE_15, CONTENTS_15}, {TITLE_16, CONTENTS_16},
    {TITLE_17, CONTENTS_17}, {TITLE_18, CONTENTS_18}, {TITLE_19, CONTENTS_19}, {TITLE_20, CONTENTS_20},
};

/// Twice soon after this start, at noon on each of the next seven days, and on every other evening from the third day.
std::vector<DateTime> FireTimes(DateTime now) {
  // A start at 10:00 gives 13:00 and 22:00 on the same day.
  std::vector<DateTime> times = {now.AddHours(3), now.AddHours(12)};
  for (int day = 1; day <= 7; ++day) times.push_back(now.Date().AddDays(day).AddHours(12));
  // Days 3, 5, 7, 9, 11 and 13, six times in all. The first three also have a noon entry, and the
  // result is not in time order: noon of day 7 comes before the evening of day 3.
  for (int day = 3; day <= 13; day += 2) times.push_back(now.Date().AddDays(day).AddHours(18));
  return times;
}

}  // namespace

void LocalPushMsg::RegistMobileNotifications() {
  // Shuffling the indices 0 to 19, instead of drawing a random one each time, keeps a message from
  // appearing twice in one round.
  std::vector<int> order(std::size(MESSAGES));
  std::iota(order.begin(), order.end(), 0);
  Korvel::Util::ShuffleIntArray(order);

  auto& list = MobileNotificationRegister::notificationMessageList;
  // Must come before the loop, which uses the list's size as its position in `order`.
  list.clear();
  for (const DateTime fireTime : FireTimes(DateTime::Now())) {
    // The size grows by one with each entry, so the first time takes `order[0]` and the fifteenth
    // `order[14]`.
    const auto [title, contents] = MESSAGES[order[list.size()]];
    list.push_back({title, contents, fireTime});
  }
}
