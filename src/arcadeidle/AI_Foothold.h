#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Quorbit::ArcadeIdle {

class Building;

/// A spot on the ground that tells its owner when the character steps on it, stands on it and leaves it.
class AI_Foothold final : public Engine::Component {
 public:
  using Action = std::function<void()>;

  static void Describe(Engine::Fields<AI_Foothold>& field);

  /// Any may be empty. `onStay` runs at most once a stay tick.
  void AddActions(Action onEnter, Action onStay, Action onExit);
  /// Gives the owner's `EnterProc`, `StayProc` and `ExitProc` as the actions.
  void ReportTo(auto& owner) {
    AddActions([&owner] { owner.EnterProc(); }, [&owner] { owner.StayProc(); }, [&owner] { owner.ExitProc(); });
  }

  /// Only a building's foothold shows it.
  void SetBuildingText(std::string value);
  void SetTextLocale(std::string_view localeKey);
  /// Takes it away at the end of the frame.
  Engine::Routine HideFoothold();

 private:
  static constexpr float STAY_TICK = 0.025f;  // seconds

  void OnContactBegin(const Engine::Contact& contact) override;
  void OnContactStay(const Engine::Contact& contact) override;
  void OnContactEnd(const Engine::Contact& contact) override;
  void OnDisable() override;
  Engine::Routine Co_StayDelay(float seconds);

  Engine::Ref<Building> _base;
  Engine::Ref<Engine::Text> _text;
  Action _onEnter, _onStay, _onExit;
  bool _isStayAvailalbe = true;
  bool _onFoot = false;
};

/// Whether the other side of the contact is the character.
bool IsWithPlayer(const Engine::Contact& contact);

}  // namespace Quorbit::ArcadeIdle
