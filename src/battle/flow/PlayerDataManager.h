#pragma once

#include "engine/core/Event.h"
#include "foundation/singleton/MonoSingleton.h"

namespace Quorbit {

/// A run's standing, as a plain record.
struct PlayerData {
  int curStageNum = 1;
  int dia = 0;
};

/// The battle's and the lobby's view of the saved coin balance and stage number. Only `UseDia` saves.
class PlayerDataManager final : public MonoSingleton<PlayerDataManager> {
 public:
  using MyIntEvent = Engine::Event<int>;

  static constexpr int MAX_DIA = 999'999'999;

  void OnAppInitialized() { isInitialized = true; }

  int dia() const;
  /// Without the cap or the event of `SetDia`.
  void Set_dia(int amount);
  void SetDia(int amount);
  /// A negative amount adds nothing.
  void AddDia(int amount);
  bool CheckDiaEnough(int amount) const { return dia() >= amount; }
  bool UseDia(int amount);

  int curStageNum() const;
  /// Another stage starts with no falls counted.
  void SetCurStageNum(int stage);
  void AdvanceStage();

  MyIntEvent OnDiaChange;
  bool isInitialized = false;
};

}  // namespace Quorbit
