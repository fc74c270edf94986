#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "foundation/ui/UIBase.h"

namespace Quorbit::Lobby::UI::BossRaid {

class BossRaidEndGameView;
class BossRaidMenuView;
class ResultView_Boss;

class BossRaidUIMain_Base : public Korvel::UIv2::UIBase {};

/// The one door to the raid's three screens: the menu, the overlay of the tap fight, and the result.
class BossRaidUIMain final : public BossRaidUIMain_Base {
 public:
  /// As a map position: the last boss that is unlocked.
  static constexpr int LAST_UNLOCKED = -1;

  static void Describe(Engine::Fields<BossRaidUIMain>& field);

  /// Once for each load of the scene; it leaves all three hidden.
  void Init();

  /// Clears the lobby away and opens the menu, as the camera turns to the boss portal.
  void ShowBossRaidPopup(int stageIndex);
  /// The same without the camera's travel, for the lobby that follows a raid.
  void ShowBossRaidView_Immediately(int stageIndex);
  void ShowBossRaidView_Immediately(const std::string& bossName);

  void ShowBossHP();
  void Start_BossFight();
  void Start_FinishSelect();
  void Start_Finish();
  void ShowResultView_Boss(bool isBossDefeated);

  bool VisibleLobbyUI() const;
  void SetVisibleLobbyUI(bool isVisible);

 private:
  Engine::Routine CO_ShowBossRaidPopup(int stageIndex);
  void ShowMenu(int stageIndex);
  /// The lobby's widgets, its coin counter and its stage caption.
  void SetLobbyShown(bool isShown);
  void RestoreLobby();

  Engine::Ref<BossRaidMenuView> _bossRaidView;
  Engine::Ref<ResultView_Boss> _resultView_Boss;
  Engine::Ref<BossRaidEndGameView> _bossRaidEndGameView;
  bool _lockedButtons = false;  // From the opening of the menu until the lobby is back.
};

}  // namespace Quorbit::Lobby::UI::BossRaid
