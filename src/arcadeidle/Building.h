#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace Engine {
class Sound;
}

namespace Quorbit::ArcadeIdle {

class AI_Foothold;
class Npc;

/// A plot of the town, raised level by level with the gold of a character that stands still on its foothold. With n
/// prices it has n + 1 models, from the bare plot to the finished building. Its level and what is left to pay are
/// saved.
class Building final : public Engine::Component {
 public:
  /// The first one is the tutorial's.
  enum class EBuildingId {
    Unknown,
    Building_01,
    Building_02,
    Building_03,
    Building_04,
    Building_05,
    Building_06,
    Building_07,
  };
  enum class ECacheType { Level, Price };

  static void Describe(Engine::Fields<Building>& field);

  EBuildingId ID() const { return _id; }
  AI_Foothold& Foothold() const;
  int MaxLevel() const { return static_cast<int>(_objectByLv.size()); }
  int CurLevel() const { return _curLevel; }
  /// What is left to pay for the next level.
  int CurPrice() const { return _curPrice; }
  bool IsCompletedLevel() const { return _curLevel >= std::ssize(_priceByLv); }
  bool IsCompletedPrice() const { return _curPrice <= 0; }

  void Init();
  void EnterProc();
  void StayProc();
  void ExitProc();
  /// Also saves the gold count.
  void SaveToCache() const;

 private:
  std::string Check() const override;

  bool IsTutorialStart() const { return _id == EBuildingId::Building_01 && _curLevel == 0 && _curPrice > 0; }
  bool IsTutorialEnd() const { return _id == EBuildingId::Building_01 && _curLevel == 1; }
  int FullPrice() const { return IsCompletedLevel() ? 0 : _priceByLv[_curLevel]; }
  std::string GetCacheKey(ECacheType type) const;
  void LoadFromCache();
  void LoadBuilding();
  void RefreshFoothold();
  void RestartCount(std::string_view footholdState);
  void ShowTutorialMarks(bool isOn);
  void ShowNpcs();
  /// Takes up to `priceCut` gold.
  void Pay(int priceCut);
  void FinishLevel();
  void OnUpgradeComplete() const;
  void ShowUpgradFx();

  EBuildingId _id = EBuildingId::Unknown;
  Engine::Ref<AI_Foothold> _foothold;
  std::vector<Engine::Ref<Engine::Object>> _objectByLv;
  Engine::Ref<Engine::Object> _upgradeFx;
  std::vector<int> _priceByLv;
  Engine::Ref<Engine::Object> _tutorialArrow, _tutorialFx;
  std::shared_ptr<Engine::Sound> _completeSfx, _completeSfx2, _applauseSfx, _popSfx;
  std::vector<Engine::Ref<Npc>> _npcs;

  int _curLevel = 0;
  int _curPrice = 0;
  bool _isCompleted = false;
  int _curUnstackCount = 0;  // Ticks paid since the character stepped on the foothold.
};

}  // namespace Quorbit::ArcadeIdle
