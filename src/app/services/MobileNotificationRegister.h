#pragma once

#include <string>
#include <vector>

#include "engine/host/DateTime.h"

namespace Korvel::Core {

/// Holds the local notifications of this start, and hands them to the device's scheduler.
struct MobileNotificationRegister {
  struct NotificationMessage {
    std::string title;
    std::string msg;
    Engine::DateTime tm;  // local fire time
  };

  static inline std::vector<NotificationMessage> notificationMessageList;
  /// The scheduler needs neither set-up nor a permission, so the register is ready from the start.
  static inline bool isInitialized = true;

  static void Initilize() {}
  static std::string GetRequestInfo() { return "\n RequestAuthorization:"; }
  static bool IsGranted() { return true; }

  /// Replaces whatever an earlier start scheduled by the list.
  static void RegistMobileNotification();
  static void CancelAllNotifications();
  /// At a developer build's first start the notification fires in a minute instead.
  static void RegistNotification_Device(const std::string& title, const std::string& msg, Engine::DateTime fireTime);
  static void RegistNotification_Android(const std::string& title, const std::string& msg, Engine::DateTime fireTime);
};

}  // namespace Korvel::Core
