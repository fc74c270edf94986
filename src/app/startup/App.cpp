/*
 * Brings the game up in two stages: `OnCreate` claims the singleton, hooks the error reporter to
 * the log and fills the notification list, and `Co_StartUp` then starts the services with frames
 * in between. `_isInitialized` divides that routine: `Loader` waits for the steps before it, while
 * the app-open ad and the dependency check go on behind it. Remote configuration comes in through
 * a listener and overwrites rows of the loaded tables. `OnPause` handles the return to the game,
 * which may bring an ad.
 */
#include "app/startup/App.h"

#include <atomic>

#include "app/ads/AdManager.h"
#include "app/ads/AppOpenAdManager.h"
#include "app/analytics/Analytics.h"
#include "app/audio/AudioManager.h"
#include "app/save/User.h"
#include "app/save/UserData.h"
#include "app/services/LocalPushMsg.h"
#include "app/services/MobileNotificationRegister.h"
#include "app/services/SlackLogger.h"
#include "app/startup/BuildSetting.h"
#include "app/startup/Loader.h"
#include "app/statics/Helper.h"
#include "app/statics/ItemRows.h"
#include "app/statics/RemoteConfig.h"
#include "engine/core/Enum.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/scene/Object.h"
#include "engine/storage/Prefs.h"
#include "foundation/util/Values.h"
#include "sdk/AppAnalytics.h"
#include "sdk/Attribution.h"
#include "sdk/ProductAnalytics.h"
#include "sdk/Social.h"

using namespace Engine;
using Korvel::Ads::AdManager;
using Korvel::Ads::AppOpenAdManager;
using Korvel::BuildTools::BuildSetting;
using Korvel::Statics::DataBase;
using Korvel::Statics::RemoteConfig;

namespace Korvel::Core {
namespace {

constexpr std::string_view LANGUAGE_KEY = "sa_l";
constexpr int TARGET_FRAME_RATE = 60;
constexpr int SFX_POOLING_COUNT = 64;
constexpr int AUTO_CLEAR_CONDITION = 64;
constexpr int AUTO_CLEAR_TARGET_COUNT = 32;
constexpr int FIRST_APP_OPEN_AD_STAGE = 2;

// In seconds.
constexpr float DEPENDENCY_TIME_OUT = 15;
constexpr double BRIEF_PAUSE = 5;
constexpr double PAUSE_WITHOUT_AD = 90;

/// Five integers between commas; blanks and parentheses do not count.
std::optional<Sdk::Attribution::AppSecret> ParseAppSecret(std::string text) {
  std::erase_if(text, [](char c) { return c == ' ' || c == '(' || c == ')'; });
  const std::vector<std::string> parts = Util::ToStringList(text, ',');
  Sdk::Attribution::AppSecret secret;
  // "(1, 2, 3, 4, 5)" has become "1,2,3,4,5" and passes with five parts. A sixth part, or one that
  // is not a number, yields no secret at all, never a partly filled one.
  if (parts.size() != secret.size()) return std::nullopt;

  for (size_t i = 0; i < parts.size(); ++i) {
    const std::optional<int64_t> number = Util::ParseLong(parts[i]);
    if (!number) return std::nullopt;
    secret[i] = *number;
  }
  return secret;
}

void StartAttribution() {
  using Sdk::Attribution;
  // A key of fewer than two characters counts as none, and attribution stays off.
  if (BuildSetting::ADJUST_KEY().size() < 2) return;

  const bool isDev = BuildSetting::IS_DEV();
  Attribution::Get().Start({
      .appToken = BuildSetting::ADJUST_KEY(),
      .environment = isDev ? Attribution::Environment::Sandbox : Attribution::Environment::Production,
      .logLevel = isDev ? Attribution::LogLevel::Info : Attribution::LogLevel::Error,
      .appSecret = ParseAppSecret(BuildSetting::ADJUST_SECRET()),
  });
}

void StartSocial() {
  static bool _initFB = false;
  // The exchange returns the old value, so the first call goes on and later ones stop here.
  if (std::exchange(_initFB, true)) return;

  Sdk::Social& social = Sdk::Social::Get();
  if (social.IsInitialized()) return social.ActivateApp();
  social.Initialize([] { Sdk::Social::Get().ActivateApp(); });
}

void StartAudio() {
  Audio::AudioManager::Init(SFX_POOLING_COUNT, AUTO_CLEAR_CONDITION, AUTO_CLEAR_TARGET_COUNT);
  // The sound player's mutes are not stored: without this, a game that was left silent would start aloud.
  using Option = Quorbit::Common::UserData::Option;
  if (!Option::Sound()) Option::SetSound(false);
}

/// False for a starter item that the tables do not have: there is no playing without a body.
bool IsUsable(std::string_view key, std::string_view value) {
  const int id = Util::IntValue(value);
  if (key == RemoteConfig::STARTERPACK_SKIN) return DataBase::Get<Statics::CharacterSkin>(id);
  if (key == RemoteConfig::STARTERPACK_WEAPON) return DataBase::Get<Statics::CharacterWeapon>(id);
  if (key == RemoteConfig::STARTERPACK_COLOR) return DataBase::Get<Statics::CharacterColor>(id);
  return true;
}

// Changes only a row that the table already has: a key without one is skipped, so the remote side
// cannot add settings.
void Overwrite(const std::string& key, const std::string& value) {
  RemoteConfig* row = DataBase::Edit<RemoteConfig>(key);
  if (!row) return;
  if (!IsUsable(key, value))
    return Log::Warning("[App.RemoteConfig] {} keeps its value: there is no item {}", key, value);
  row->value = value;
  Log::Info("[App.RemoteConfig] {}: {}", key, value);
}

void ApplyRemoteConfig() {
  Log::Info("[App.RemoteConfig] The remote configuration was updated.");
  const Sdk::ProductAnalytics& service = Sdk::ProductAnalytics::Get();
  const std::optional<Node> content = Node::ParseJson(service.RemoteConfigContent());
  // Content that is missing or not a map ends the update here, the values by key below included.
  if (!content || !content->IsMap()) return;

  // The content goes first and the values by key second, so the latter win: with 1 in the content
  // and 2 under the key, the row ends at 2.
  for (const Node& member : *content) Overwrite(member.Key(), member.ToText());
  for (const std::string& key : DataBase::GetKeys<RemoteConfig>()) {
    if (const auto value = service.RemoteConfigValue(key)) Overwrite(key, *value);
  }
}

}  // namespace

App::App() = default;
App::~App() = default;

bool App::IsInitialized() { return singleton && singleton->_isInitialized; }

ELanguage App::Language() {
  if (_language == ELanguage::Unknown) {
    const int stored = Prefs::GetInt(LANGUAGE_KEY, static_cast<int>(DEFAULT_LAN));
    // Checked before the cast, since the stored number may not belong to the enum: -1, for
    // example, gives the default.
    const bool isDefined = stored >= 0 && stored <= static_cast<int>(ELanguage::Unknown);
    _language = isDefined ? static_cast<ELanguage>(stored) : DEFAULT_LAN;
  }
  return _language;
}

void App::SetLanguage(ELanguage language) {
  // Writes only on a change. Before the first read `_language` is still `Unknown`, so a real
  // language is then stored even if it equals the stored one.
  if (std::exchange(_language, language) != language) Prefs::SetInt(LANGUAGE_KEY, static_cast<int>(language));
}

RoutineHandle App::Coroutine(Routine routine) {
  if (singleton) return singleton->StartRoutine(std::move(routine));
  Log::Error("[App.Coroutine] There is no App.");
  return {};
}

void App::RegistDontDestroy() {
  if (!singleton) return;
  // `CancelDontDestroyObject` has just deactivated this object when `SceneUtil` loads a scene; the
  // `App` has to be woken again to live on.
  singleton->Owner().SetActive(true);
  singleton->Owner().KeepAcrossScenes();
}

void App::OnCreate() {
  User::Init();
  if (!BuildSetting::IS_DEV()) Log::SetFilter(Log::Level::Error);
  Host::SetTargetFrameRate(TARGET_FRAME_RATE);
  // Loading the first scene again brings a second `App`. It removes itself here, before it can
  // listen to the log or replace the singleton.
  if (singleton) {
    SetEnabled(false);
    return Owner().Destroy();
  }
  singleton = this;
  InitErrorSender();
  // Only fills the list; `Co_StartUp` hands it to the device some frames later.
  LocalPushMsg::RegistMobileNotifications();
}

void App::InitErrorSender() {
  if (BuildSetting::IS_DEV()) {
    _slack = std::make_unique<SlackLogger>();
    _slack->SetupAdditionalData("Device Name", Host::DeviceName());
    _slack->SetupAdditionalData("Device Model", Host::DeviceModel());
    _slack->SetupAdditionalData("Operating System", Host::OperatingSystem());
  }
  // Listens in every build, but without `_slack` the receiver ignores each line. The device's
  // details are added first, so that the first report already carries them.
  Log::OnLine().Listen(*this, &App::LogMessageReceiver);
}

void App::LogMessageReceiver(Log::Level level, std::string_view condition) {
  // `SlackLogger` logs its own failures as warnings, which stop here and cannot set off another
  // report.
  if (_slack && level == Log::Level::Error) _slack->SendToRemote(condition, Log::StackTrace());
}

void App::OnFirstFrame() { StartRoutine(Co_StartUp()); }

Routine App::Co_StartUp() {
  Owner().KeepAcrossScenes();
  StartAttribution();
  co_await NextFrame();

  StartSocial();
  co_await NextFrame();

  // Has to come before the remote configuration's listener is set below, because that listener
  // edits rows of these tables.
  Statics::LoadTables();
  StartAudio();
  co_await NextFrame();

  AdManager::Init();
  co_await NextFrame();

  Sdk::Social::Get().SetAdvertiserTrackingEnabled(true);
  co_await NextFrame();
  co_await NextFrame();

  Analytics::Init();
  co_await NextFrame();

  Sdk::ProductAnalytics::Get().remoteConfigUpdated.Listen(*this, ApplyRemoteConfig);
  MobileNotificationRegister::Initilize();
  while (!MobileNotificationRegister::isInitialized) co_await NextFrame();
  MobileNotificationRegister::RegistMobileNotification();
  co_await NextFrame();

  // Releases `Loader`, which then asks for the next scene. The dependency check comes after this,
  // since it can hold the routine for 15 seconds.
  _isInitialized = true;
  co_await NextFrame();

  AppOpenAdManager::Instance().LoadAd();
  co_await NextFrame();

  co_await InitFirebase();
  co_await Co_ShowAppOpenAd();
}

Routine App::InitFirebase() {
  using Status = Sdk::AppAnalytics::DependencyStatus;
  // The answer may come on another thread, and after this routine has given up.
  const auto answer = std::make_shared<std::atomic<std::optional<Status>>>();
  Sdk::AppAnalytics::Get().CheckAndFixDependencies([answer](Status status) { *answer = status; });

  // The budget shrinks by each frame's length, so at 60 frames a second it lasts about 900 frames.
  // When it runs out the routine ends quietly, and `Co_StartUp` goes on to the ad.
  for (float left = DEPENDENCY_TIME_OUT; !answer->load(); co_await NextFrame()) {
    left -= Time::Delta();
    if (left < 0) co_return;
  }
  // A failed check is only logged; start-up goes on without the service.
  if (const Status status = *answer->load(); status != Status::Available) {
    Log::Error("[App.InitFirebase] Not all of the analytics service's dependencies could be resolved: {}",
               EnumName(status));
  }
  co_await NextFrame();
}

Routine App::Co_ShowAppOpenAd() {
  // Checked before the wait: a player at stage 1, or one without ads, gets no app-open ad in this
  // start.
  if (User::Stage() < FIRST_APP_OPEN_AD_STAGE || User::NoAds()) co_return;
  while (!Loader::IsDone()) co_await NextFrame();
  AppOpenAdManager::Instance().ShowAdIfAvailable();
}

void App::OnPause(bool isPaused) {
  if (isPaused) {
    _pausedTime = DateTime::Now();
    return;
  }

  // After 5 seconds or less nothing happens, after 60 only the social service is activated, and
  // after 91 an ad may follow too. The clock is the device's: set back during the pause, it gives
  // a negative time, which counts as brief.
  const double secondsAway = DateTime::Now().SecondsSince(_pausedTime);
  if (secondsAway <= BRIEF_PAUSE || !_isInitialized) return;
  if (Sdk::Social::Get().IsInitialized()) Sdk::Social::Get().ActivateApp();

  if (secondsAway <= PAUSE_WITHOUT_AD || !AdManager::EnablePauseAd()) return;
  const std::string placement = "paused";
  // Sent before the ad is asked for, so it counts the attempts and not the ads shown.
  Analytics::EVENT_AdInterstitial(Analytics::Ad_Action::prompt, placement);
  AdManager::ShowInterstitialByCondition(nullptr, placement);
}

}  // namespace Korvel::Core
