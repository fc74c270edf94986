#pragma once

#include "battle/Facades.h"
#include "battle/Forward.h"
#include "battle/flow/GamePhase.h"
#include "battle/flow/GameTimer.h"
#include "engine/core/Color.h"
#include "engine/scene/Object.h"

namespace Engine {
class Gradient;
}

namespace Quorbit {

class BattleItem;
class Enemy;
class Player;
class WaveInfo;
struct SO_StageConfigData;

/// The hub of the game scene, which holds both the lobby and the run. It owns the phase machine, builds the stage,
/// drives the character and the camera, and keeps the books of kills and pickups. Every run starts from a fresh load of
/// the scene.
class BattleManager final : public Engine::Component {
 public:
  using SoundClip = std::shared_ptr<Engine::Sound>;

  static void Describe(Engine::Fields<BattleManager>& field);
  /// Null, with an error line, outside the game scene.
  static BattleManager* Shared();
  static bool Exists() { return static_cast<bool>(_shared); }

  LobbyUIMain& UIMain() const;
  Quorbit::BossRaidUIMain& BossRaidUIMain() const;
  /// The in-run HUD.
  IngameView& Hud() const;

  // The phase machine: BattleManager.cpp.

  /// Runs the phase's entry action, and only then stores it: when the action switches again, the outer phase stays.
  void SwitchPhase(E_GamePhase next);
  /// Whether the character's run logic advances.
  bool IsRunningPhase() const;
  /// Advances the combo timers.
  void UpdateUI();
  /// Falls on the current stage; it outlives the scene.
  static int DieCountInThisStage() { return _dieCountInThisStage; }
  static void SetDieCountInThisStage(int count) { _dieCountInThisStage = count; }

  // The life of a run: BattleManager_Run.cpp.

  void EnterStartBoost();
  void ExitStartBoost();
  /// Ends the offer and a running boost at once.
  void ForceExitStartBoost();
  /// 0 while the character runs at the configured speed.
  float playerSpeedOverride() const { return _playerSpeedOverride; }
  void SetPlayerMoveSpeed(float speed) { _playerSpeedOverride = speed; }
  void Revive();
  void WaitAndAction(float waitTime, std::function<void()> onFinish);
  void DoFinishGameTasks();
  void ShowFinishConfetties(bool isAcitve);
  /// Goes on to the silhouette reward, or to the next stage.
  void OnCloseResultView();
  void RestartBattle();
  void RestartBattle_ToBossBattle(const std::string& bossId, int bossStageNum);
  /// The lobby that follows reopens the raid menu on the same boss.
  void RestartBattle_AfterBossBattle();

  void BossRaid_Start() { SwitchPhase(E_GamePhase::BS_ENDGAME_READY); }
  void BossRaid_ReachToBoss() { SwitchPhase(E_GamePhase::BS_ENDGAME_REACH_TO_BOSS); }
  void BossRaid_Fight() { SwitchPhase(E_GamePhase::BS_ENDGAME_FIGHT); }
  void BossRaid_FinishReady() { SwitchPhase(E_GamePhase::BS_ENDGAME_FINISH_SELECT); }
  void BossRaid_Finish() { SwitchPhase(E_GamePhase::BS_ENDGAME_FINISH); }
  void BossBattleVictory() { SwitchPhase(E_GamePhase::BS_VICTORY); }
  void BossRaid_PlayBossHitAnim();

  // These do nothing outside developer builds.
  void Cheat_GoNextLevel();
  void Cheat_GoPrevLevel();
  void Cheat_GoLevel(int stageNum);
  void Cheat_SaveTime(float minuteAfter);
  void Cheat_ShowMeTheMoney();
  void Cheat_SetBackgroundToBlack() { Cheat_SetBackground(_cheatBlackSkybox); }
  void Cheat_SetBackgroundToGreen() { Cheat_SetBackground(_cheatGreenSkybox); }

  // Enemies, items, kills and pickups: BattleManager_Roster.cpp.

  void RegistEnemy(Enemy& enemy);
  void UnregistEnemy(Enemy& enemy);
  void RegistItem(BattleItem* item);
  void UnregistItem(BattleItem* item);
  void EnemyDead(Enemy& deadEnemy);
  void GetKillPoint(int killPoint, bool isCanGetExp);
  /// Refreshes the stronger-than-you marks of the living enemies.
  void UpdateEnemyLevelFx();
  void LevelUp(int levelDelta);
  void KillStageBoss();
  void GetDia(int amount, bool isSound);
  void GetTicketInRunning(Engine::Vec3 acquiredWorldPos);
  void UseSingleTicket();
  void GetGoldenKeyInRunning();
  void ShowAllHidedFarEnemies();
  // Steps by which the hit and coin sounds rise: they climb with the combo, then go round at the top.
  int shortCombo_Pitch() const;
  /// Each reading goes a step on.
  int continueCombo_Pitch();
  int diaCombo_Pitch() const;
  /// Switches enemies, items and fog to the graphics option as it now stands.
  void OnChangeFancyOption();

  // The camera: BattleManager_Camera.cpp.

  void SetCameraTargetX();
  /// In the air the camera follows a drop, but not a rise.
  void SetCameraTargetY_Ingame(bool isGrounded);
  void SetEndgameCamFollowY(Engine::Object* target);
  /// Plays a state of the rig's animator, when there is one.
  void PlayCamera(std::string_view state);
  void CamAni_StartToBack() { PlayCamera("StartToBack"); }
  void CamAni_Die_Fall() { PlayCamera("Die_Fall"); }
  void CamAni_Die_Fall_HammerL() { PlayCamera("Die_Fall_HammerL"); }
  void CamAni_Die_Fall_HammerR() { PlayCamera("Die_Fall_HammerR"); }
  /// Marks the blows that could shake `camShaker`; the camera is kept steady.
  void DoCameraShake() {}

  // Worlds and effects: BattleManager_Looks.cpp.

  /// Into the bonus world; `isHardMode` picks its second variant.
  void EnterAnotherDimension(bool isHardMode);
  void OutAnotherDimension();
  /// Does nothing when the pool exists. A maximum of 0 is no limit.
  void CreateObjectPool(const std::string& objName, const std::string& href, int initialPoolSize, int maxPoolSize);
  Engine::Object* GetObject(const std::string& objName);
  /// A pooled effect, shown at a world position. Null when there is no such pool.
  Engine::Object* ShowEffect(const std::string& name, Engine::Vec3 position);

  E_GamePhase phase = E_GamePhase::LOBBY;
  Engine::Ref<WaveInfo> curWaveObj;
  int LastLevelBeforeDie = 1;
  bool isBossDefeated = false;

  std::shared_ptr<SO_StageConfigData> data_StageConfig;
  Engine::Ref<Player> player;
  Engine::Ref<Engine::Object> playerLayer, enemyLayer, effectLayer, bgLayer;
  Engine::Ref<Engine::Object> mainCam;
  Engine::Ref<Engine::Animator> camAni;
  std::shared_ptr<Engine::Material> deadMat;
  SoundClip sfx_hit, sfx_hit2, sfx_hit_final, sfx_jump, sfx_skill, sfx_ilsum, bgm, applauseSFX, applauseSFX_Small,
      fireWorkSFX, victorySFX, deadSFX, deadSFX_Fall, diaSFX, koSFX, roulletSFX, sfx_fireIgnite, sfx_bash,
      sfx_resultAndGetGem, sfx_result, sfx_get_ticket, sfx_powerUp, sfx_touchButton, sfx_throwAxe, sfx_breakWall;

 private:
  /// An effect that has a pool from the start.
  struct EffectInfo {
    const char* Name;
    int Capacity;

    std::string Path() const;
  };
  static const std::vector<EffectInfo> _effectInfos;

  void OnCreate() override { _shared = this; }
  /// Every wave that the campaign counts is there.
  std::string Check() const override;
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnAfterUpdate() override;
  void OnDestroy() override;

  void SetUpLobby();
  void OnPlayIngame();
  void OnChangeSkinColor(int colorId);
  void Enter(E_GamePhase next);
  void EnterLobby();
  void EnterRunning();
  void EnterGoldKeyReward();
  void EnterResultStart();
  void EnterResultDiaCalculate();
  void EnterReviveWait();
  void EnterReachToBoss();

  Engine::Routine Co_ProcStartBoost();
  void OnPressStartBoost();
  Engine::Routine Co_UpdateStartBoostDuration();
  Engine::Routine CO_WaitAndAction(float waitTime, std::function<void()> onFinish);
  Engine::Routine WaitSecAndGoResultPhase(float waitTime);
  Engine::Routine CO_IntroduceBossAndStage();
  Engine::Routine Co_EnterIdle();
  Engine::Routine CO_Boss_VictoryProc();
  Engine::Routine CO_Boss_DefeatProc();
  void Cheat_SetBackground(const std::shared_ptr<Engine::Material>& sky);

  // Building the stage: BattleManager_Stage.cpp.
  void CreateStage();
  bool TryCreateStage_Boss();
  bool TryCreateStage_Dev();
  bool BuildWave(const Engine::Object& wave);
  void AddWaveParts();
  void EnemyLevelUpWithStageIncrease();
  void LevelUpEndLevelEnemies_ForRepresentBossLevelUp();

  /// The registered ones; an entry whose object is gone is logged and left out.
  void ForEachEnemy(const std::function<void(Enemy&)>& visit, std::string_view missing = "Null 인 Enemy 가 있습니다!!");
  void ForEachItem(const std::function<void(BattleItem&)>& visit);
  void UpdateHideFarEnemy();
  void ResetShortCombo() { shortCombo = 0; }
  void ResetDiaCombo() { diaCombo = 0; }
  void OnChangeFPS(float fps);
  Engine::Routine Co_FrameHelperClear();
  void UpdateAllAnimSpeed(float timeScale);

  void SetCameraTargetY_Endgame();
  void SetCameraTargetZ();
  void ApplyCameraTarget();
  void SetCameraRigHeight(float y);
  Engine::Routine CamContainer_MoveToCenterWhile1Sec();

  void AdoptWaveLooks();
  void ResetMaterials();
  void ChangeWorld(bool goGate, bool isHardMode);
  void SetFogColors(Engine::Color distance, Engine::Color height);
  static void SetGradientColor(Engine::Gradient& gradient, Engine::Color destColor);
  /// `BlendOver` with its clock in a member, so that a second start also rewinds a blend that is under way.
  Engine::Routine Co_Convert(float* timer, float duration, std::function<void(float)> show);
  Engine::Routine CO_ChangeSkyFogColor(Engine::Color OriginA_, Engine::Color OriginB_, Engine::Color DestA_,
                                       Engine::Color DestB_);
  Engine::Routine CO_ChangeSkyBoxColor(bool goGate);
  Engine::Routine CO_ChangeGroundFogColor(bool goGate);
  Engine::Routine CO_ShowHideBuildings(bool goGate);
  Engine::Routine Co_FadeOutFog();
  void CreateEffectPools();
  Engine::Routine Co_PreLoadFx();
  void ColorChangeEffect();

  static constexpr int comboPitchRotationCount = 10;
  static constexpr int comboPitchRotationCount_Dia = 5;
  static constexpr float Cam_MoveRatePerPlayerMovement = 0.4f;

  static inline Engine::Ref<BattleManager> _shared;
  static inline Engine::Ref<Engine::Object> objectPoolLayer_DontDestroy;
  static inline int _dieCountInThisStage = 0;
  static inline bool _isPreLoadedFxs = false;

  Engine::Ref<LobbyUIMain> _uiMain;
  Engine::Ref<Quorbit::BossRaidUIMain> _bossRaidUiMain;
  Engine::Ref<ShadowRewardSkinRoot> _shadowRewardSkinRoot;
  Engine::Ref<Engine::Object> objectPoolLayer;
  std::vector<Engine::Ref<Engine::Object>> confetties;

  bool _isFallDead = false;
  bool _isStartBoostButtonShowed = false;
  struct {
    bool isWait = false;     // The offer is open.
    bool lockedBtn = false;  // Presses on it are ignored.
  } _boostOffer;
  Engine::RoutineHandle _coUpdateStartBoostDuration;
  float _playerSpeedOverride = 0;

  std::vector<Engine::Ref<Enemy>> _enemies;
  std::vector<Engine::Ref<BattleItem>> _items;
  int combo = 0, shortCombo = 0, diaCombo = 0;
  GameTimer shortComboTimer, diaComboTimer;
  bool _useCheckFancy = false;

  Engine::Ref<Engine::Object> cameraContainer;
  Engine::Ref<Engine::Object> camShaker;
  Engine::Ref<Engine::Object> endgame_CamFollowY_PlayerPivot;
  Engine::Vec3 Cam_Target{0};
  float cameraPosY_Velocity = 0;
  bool cameraPosY_isInit = false;

  Engine::Ref<Engine::Fog> fogFX_Camera;
  std::shared_ptr<Engine::Material> ref_skyBoxMat_Origin, ref_skyBoxMat_Gate;
  std::shared_ptr<Engine::Material> fogMat_Ground, ref_groundMat_Origin, ref_groundMat_Gate;
  std::shared_ptr<Engine::Material> _cheatBlackSkybox, _cheatGreenSkybox;
  Engine::Ref<Engine::Object> building_Origin, building_Gate;
  // A is the distance fog, B the height fog. The wave brings its own.
  Engine::Color Color_CamFog_Origin_A = Engine::Color::FromRgb(0x88E5FF);
  Engine::Color Color_CamFog_Origin_B = Engine::Color::FromRgb(0xA7C2DB);
  Engine::Color Color_CamFog_GateWorld_A = Engine::Color::FromRgb(0xFF0000);
  Engine::Color Color_CamFog_GateWorld_B = Engine::Color::FromRgb(0xA490C8);
  float convertDuration = 0.1f;
  float SkyColorTimer = 0, SkyBoxColorTimer = 0, GroundColorTimer = 0, showBuildngTimer = 0;
  bool _cheatIsBackgroundColorSolid = false;
};

/// The hub, for code that only ever runs in the game scene.
BattleManager& Battle();
/// Plays one of the game's effects.
void PlaySfx(const BattleManager::SoundClip& clip, float volume = 1, float pitch = 1);

}  // namespace Quorbit
