#pragma once

#include <limits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Korvel::Util {

/// The process's frame-rate meter, on the unscaled clock. It can show its readings in a corner of the screen.
class FrameHelper {
 public:
  class Comp_;
  /// Raised with the average each time that has moved by a frame a second or more.
  using OnChangeFrameAction = Engine::Event<float>;

  /// Starts the meter. The length of the average is fixed by the first frame that has one.
  static void Init(bool useAvg, int avgCount);
  /// Starts the lowest and the highest rate afresh.
  static void Clear();

  /// Takes what `Event::Listen` takes: an owner and a callback or method, or a callback alone.
  static Engine::ListenerId AddOnChangeFrameListener(auto&&... listener) {
    return _onChangeFrameAction.Listen(std::forward<decltype(listener)>(listener)...);
  }
  /// By its id or its owner.
  static void RemoveOnChangeFrameListener(const auto& listener) { _onChangeFrameAction.Remove(listener); }
  static void RemoveallOnChangeFrameListeners() { _onChangeFrameAction.Clear(); }

  static inline bool Visible = false;
  static inline float FPS = 0;
  static inline float MinFPS = std::numeric_limits<float>::max();
  static inline float MaxFPS = 0;
  static inline float AvgFPS = 0;
  /// The average that was last reported.
  static inline float OldAvgFPS = 0;
  /// Until enough frames have passed, the average counts the missing ones as 0 and is not reported.
  static inline bool ValidAvgFPS = false;

 private:
  static inline Engine::Ref<Comp_> _comp;
  static inline bool _useAvg = false;
  static inline int _avgCount = 0;
  static inline OnChangeFrameAction _onChangeFrameAction;
};

/// Does the measuring, on the object "[FrameHelper]".
class FrameHelper::Comp_ final : public Engine::Component {
 public:
  void OnUpdate() override;

 private:
  void Measure(float fps);
  void Average(float fps);
  void ShowReadings() const;

  float _temp = 0;                 // seconds that the last frame took, unscaled
  std::vector<float> _avgFpsList;  // A ring of the last rates.
  size_t _avgIndex = 0;
  double _sumFps = 0;
};

}  // namespace Korvel::Util
