/*
 * Keeps channels and scheduled notifications in memory and writes both to one JSON file. Each
 * change asks for a save, and the save runs a frame later with whatever the lists hold by then.
 */
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/storage/Files.h"
#include "sdk/Notifications.h"
#include "sdk/local/Later.h"

using namespace Engine;

namespace Sdk {
namespace Local {
namespace {

constexpr std::string_view SCHEDULE_FILE = "notifications.json";

/// Writes the schedule down, and never displays anything.
class LocalNotifications final : public Notifications {
 public:
  void RegisterChannel(const Channel& channel) override {
    // Keyed by id, whereas Send appends, so equal notifications are each listed.
    _channels.Set(channel.id, Node::Map({{"name", channel.name},
                                         {"description", channel.description},
                                         {"importance", static_cast<int>(channel.importance)}}));
    SaveSoon();
  }

  void Send(const Notification& notification, const std::string& channelId) override {
    _scheduled.Add(Node::Map({{"channel", channelId},
                              {"title", notification.title},
                              {"text", notification.text},
                              {"fire_time", notification.fireTime.ToIsoString()}}));
    SaveSoon();
  }

  void CancelAllDisplayed() override {}
  void CancelAllScheduled() override {
    // Channels stay registered; only the schedule is emptied.
    _scheduled = Node::List();
    SaveSoon();
  }
  void CancelAll() override { CancelAllScheduled(); }

 private:
  /// A schedule is made in one burst of calls, which is worth one write.
  void SaveSoon() {
    // The exchange lets only the first change queue a save: one cancel and three sends in a frame
    // make one write.
    if (!std::exchange(_isSavePending, true)) Later([this] { Save(); });
  }

  void Save() {
    // Cleared before writing, so a failed write doesn't block later ones. The lists stay in
    // memory, and the next save writes them whole.
    _isSavePending = false;
    try {
      Files::Write(SCHEDULE_FILE, Node::Map({{"channels", _channels}, {"scheduled", _scheduled}}).ToJson());
    } catch (const Files::Error& error) {
      Log::Error("[Notifications.Save] {}", error.what());
    }
  }

  // Starts empty and isn't read back from the file, so a run's first save replaces the earlier
  // schedule.
  Node _channels = Node::Map();
  Node _scheduled = Node::List();
  bool _isSavePending = false;
};

}  // namespace
}  // namespace Local

std::unique_ptr<Notifications> Notifications::MakeStandIn() { return std::make_unique<Local::LocalNotifications>(); }

}  // namespace Sdk
