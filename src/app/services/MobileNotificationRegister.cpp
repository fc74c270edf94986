/*
 * Clears the device's notifications and schedules the entries of `notificationMessageList` afresh,
 * so the list has to be filled before `RegistMobileNotification` runs. Each entry passes through
 * `RegistNotification_Device`, which may move its time, and then `RegistNotification_Android`,
 * which sends it on the one channel.
 */
#include "app/services/MobileNotificationRegister.h"

#include "app/startup/BuildSetting.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "sdk/Notifications.h"

using namespace Engine;
using Korvel::BuildTools::BuildSetting;
using Sdk::Notifications;

namespace Korvel::Core {
namespace {

constexpr std::string_view PUSH_TESTED_KEY = "PUSH_TEST";

const Notifications::Channel CHANNEL{
    .id = "game_channel0", .name = "Default Channel", .description = "Generic notifications"};

}  // namespace

void MobileNotificationRegister::RegistMobileNotification() {
  CancelAllNotifications();
  for (const auto& [title, msg, tm] : notificationMessageList) RegistNotification_Device(title, msg, tm);
  // Set after the loop, so that each message of that first start still reads 0 and is moved; set
  // earlier, none would be.
  if (BuildSetting::IS_DEV()) Prefs::SetInt(PUSH_TESTED_KEY, 1);
}

void MobileNotificationRegister::CancelAllNotifications() {
  Log::Info("CancelAllNotifications");
  Notifications::Get().CancelAllDisplayed();
  Notifications::Get().CancelAllScheduled();
  Notifications::Get().CancelAll();
}

void MobileNotificationRegister::RegistNotification_Device(const std::string& title, const std::string& msg,
                                                           DateTime fireTime) {
  // Logged before the shift below, so the line shows the list's time, not a moved one.
  Log::Info("RegistNotification = {}:{} ({})", title, msg, fireTime.ToString());
  if (BuildSetting::IS_DEV() && Prefs::GetInt(PUSH_TESTED_KEY) == 0) fireTime = DateTime::Now().AddMinutes(1);
  RegistNotification_Android(title, msg, fireTime);
}

void MobileNotificationRegister::RegistNotification_Android(const std::string& title, const std::string& msg,
                                                            DateTime fireTime) {
  Notifications::Get().RegisterChannel(CHANNEL);
  Notifications::Get().Send({title, msg, fireTime}, CHANNEL.id);
}

}  // namespace Korvel::Core
