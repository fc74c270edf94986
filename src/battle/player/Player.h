#pragma once

#include "battle/Facades.h"
#include "battle/flow/GameTimer.h"
#include "battle/player/PlayerMovement.h"
#include "battle/units/Unit.h"
#include "engine/core/Curve.h"
#include "foundation/util/Replay.h"
#include "foundation/util/SimpleMouseInput.h"

namespace Quorbit {

namespace Common {
class CharacterSkin;
class CharacterWeapon;
}  // namespace Common
class Enemy;
class UI_PlayerAddLevelText;

/// Who moves the character: the run, the drag, or the routine of a special move.
enum class E_PlayerPhase {
  NONE,
  READY_TO_RUN,
  RUNNING,
  FALLING,
  DASHING,
  JUMPPING,
  JUMPPING_ILSUM,
  WALL_RIDING_R_ENTER,
  WALL_RIDING_R_ING,
  WALL_RIDING_R_EXIT,
  WALL_RIDING_L_ENTER,
  WALL_RIDING_L_ING,
  WALL_RIDING_L_EXIT,
  GRINDRAIL,
  GRINDRAIL_EXIT,
  ROPESWING,
  VICTORY,
  DEAD,
  IDLE_ENTER,
  HAMMER_HIT_L,
  HAMMER_HIT_R,
};

enum class E_DieType { NONE, DIE_ENDLEVEL, DIE_FALL };

/// The character. It runs along +z by itself, is steered by a drag, and grows by beating what is no stronger than it
/// is. `BattleManager` drives its frame; track objects start its special moves.
class Player final : public Unit {
 public:
  static void Describe(Engine::Fields<Player>& field);

  // Running and steering: Player.cpp.

  E_PlayerPhase Phase() const { return _phase; }
  /// Whether the drag steers and the solver moves it.
  bool IsDraggablePhase() const;
  bool IsGrounded() const { return _isGrounded; }
  bool IsJumping() const { return isJumping; }
  /// In a jump, or on a wall, rail or rope.
  bool IsOffTheTrack() const;
  /// Ignored from its death until the run is started again, so a move that outlives it changes nothing.
  void SwitchPhase(E_PlayerPhase phase);
  void StartRun();
  // A frame, in this order.
  void PhaseUpdate();
  void UpdateDragMove();
  void ApplyMovement();
  /// The end of every move: it lands at once, or falls at this speed.
  void ResumeFall(float ySpeed);
  /// Cuts off a jump or a dash and restores the run pose.
  void ResetJump();
  /// The next drag step starts afresh from where finger and character then are.
  void ResetDragStartPos() { isResettingDragStartPos = true; }
  void DragToXPosition(float xPosition) { _targetPosition.x = xPosition; }
  /// Puts it somewhere without touching anything on the way.
  void TeleportTo(Engine::Vec3 position);
  void MoveX(float rate);
  void MoveZ(float rate);
  void AddX(float amount);
  void SetZ(float z);
  // The fall zones' edges report here, though only the zone below them matters.
  void StartFall() {}
  void EndFall() {}
  void ResetPhysicsAndPlace(Engine::Vec3) {}

  // Special moves: Player_Moves.cpp.

  bool Jump();
  bool Jump_Ilsum();
  bool Jump_FinishLine();
  bool Jump_FallRecovery();
  void Dash(float dashAmount, bool isWaterDash);
  void EnterWallRideMode(E_DIR dir);
  void ExitWallRideMode();
  void EnterGrindRailMode(Engine::Spline* spline);
  void EnterRopeSwing();
  /// Flung off the track to the side of the direction's sign.
  void HammerHit(int direction);
  void StartAxeAnim();
  /// False when it is there already.
  bool EnterAnotherDimension(bool isHardMode);
  bool OutAnotherDimension(float worldPosZ);
  bool IsAnotherDimension() const { return _isAnotherDimension; }
  /// The middle of the track in the world that it is in.
  float DimensionPivotPosX() const { return _dimensionPivotPosX; }

  // The end of a stage and the raid fight: Player_Finale.cpp.

  void MoveToCenterWhile1Sec();
  void MoveToDest(Engine::Vec3 destination, float duration);
  void EnterIdle();
  void Victory();
  void BossBattle_Ready();
  void BossBattle_ReachToBoss(Engine::Vec3 destination, float durationTime);
  void BossBattle_FinishSelect();
  void BossBattle_Finish();
  void BossRaid_DoBasicAttack();
  void ShowYellowTrail();
  void HideYellowTrail() { Show(_yellowTrail, false); }
  ArcadeIdle::StackPlace* StackPlace() const;

  // Fights and death: Player_Combat.cpp.

  void CollisionEnemyProc(Enemy* enemy);
  void DoBasicAttack(Enemy& target);
  /// Kills the target whatever its level.
  void DoBasicDamage(Enemy& target);
  void PlayHitSfx(bool forceCombo);
  bool IsRightAtk() const { return isRightAtk; }
  int HitDamage(int damage) override;
  void Invincible(float time) { invincibleTimer.StartTimer(time); }
  void PushBack();
  using Unit::Die;
  bool Die() override;
  void Die_Fall();
  void ReviveAt(Engine::Vec3 destination);

  // Level, tiers and the label over its head: Player_Growth.cpp.

  void SetLevel(int value) override;
  void LevelUp(int levelDelta) override;
  void ShowLevelUpEffect(int levelDelta);
  void ShowLevelDownEffect(int levelDelta);
  int TranscendLevel() const { return transcendLevel; }
  /// The tier that its level is worth.
  int EarnedTier() const;
  void Transcend(int destTranscendLevel, bool isPlayChangeAnim);
  void SetTranscendBodyScale(int transLevelIndex);
  bool IsAlwaysMaxTranscended() const { return _isAlwaysMaxTranscended; }
  void SetIsAlwaysMaxTranscended(bool isAlwaysMax);
  bool IsStartBoostMode() const { return _startBoostMode; }
  void SetIsStartBoostMode(bool isOn);
  bool VisibleCanvas() const { return playerCanvas->IsActiveSelf(); }
  void SetVisibleCanvas(bool isVisible) { playerCanvas->SetActive(isVisible); }
  void HideLevelUI();
  void ShowLevelUI();
  void FloatCanvas();
  void GetDia(bool isSound);
  void ShowGetBossTicketUI() { Replay(_GetBossTicketTextUI); }
  void ShowGetGoldenKeyUI() { Replay(_GetGoldenKeyTextUI); }

  // Looks and skills: Player_Looks.cpp, Player_Skills.cpp.

  /// Puts on the saved skin and weapons; a skin that is worn stays unless forced.
  bool TryCreateSkin(bool forced);
  bool RefreshWeapon();
  void ClearWeapon();
  void HideWeapons();
  bool TryChangeSkinIngame(int skinId);
  bool TryChangeWeaponIngame(int weaponId);
  void ApplySkinColor();
  /// The material of the chosen body colour; null, with an error line, when there is none.
  static std::shared_ptr<Engine::Material> LoadSkinColor();
  Engine::Object* ModelRootBoneTransform() const;

  void DoSkill_Axe();
  void DoSkill_Ilsum();
  void DoSkill();
  void DoSkill_IceSpread();
  void DoSkill_Small();
  void DoSkill_Strong();
  void DoPsvSkill();

 private:
  struct JumpShape;

  static constexpr Engine::Vec3 BOX{1};
  static constexpr float SLOPE = 0.5f;
  static constexpr float _gravity = -56;

  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void OnContactBegin(const Engine::Contact& contact) override;

  Engine::Vec3 Position() const { return Owner().Position(); }
  void Advance(Engine::Vec3 step);
  void onMouseDown_DragPlayer(Engine::Vec3 pointer);
  void onMouseMove_DragPlayer(Engine::Vec3 pointer);
  void onMouseUp_DragPlayer(Engine::Vec3 pointer);
  void DraggingPlayerProc(Engine::Vec3 pointer);
  void RebaseDrag(Engine::Vec3 pointer);
  void PlayAtSpeed(std::string_view state, float speed);
  void TurnSkin(Engine::Vec3 degrees);
  void SetLabelShift(float x);

  void SetHeightAndDepth(float y, float z);
  /// When its drop from that height has sunk it into a surface, it is put on top.
  bool LandsOnHigherGround(float lastY);
  void Land(float ySpeed);
  void ShowDashEffect();
  bool StartJump(E_PlayerPhase phase, Engine::Routine jump);
  Engine::Routine Co_JumpArc(JumpShape shape);
  Engine::Routine CO_Jumping();
  Engine::Routine CO_Jumping_Ilsum();
  Engine::Routine CO_Jumping_FinishLine();
  Engine::Routine CO_Jumping_FallRecovery();
  Engine::Routine Dash_Proc(float dashAmount, bool isWaterDash);
  Engine::Routine Co_RollDown(float duration, float endY, float distance, bool startsAtOnce = false);
  Engine::Routine EnterWallRideMode_Proc(E_DIR dir);
  Engine::Routine ExitWallRideMode_Proc();
  Engine::Routine Co_EnterGrindRailMode(Engine::Ref<Engine::Spline> spline);
  Engine::Routine Co_ExitGrindRailMode();
  Engine::Routine Co_RopeSwingEnter();
  Engine::Routine Co_RopeSwing();
  Engine::Routine Co_ExitRopeSwing();
  Engine::Routine Co_HammerHit(int direction);

  Engine::Routine MoveToCenterWhile1SecProc();
  Engine::Routine CO_MoveToDest(Engine::Vec3 destPos, float duration);
  Engine::Routine CO_BossBattle_ReachToBoss(Engine::Vec3 destPos, float durationTime);

  void CollisionProc(const Engine::Object& other);
  bool Beats(const Enemy& enemy) const;
  void PlaySwing();
  void PlayAttackOn(const Enemy& target);
  void Flinch();
  void CreateAtkFX();
  void DieProc(E_DieType dieType);
  void ShowDeathHitEffect();
  void RebuildLooks();
  Engine::Routine CO_WaitAndFallDeadProc(float waitTime);
  Engine::Routine SlowMotionAWhile(float timeScale, float duration);

  void SetLevelUI(int value);
  void UpdateLevelUI();
  void PlayGetDiaSound();

  static int SavedSkinId();
  bool TryCreateSkin_(int skinId, bool forced);
  bool TryCreateWeapon_(int weaponId);
  Engine::Object* LaunchSkill(const std::string& effect, float lifeTime, float speed, Engine::Vec3 position,
                              float scale = 1);

  // Parts of the character in the scene.
  Engine::Ref<Engine::Object> playerCanvas;  // The panel over its head.
  Engine::Ref<Engine::Text> levelText;
  Engine::Ref<Engine::Animator> lvupTextBoingAnim;
  Engine::Ref<Engine::Object> deadLevelIcon, _GetBossTicketTextUI, _GetGoldenKeyTextUI;
  Engine::Ref<UI_PlayerAddLevelText> addLevelText, minusLevelText;
  Engine::Ref<Engine::Object> FX_Anchor, jumpFX, dashFX, waterDashFX, skillActivatedFX, _skillActivatedFX_AxeThrow;
  Engine::Ref<Engine::Object> _grindFX, _yellowTrail, _shadow, _startBoostTrail, _rope;
  Engine::Ref<ArcadeIdle::StackPlace> _stackPlace;
  std::vector<std::string> basicSlashFxs, basicHitFxs, finalMovementFXs;  // The first of each is used.
  Engine::Curve _swingCurve;  // From the seconds on the rope to the share of the swing.

  E_PlayerPhase _phase = E_PlayerPhase::READY_TO_RUN;
  PlayerMovement _movement{SLOPE, SLOPE};
  Engine::Vec3 _targetPosition{0};  // Where the solver takes it this frame.
  float _ySpeed = 0;
  bool _isGrounded = true;
  bool _isAnotherDimension = false;
  float _dimensionPivotPosX = 0;

  Korvel::Util::SimpleMouseInput playerDragMoveManager;
  bool isDragging = false;
  bool isResettingDragStartPos = false;
  float dragStartPosX_Mouse = 0;  // pixels
  float dragStartPosX_Player = 0;

  Engine::RoutineHandle curJumpCoroutine, dashCo, _co_dashAtkMove;
  bool isJumping = false;
  bool isMovingToCenter = false;
  float jumpTimer = 0;
  Engine::Ref<Engine::Spline> _curSplineObj;
  float _curGrindRailDistance = 0;
  int grindPhase = 0;
  float _ropeswingEnterBaseHeight = 0;

  GameTimer invincibleTimer, psvSkillTimer, sfxRestTimer, sfxRestTimer_Dia;
  bool isRightAtk = false;
  bool _startBoostMode = false;
  bool _isAlwaysMaxTranscended = false;
  int transcendLevel = 0;
  float _modelScale = 1;
  float levelFollow_ForUI = 1;

  Engine::Ref<Common::CharacterSkin> _skin;
  Engine::Ref<Common::CharacterWeapon> _weaponL, _weaponR;
};

}  // namespace Quorbit
