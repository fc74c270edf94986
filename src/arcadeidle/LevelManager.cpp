/*
 * Sets up the parts of a town and switches them in groups. The tutorial is driven from outside:
 * the first building calls `ShowTutorial` while it loads at level 0, and `EndTutorial` when it is
 * at level 1. Between the two, the other footholds and the treasure boxes are hidden.
 */
#include "arcadeidle/LevelManager.h"

#include "app/save/UserData.h"
#include "arcadeidle/AI_Foothold.h"
#include "arcadeidle/ArcadeIdleManager.h"
#include "arcadeidle/ArcadeIdleUIMain.h"
#include "arcadeidle/Bridge.h"
#include "arcadeidle/Building.h"
#include "arcadeidle/EnterGate.h"
#include "arcadeidle/TopView.h"
#include "arcadeidle/TreasureBox.h"
#include "engine/core/Fields.h"

using namespace Engine;
using Quorbit::Common::UserData;

namespace Quorbit::ArcadeIdle {

void LevelManager::Describe(Fields<LevelManager>& field) {
  ENGINE_FIELDS(field, _enterGate, _buildings, _treasureBoxes, _bridge);
}

void LevelManager::Init() {
  _enterGate->Init();
  // The first building may start or end the tutorial from inside this loop, when those after it
  // have not loaded their level yet. Finished ones still hide their foothold in their own `Init`.
  for (Building* building : _buildings) building->Init();
  for (TreasureBox* box : _treasureBoxes) box->Init();
  _bridge->Init();
}

void LevelManager::ShowTutorial() {
  ShowFoothold(false);
  ShowTreasureBox(false);
  StartRoutine(CheckEndTutorial());
}

Routine LevelManager::CheckEndTutorial() {
  while (!Town().IsIn(GameStates::Movement)) co_await NextFrame();
  Town().IdleUIMain().topview().SetTutorialView(false);
}

void LevelManager::EndTutorial() {
  ShowFoothold(true);
  ShowTreasureBox(true);
  Town().IdleUIMain().topview().SetTutorialView(true);
}

void LevelManager::ShowFoothold(bool isShow) {
  for (const Building* building : _buildings) {
    if (building->ID() == Building::EBuildingId::Building_01) continue;
    // A finished building's foothold stays hidden even when the others are shown again.
    Show(&building->Foothold(), isShow && !building->IsCompletedLevel());
  }
}

void LevelManager::ShowTreasureBox(bool isShow) {
  for (const TreasureBox* box : _treasureBoxes) Show(box, isShow);
}

void LevelManager::SaveBuildingData() {
  for (const Building* building : _buildings) building->SaveToCache();
}

bool LevelManager::CheckLevelClear() const {
  // A town without buildings counts as clear.
  return std::ranges::all_of(_buildings, [](const Building* building) {
    return building->IsCompletedLevel() && building->IsCompletedPrice();
  });
}

// The number picks the prefab in `LoadIdleLevel`, so the current town stays as it is.
void LevelManager::SetNextStage() { UserData::SetArcadeStage(SaturatingAdd(UserData::ArcadeStage(), 1)); }

}  // namespace Quorbit::ArcadeIdle
