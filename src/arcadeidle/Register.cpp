/*
 * Enters the town's component classes into the engine's registry in a single call. The two view
 * bases, TopView_Base and TreasureBoxView_Base, are absent from the list: they only lend their
 * fields to the final views, which pass them on in their own Describe.
 */
#include "arcadeidle/Register.h"

#include "arcadeidle/AI_Foothold.h"
#include "arcadeidle/ArcadeIdleCamera.h"
#include "arcadeidle/ArcadeIdleManager.h"
#include "arcadeidle/ArcadeIdleUIMain.h"
#include "arcadeidle/Bridge.h"
#include "arcadeidle/Building.h"
#include "arcadeidle/EnterGate.h"
#include "arcadeidle/LevelManager.h"
#include "arcadeidle/Npc.h"
#include "arcadeidle/PlayerMovementController.h"
#include "arcadeidle/StackPlace.h"
#include "arcadeidle/StackableItem.h"
#include "arcadeidle/TopView.h"
#include "arcadeidle/TreasureBox.h"
#include "arcadeidle/TreasureBoxView.h"
#include "engine/resources/Registry.h"

using namespace Engine;

namespace Quorbit {

void RegisterArcadeIdle() {
  using namespace ArcadeIdle;
  Register<AI_Foothold>();
  Register<ArcadeIdleCamera>();
  Register<ArcadeIdleManager>();
  Register<Bridge>();
  Register<Building>();
  Register<EnterGate>();
  Register<LevelManager>();
  Register<Npc>();
  Register<PlayerMovementController>();
  Register<StackPlace>();
  Register<StackableItem>();
  Register<TreasureBox>();
  Register<ArcadeIdle::UI::ArcadeIdleUIMain>();
  Register<ArcadeIdle::UI::TreasureBoxView>();
  // The name is given by hand because another class is called TopView as well, and a name taken
  // from the class would not tell them apart.
  RegisterAs<ArcadeIdle::UI::TopView>("ArcadeTopView");
}

}  // namespace Quorbit
