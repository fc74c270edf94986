/*
 * Logs product analytics events, times named spans and serves remote config from a local file.
 * Most calls turn straight into a log entry. Timers live in a map until they are stopped, and the
 * config stays empty until a fetch, queued by Initialize, fills it and raises the update event.
 */
#include <map>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/storage/Files.h"
#include "sdk/AdMediation.h"
#include "sdk/ProductAnalytics.h"
#include "sdk/local/EventLog.h"
#include "sdk/local/Later.h"

using namespace Engine;

namespace Sdk {
namespace Local {
namespace {

constexpr std::string_view SERVICE = "product_analytics";
constexpr std::string_view REMOTE_CONFIG_FILE = "remote_config.json";
/// Long enough for whoever starts the service to listen for the values afterwards.
constexpr int REMOTE_CONFIG_FRAMES = 3;

// Adds up running time in seconds across pauses, and runs from the moment it is made.
class Stopwatch {
 public:
  // With 2 seconds banked and a run begun 1.5 seconds ago, this gives 3.5; while paused it gives
  // just the 2.
  double Seconds() const { return _banked + (_runningSince ? Time::Real() - *_runningSince : 0); }
  void SetRunning(bool isRunning) {
    // Banked before the start time changes, or the current stretch would be lost. Setting the same
    // state twice is therefore harmless: resuming a running watch banks its time and carries on
    // from now.
    _banked = Seconds();
    _runningSince = isRunning ? std::optional(Time::Real()) : std::nullopt;
  }

 private:
  double _banked = 0;
  std::optional<double> _runningSince = Time::Real();
};

/// None when there is no file, or it holds no JSON object.
std::optional<Node> ReadRemoteConfig() {
  try {
    const std::optional<std::string> text = Files::Read(REMOTE_CONFIG_FILE);
    // A missing file is an ordinary case and logs nothing, unlike one that can't be read or holds
    // something other than an object.
    if (!text) return {};
    std::optional<Node> values = Node::ParseJson(*text);
    if (values && values->IsMap()) return values;
    Log::Warning("[ProductAnalytics.ReadRemoteConfig] {} holds no JSON object", REMOTE_CONFIG_FILE);
  } catch (const Files::Error& error) {
    Log::Error("[ProductAnalytics.ReadRemoteConfig] {}", error.what());
  }
  return {};
}

class LocalProductAnalytics final : public ProductAnalytics {
 public:
  void ReportAppVersionAsBuild(bool isOn) override { _reportsAppVersion = isOn; }

  void Initialize() override {
    // The build is left blank unless ReportAppVersionAsBuild was turned on before this call.
    EventLog::Write(SERVICE, "session_start", Node::Map({{"build", _reportsAppVersion ? Host::Version() : ""}}));
    Later([this] { FetchRemoteConfig(); }, REMOTE_CONFIG_FRAMES);
  }

  void SubscribeToAdImpressions() override {
    // Listens to whichever mediation is in place now, so install any other one first. Each call
    // adds its own listeners, and a second call would log each impression twice.
    AdMediation& mediation = AdMediation::Get();
    for (AdEvents* format :
         std::initializer_list<AdEvents*>{&mediation.Interstitial(), &mediation.Rewarded(), &mediation.Banner()}) {
      format->revenuePaid.Listen([](const AdInfo& ad) {
        EventLog::Write(SERVICE, "impression", Node::Map({{"format", ad.format}, {"revenue", ad.revenue}}));
      });
    }
  }

  void SetCustomDimension01(std::string_view value) override {
    EventLog::Write(SERVICE, "custom_dimension_01", Node::Map({{"value", value}}));
  }

  void SendProgression(Progression status, const std::vector<std::string>& ids, std::optional<int> score) override {
    std::string id;
    // Joins the levels with colons: "world1" and "level3" give "world1:level3". Empty levels at
    // the front add no colon, because the id is still empty after them.
    for (const std::string& level : ids) id += id.empty() ? level : ':' + level;
    Node params = Node::Map({{"status", EnumName(status)}, {"id", id}});
    // Left out when absent, so a real score of 0 can be told from no score.
    if (score) params.Set("score", *score);
    EventLog::Write(SERVICE, "progression", std::move(params));
  }

  void SendDesign(std::string_view id) override { EventLog::Write(SERVICE, "design", Node::Map({{"id", id}})); }

  void SendResource(ResourceFlow flow, std::string_view currency, int amount, std::string_view itemType,
                    std::string_view itemId) override {
    EventLog::Write(SERVICE, "resource",
                    Node::Map({{"flow", EnumName(flow)},
                               {"currency", currency},
                               {"amount", amount},
                               {"item_type", itemType},
                               {"item_id", itemId}}));
  }

  void SendAd(const AdEvent& event) override {
    Node params = Node::Map({{"action", EnumName(event.action)},
                             {"type", EnumName(event.type)},
                             {"sdk", event.sdkName},
                             {"placement", event.placement}});
    // The reason and the duration appear only when the event carries them.
    if (event.noAdReason) params.Set("reason", EnumName(*event.noAdReason));
    if (event.milliseconds) params.Set("milliseconds", *event.milliseconds);
    EventLog::Write(SERVICE, "ad", std::move(params));
  }

  // Starting a name that is already timed replaces its watch, and the earlier time is dropped.
  void StartTimer(const std::string& name) override { _timers[name] = {}; }
  void PauseTimer(const std::string& name) override { SetTimerRunning(name, false); }
  void ResumeTimer(const std::string& name) override { SetTimerRunning(name, true); }
  int64_t StopTimer(const std::string& name) override {
    // Taking the timer out of the map frees the name, so a second stop gives 0, as does an unknown
    // name. 1.2346 seconds comes back as 1235 milliseconds.
    const auto timer = _timers.extract(name);
    return timer ? std::llround(timer.mapped().Seconds() * 1000) : 0;
  }

  std::string RemoteConfigContent() const override { return _remoteConfig.ToJson(); }
  std::optional<std::string> RemoteConfigValue(std::string_view key) const override {
    const Node* value = _remoteConfig.Find(key);
    // None means the key is absent, which includes any time before the fetch has run.
    return value ? std::optional(value->ToText()) : std::nullopt;
  }

 private:
  void SetTimerRunning(const std::string& name, bool isRunning) {
    // Pausing or resuming an unknown name does nothing; in particular it doesn't create a timer.
    if (const auto timer = _timers.find(name); timer != _timers.end()) timer->second.SetRunning(isRunning);
  }

  /// The service deals in texts only: a number or a flag counts as it is spelled, and anything else is passed over.
  void FetchRemoteConfig() {
    const std::optional<Node> values = ReadRemoteConfig();
    // Without usable values the event isn't raised, so a listener must not wait for it as a sign
    // that startup is over.
    if (!values) return;
    for (const Node& value : *values) {
      // Judged one by one: a list or an object is skipped, and the entries around it are still
      // taken.
      if (value.IsText() || value.IsNumber() || value.IsBool()) _remoteConfig.Set(value.Key(), value.ToText());
    }
    // Raised after the whole loop, so listeners see the full set of values.
    remoteConfigUpdated.Raise();
  }

  bool _reportsAppVersion = false;
  Node _remoteConfig = Node::Map();
  std::map<std::string, Stopwatch> _timers;
};

}  // namespace
}  // namespace Local

std::unique_ptr<ProductAnalytics> ProductAnalytics::MakeStandIn() {
  return std::make_unique<Local::LocalProductAnalytics>();
}

}  // namespace Sdk
