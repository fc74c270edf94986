#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

/// Puts a tip, picked at random, on a loading screen.
class LoadingText final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<LoadingText>& field);

 private:
  void OnFirstFrame() override;

  Engine::Ref<Engine::Text> _loadingMsg;
};
