#pragma once

#include "battle/Forward.h"
#include "battle/flow/GameTimer.h"
#include "bossraid/BossRaidManager.h"
#include "foundation/ui/UIBase.h"
#include "foundation/util/SimpleMouseInput.h"
#include "lobby/SubPanel.h"

class CoinHud;

namespace Quorbit {
class BossEnemy;
class Player;
}  // namespace Quorbit

namespace Quorbit::Lobby::UI::BossRaid {

enum class E_BossRaidPhase {
  E_NONE,
  E_BOSSFIGHT,                // The player taps.
  E_BOSSFIGHT_FINISH_SELECT,  // A breath.
  E_BOSSFIGHT_FINISH,         // The finishing combo.
  E_VICTORY,
  E_DEFEAT,
};

class BossRaidEndGameView_Base : public Korvel::UIv2::UIBase {
 public:
  struct BossUI : SubPanel {
    static void Describe(Engine::Fields<BossUI>& field);

    Engine::Ref<Engine::Rect> RTF_HPGuageFrame, RTF_HPGuage, RTF_HPGuage_Back, RTF_TimeGuageFrame, RTF_TimeGuage;
  };
  struct PlayerUI : SubPanel {
    static void Describe(Engine::Fields<PlayerUI>& field);

    Engine::Ref<Engine::Rect> RTF_HPGuageFrame, RTF_HPGuage;
    Engine::Ref<Engine::Text> TMP_AtkPower;
  };

  static void Describe(Engine::Fields<BossRaidEndGameView_Base>& field);

 protected:
  BossUI CLS_BossUI;
  PlayerUI CLS_PlayerUI;
  Engine::Ref<Engine::Object> GO_BossUI, GO_PlayerUI, GO_TapFast, GO_DMGFX;
  Engine::Ref<Engine::Text> TMP_PlayerLevel, TMP_TapFast;
  std::vector<Engine::Ref<Engine::Rect>> LIST_RTF_DMGUI;  // A ring; each carries a `BossRaidDMGFX`.
};

/// The end of a raid: five seconds in which every tap is an attack, then a combo of ten double hits. Only the combo's
/// last hit can kill. All its clocks run on the engine's time, so the slow motion that it calls for does not stretch
/// it.
class BossRaidEndGameView final : public BossRaidEndGameView_Base {
 public:
  static void Describe(Engine::Fields<BossRaidEndGameView>& field);

  /// Leaves the overlay hidden.
  void Init();
  /// Takes the boss's saved health, and the character's level at this moment as its attack.
  void Show(Player* player, BossEnemy* bossEnemy);
  void Hide() { Owner().SetActive(false); }
  /// Stores the phase, then runs its entry action.
  void SwitchPhase(E_BossRaidPhase phase);

  void DoBasicAttack();
  /// A critical hit deals double. Without `isKillBoss` the boss keeps at least 1.
  void DamageToBoss(int damage, bool isKillBoss, bool isCritical);
  void ShowBossHitFX(int damage, bool isRightAttack, bool isCritical);
  void GetCriticalCoin();
  /// By the boss's attack value. No boss strikes back yet.
  void DamageToPlayer();
  void DamageToPlayer(int damage);
  void Defeat();

  void UpdateHPUI();
  /// Lets the pale bar drain towards the boss's health.
  void UpdateHPBackGuage();
  void SetTimerRate(float rate);
  void SetBossHpRate(float rate);
  void SetBossHpRate_Back(float rate);
  void SetPlayerHpRate(float rate);
  void SetPlayerAtkPower(int power);

 private:
  static constexpr float _fightDuration = 5;
  static constexpr float _touchAtkCoolTime = 0.07f;  // Taps that follow closer are not counted.

  void OnUpdate() override;
  std::string Check() const override;

  void StartFight();
  void ShowTapPrompt(bool isShown);
  void OnTap();
  void DoComboHit(bool isKillBoss);
  /// Rises with every hit dealt.
  float ComboPitch(float step) const { return 1 + static_cast<float>(curCombo) * step; }
  Engine::Routine WaitAndAction(float waitTime, std::function<void()> onFinish);
  Engine::Routine CO_BossFight_Finish();
  Engine::Routine CO_WaitAndShowVictoryPopup(float waitTime);

  E_BossRaidPhase _phase = E_BossRaidPhase::E_NONE;
  Engine::Ref<Player> _player;
  Engine::Ref<BossEnemy> _bossEnemy;
  const Boss* _bossData = nullptr;
  int _bossMaxHp = 0, _bossHp = 0;
  int _playerMaxHp = 0, _playerHp = 0, _playerAtk = 0;
  float _bossHpBackRate = 1;

  GameTimer _remainTimer, _touchAtkCoolTimer;
  Korvel::Util::SimpleMouseInput bossFightTouchManager;
  bool isRightAtk = false;
  size_t hitDmgUIIndex = 0;
  int curCombo = 0;

  Engine::Ref<CoinHud> _coinHud;
  std::shared_ptr<Engine::Sound> _sfx_whip;
  float randomHitFxOffset = 30;
};

}  // namespace Quorbit::Lobby::UI::BossRaid
