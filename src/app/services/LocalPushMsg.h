#pragma once

/// The reminders that call the player back, and when they fire.
struct LocalPushMsg {
  /// Fills the notification register with 15 of the messages, in a random order, over the next two weeks. Called once,
  /// when the program starts.
  static void RegistMobileNotifications();
};
