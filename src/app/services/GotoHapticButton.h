#pragma once

#include "engine/scene/Component.h"

namespace Quorbit::Ingame::UI {

/// A button that only developer builds show.
class GotoHapticButton_ final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<GotoHapticButton_>& field);

  void OnFirstFrame() override;
  /// The press handler. This build has no haptics scene to go to.
  void TryGotoHapticScene() {}
};

}  // namespace Quorbit::Ingame::UI
