/*
 * Defines the interface through which local notifications are set up, sent and cancelled. A
 * channel holds the manner of delivery, such as sound level and vibration, while a notification
 * holds its text and time; Send joins the two by the channel's id.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/host/DateTime.h"
#include "sdk/Service.h"

namespace Sdk {

/// The device's scheduler of local notifications.
class Notifications : public Service<Notifications> {
 public:
  // The values match Android's importance levels, where 1 is Min, which has no name here.
  enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };
  enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };

  struct Channel {
    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
    bool bypassesDoNotDisturb = false;
    bool showsBadge = false;
    bool usesLights = false;
    bool vibrates = false;
    std::vector<int> vibrationPattern = {};  // milliseconds
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Private;
  };

  struct Notification {
    std::string title;
    std::string text;
    Engine::DateTime fireTime;  // local
  };

  static std::unique_ptr<Notifications> MakeStandIn();

  /// Takes the place of a channel with the same id.
  virtual void RegisterChannel(const Channel& channel) = 0;
  // `channelId` is the `id` of a Channel, not its `name`.
  virtual void Send(const Notification& notification, const std::string& channelId) = 0;
  virtual void CancelAllDisplayed() = 0;
  virtual void CancelAllScheduled() = 0;
  virtual void CancelAll() = 0;
};

}  // namespace Sdk
