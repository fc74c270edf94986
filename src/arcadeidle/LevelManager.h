#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Quorbit::ArcadeIdle {

class Bridge;
class Building;
class EnterGate;
class TreasureBox;

/// The root of a town: it knows what stands there, and runs the first visit's tutorial.
class LevelManager final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<LevelManager>& field);

  void Init();
  /// Leaves the first building as the only thing to do, and no way out until it stands.
  void ShowTutorial();
  void EndTutorial();
  /// Those of the unfinished buildings other than the first.
  void ShowFoothold(bool isShow);
  void ShowTreasureBox(bool isShow);
  void SaveBuildingData();

  /// Whether every building is finished.
  bool CheckLevelClear() const;
  /// Later visits go to the next town.
  void SetNextStage();

 private:
  Engine::Routine CheckEndTutorial();

  Engine::Ref<EnterGate> _enterGate;
  std::vector<Engine::Ref<Building>> _buildings;
  std::vector<Engine::Ref<TreasureBox>> _treasureBoxes;
  Engine::Ref<Bridge> _bridge;
};

}  // namespace Quorbit::ArcadeIdle
