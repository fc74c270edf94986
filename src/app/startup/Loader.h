#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Rect;
}  // namespace Engine

namespace Korvel::Core {

/// The first scene's loading screen: the logo, then a gauge that stays over the game scene while the first ads load.
class Loader final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<Loader>& field);

  /// The loading screen is gone, for good.
  static bool IsDone() { return _isDone; }
  /// Raised once, just before `IsDone` turns true.
  static Engine::Event<>& OnLoadComplete();

  static inline int NextSceneIdx = 1;

  void OnFirstFrame() override;

 private:
  /// The seconds that the waits for the app and for the ads share.
  static constexpr float BUDGET = 5;

  Engine::Routine Co_Load();
  Engine::Routine Co_ShowLogo();
  static Engine::Routine Co_WarmUpFont();
  Engine::Routine Co_WarmUpScene();
  /// Takes one frame's time off the budget, and moves the gauge to match.
  Engine::Wait SpendFrame(float speed = 1);
  void RefreshGauge();

  static inline bool _isDone = false;

  Engine::Ref<Engine::Rect> _loadingGauge;
  Engine::Ref<Engine::Object> _bar;
  Engine::Ref<Engine::Image> _logo;
  bool _isSceneAskedFor = false;
  float _budget = BUDGET;
  float _fullGaugeWidth = 0;
};

/// Marks a menu's object; it does nothing itself.
class Menu final : public Engine::Component {};

}  // namespace Korvel::Core
