/*
 * Hands the lobby's component types to the engine's registry, from the popups and views to the lab
 * scenes. Each line of `RegisterLobby` names one type as a template argument, so its header has to
 * be included above. A new component needs both the include and a line here.
 */
#include "lobby/Register.h"

#include "engine/resources/Registry.h"
#include "lobby/BottomView.h"
#include "lobby/ChatingView.h"
#include "lobby/CoinHud.h"
#include "lobby/FullScreenDimmer.h"
#include "lobby/FullScreenView.h"
#include "lobby/GameStartScreen.h"
#include "lobby/IngameView.h"
#include "lobby/LobbyUIMain.h"
#include "lobby/MiddleView.h"
#include "lobby/OfflineNotiView.h"
#include "lobby/OfflineRewardView.h"
#include "lobby/OnlineChecker.h"
#include "lobby/OptionsView.h"
#include "lobby/PartialCoin.h"
#include "lobby/PopupManager.h"
#include "lobby/ProgressBar.h"
#include "lobby/ResultView.h"
#include "lobby/ReviveView.h"
#include "lobby/ReviveWaitView.h"
#include "lobby/SkipThisLevelView.h"
#include "lobby/TimeRewardHelper.h"
#include "lobby/TopView.h"
#include "lobby/lab/LabScenes.h"
#include "lobby/lab/VexaGameManager.h"

using namespace Engine;

namespace Quorbit {

void RegisterLobby() {
  using namespace Lobby::UI;
  // The base class is registered as a type of its own, beside the views.
  Register<BasePopup>();
  Register<BottomView>();
  Register<ChatingView>();
  Register<CoinHud>();
  Register<FullScreenDimmer>();
  Register<FullScreenView>();
  Register<GameStartScreen>();
  Register<IngameView>();
  Register<Lobby::TimeRewardPauseWatch>();
  Register<LobbyUIMain>();
  Register<MiddleView>();
  Register<OfflineRewardView>();
  Register<Options::UI::OptionsView>();
  Register<PartialCoin>();
  Register<PopupManager>();
  Register<ProgressBar>();
  Register<ResultView>();
  Register<ReviveView>();
  Register<ReviveWaitView>();
  Register<SkipThisLevelView>();
  Register<TopView>();

  // The nested component is what gets registered, not the class around it.
  Register<OnlineCheck::OnlineChecker::Comp_>();
  Register<OnlineCheck::UI::OfflineNotiView>();

  // The lab scenes are registered along with the rest, under no condition.
  Register<LAB_::Fonts::FontsMain>();
  Register<LAB_::Haptic::LAB_HapticMain_>();
  Register<LAB_::LAB_BatchesMain_>();
  Register<LAB_::RawImageEnemise::RawImageEnemiseMain>();
  Register<VexaGameManager>();
}

}  // namespace Quorbit
