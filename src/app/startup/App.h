#pragma once

#include <memory>

#include "app/localize/Language.h"
#include "engine/core/Log.h"
#include "engine/host/DateTime.h"
#include "engine/scene/Component.h"

namespace Korvel::Core {

class SlackLogger;

/// The program's entry, in the first scene. It starts the services one a frame, and outlives every scene.
class App final : public Engine::Component {
 public:
  static constexpr ELanguage DEFAULT_LAN = ELanguage::English;

  App();
  ~App() override;

  /// The tables, audio, ads, analytics and notifications are up.
  static bool IsInitialized();

  static ELanguage Language();
  /// Only stores it: `FontManager::ChangeLanguage` also refreshes the screen.
  static void SetLanguage(ELanguage language);

  /// Starts a routine that outlives scene loads. Without an `App` it logs an error and starts nothing.
  static Engine::RoutineHandle Coroutine(Engine::Routine routine);
  static void CancelCoroutine(Engine::RoutineHandle routine) { routine.Stop(); }
  /// Activates the `App`'s object and keeps it across scene loads.
  static void RegistDontDestroy();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnPause(bool isPaused) override;

 private:
  void InitErrorSender();
  void LogMessageReceiver(Engine::Log::Level level, std::string_view condition);
  Engine::Routine Co_StartUp();
  Engine::Routine Co_ShowAppOpenAd();
  /// Waits for the app-analytics service to check its dependencies, but not for ever.
  Engine::Routine InitFirebase();

  static inline ELanguage _language = ELanguage::Unknown;  // Until it is first read.
  static inline Engine::Ref<App> singleton;

  bool _isInitialized = false;
  std::unique_ptr<SlackLogger> _slack;  // Only in developer builds.
  Engine::DateTime _pausedTime;
};

}  // namespace Korvel::Core
