/*
 * Passes control between the lobby, the raid menu, the fight overlay and the result view. Both
 * ways of opening the menu set `_lockedButtons` and hide the lobby's widgets; RestoreLobby, handed
 * to the menu as its callback, undoes this when the player goes back. Init has to run before the
 * views are shown, and it also prepares the boss's health when the loaded scene is a raid.
 */
#include "bossraid/BossRaidUIMain.h"

#include "app/statics/CampaignRows.h"
#include "battle/flow/BattleManager.h"
#include "battle/player/Player.h"
#include "battle/stage/WaveInfo.h"
#include "bossraid/BossRaidEndGameView.h"
#include "bossraid/BossRaidMenuView.h"
#include "bossraid/ResultView_Boss.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "lobby/LobbyUIMain.h"

using namespace Engine;

namespace Quorbit::Lobby::UI::BossRaid {
namespace {

constexpr std::string_view SHOT_OF_PORTAL = "StartToBossPortal";
constexpr float MENU_DELAY = 0.3f;

}  // namespace

void BossRaidUIMain::Describe(Fields<BossRaidUIMain>& field) {
  ENGINE_FIELDS(field, _bossRaidView, _resultView_Boss, _bossRaidEndGameView);
}

void BossRaidUIMain::Init() {
  _bossRaidView->Init();
  _resultView_Boss->Init();
  _bossRaidEndGameView->Init();

  // A raid that is lost on the way to the boss leaves its health as it is.
  BossRaidManager& raids = BossRaidManager::Shared();
  const Boss* boss = BossRaidManager::IsBossStage() ? raids.GetCurBossData() : nullptr;
  if (boss) BossRaidManager::SetBossHPRemain(raids.GetStartHP(*boss));
}

void BossRaidUIMain::ShowBossRaidPopup(int stageIndex) {
  // The flag is tested and set in one step, so a second request during the delay starts no second
  // routine.
  if (!std::exchange(_lockedButtons, true)) StartRoutine(CO_ShowBossRaidPopup(stageIndex));
}

Routine BossRaidUIMain::CO_ShowBossRaidPopup(int stageIndex) {
  SetLobbyShown(false);
  Battle().PlayCamera(SHOT_OF_PORTAL);
  Battle().player->HideLevelUI();
  co_await Seconds(MENU_DELAY);
  ShowMenu(stageIndex);
}

// A name without a boss falls back to the last unlocked position, so the menu still opens.
void BossRaidUIMain::ShowBossRaidView_Immediately(const std::string& bossName) {
  const Boss* boss = BossRaidManager::Shared().GetBossData(bossName);
  ShowBossRaidView_Immediately(boss ? boss->stageNum : LAST_UNLOCKED);
}

void BossRaidUIMain::ShowBossRaidView_Immediately(int stageIndex) {
  _lockedButtons = true;
  SetLobbyShown(false);
  if (Animator* camera = Battle().camAni) camera->CrossFade(SHOT_OF_PORTAL, 0, 1);
  // The character has yet to put its label up.
  Battle().WaitAndAction(MENU_DELAY, [this] {
    // If the player has gone back within the delay, RestoreLobby has cleared the flag and the
    // label must stay visible.
    if (_lockedButtons) Battle().player->HideLevelUI();
  });
  ShowMenu(stageIndex);
}

void BossRaidUIMain::ShowMenu(int stageIndex) {
  _bossRaidView->Show(stageIndex, [this] { RestoreLobby(); });
}

void BossRaidUIMain::SetLobbyShown(bool isShown) {
  Battle().UIMain().SetVisibleCoinHud(isShown);
  Battle().UIMain().SetVisibleStageText(isShown);
  SetVisibleLobbyUI(isShown);
}

// Runs only through the menu's callback. A raid started from the menu skips it, so the lobby stays
// hidden and locked until the scene reloads.
void BossRaidUIMain::RestoreLobby() {
  _lockedButtons = false;
  SetLobbyShown(true);
  Battle().player->ShowLevelUI();
  Battle().PlayCamera("BossPortalToStart");
}

// Between waves there may be no current wave; the overlay is then given a null boss.
void BossRaidUIMain::ShowBossHP() {
  const WaveInfo* wave = Battle().curWaveObj;
  _bossRaidEndGameView->Show(Battle().player, wave ? wave->bossEnemy() : nullptr);
}

void BossRaidUIMain::Start_BossFight() {
  // The hub shows the overlay only under the two variants that it knows, and the variant may change during a raid.
  if (!_bossRaidEndGameView->Owner().IsActiveSelf()) ShowBossHP();
  // The phase is switched only once the overlay is up, whichever caller showed it.
  _bossRaidEndGameView->SwitchPhase(E_BossRaidPhase::E_BOSSFIGHT);
}

void BossRaidUIMain::Start_FinishSelect() {
  _bossRaidEndGameView->SwitchPhase(E_BossRaidPhase::E_BOSSFIGHT_FINISH_SELECT);
}

void BossRaidUIMain::Start_Finish() { _bossRaidEndGameView->SwitchPhase(E_BossRaidPhase::E_BOSSFIGHT_FINISH); }

void BossRaidUIMain::ShowResultView_Boss(bool isBossDefeated) {
  _bossRaidEndGameView->Hide();  // In the short raid it has been up since the introduction.
  _resultView_Boss->Show(isBossDefeated, nullptr);
}

// The visibility is kept by the battle's main UI, so both calls pass through and no copy here can
// go stale.
bool BossRaidUIMain::VisibleLobbyUI() const { return Battle().UIMain().VisibleLobbyUI(); }
void BossRaidUIMain::SetVisibleLobbyUI(bool isVisible) { Battle().UIMain().SetVisibleLobbyUI(isVisible); }

}  // namespace Quorbit::Lobby::UI::BossRaid
