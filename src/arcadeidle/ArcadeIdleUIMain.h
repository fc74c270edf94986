#pragma once

#include "engine/scene/Component.h"

namespace Quorbit::ArcadeIdle::UI {

class TopView;

/// The root of the town's UI.
class ArcadeIdleUIMain final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<ArcadeIdleUIMain>& field);

  TopView& topview() const;
  void Init();
  void ShowUIs(bool isOn);

 private:
  void OnClickOption();

  Engine::Ref<TopView> _topView;
  bool _lockedButtons = false;  // While the options are open.
};

}  // namespace Quorbit::ArcadeIdle::UI
