/*
 * Enters the battle's classes into the engine's registry, from the managers and stage data to the
 * player, enemies, obstacles, track parts and pickups. Register takes several types at once, so
 * each call gathers one family. A new class of this kind needs its header above and its name in
 * one of the lists.
 */
#include "battle/Register.h"

#include "battle/flow/BattleManager.h"
#include "battle/flow/PlayerDataManager.h"
#include "battle/flow/TimeManager.h"
#include "battle/objects/BattleTrack.h"
#include "battle/objects/EnemyBehaviours.h"
#include "battle/objects/FinishLines.h"
#include "battle/objects/JumpPads.h"
#include "battle/objects/Motions.h"
#include "battle/objects/Pickups.h"
#include "battle/objects/Portals.h"
#include "battle/objects/TrackZones.h"
#include "battle/objects/Walls.h"
#include "battle/player/AfterImageFx.h"
#include "battle/player/CharacterLooks.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerSkillObject.h"
#include "battle/player/Player_AnimEventCatcher.h"
#include "battle/stage/BattleBossSkin.h"
#include "battle/stage/Duplicators.h"
#include "battle/stage/EndGame_PointBar.h"
#include "battle/stage/PlaneEnemy.h"
#include "battle/stage/StageConfig.h"
#include "battle/stage/WaveInfo.h"
#include "battle/ui/BattleUIManager.h"
#include "battle/ui/BonusWaveView.h"
#include "battle/ui/UI_PlayerAddLevelText.h"
#include "battle/units/BossEnemy.h"
#include "battle/units/EnemyAddOns.h"
#include "engine/resources/Registry.h"

using Engine::Register;

namespace Quorbit {

void RegisterBattle() {
  using namespace Common;
  using namespace Ingame::PlaneEnemy;

  Register<BattleManager, PlayerDataManager, TimeManager, BattleUIManager, BonusWaveView, UI_PlayerAddLevelText>();

  Register<SO_StageConfigData, SO_WaveBGPreset, WaveInfo, WaveParts, RespawnPoint, EnemyDuplicator, ItemDuplicator,
           EndGame_PointBar, EndGame_PointBarGenerator, BattleBossSkin, BattleBossSpawnManager, PlaneEnemyManager,
           PlaneEnemyModel, PlaneEnemyRenderer>();

  // The player's bullets are listed here with the player, and not with the enemies' attacks
  // further down.
  Register<Player, Player_AnimEventCatcher, PlayerSkillObject, BulletAI_IceAxe, BulletAI_Ilsum, CharacterSkin,
           CharacterSkinPiece, CharacterWeapon, CharacterColorSettings, AfterImageFx>();

  Register<Enemy, BossEnemy, EnemyInitializer, EnemyAddOn_ShowLevel, EnemyAddOn_ShowLevelBox, EnemyAddOn_ShowStrongFX,
           EnemyGiveDiaWhenDie>();

  Register<AI_Boss, AI_Elite, AI_Elite_Throw, AI_FireBullet, AI_FlamePillar, AI_Spike, AI_Wall, Wall_Breakable,
           Wall_Fragments>();
  // Each kind of jump pad has an entry of its own beside AI_JumpPad. The ones for the finish line
  // and the wall ride belong here too, and not with the finish lines or the track.
  Register<AI_JumpPad, AI_JumpPad_Axe, AI_JumpPad_FinishLine, AI_JumpPad_Ilsum, AI_JumpPad_RopeSwing,
           AI_JumpPad_WallRide, AI_DashPad>();
  // The portals and finish lines follow the same pattern, the general class first and then its
  // special kinds.
  Register<AI_Portal, AI_Portal_Boss, AI_Portal_Good, AI_Portal_Out>();
  Register<AI_FinishLine, AI_FinishLine_BossRaid, AI_FinishLine_FinalAttack, AI_FinishLine_Real>();
  // Hazards and zones that belong to the track are kept together with it, which is why the hammer
  // and the fall zones are found here.
  Register<BattleTrack, BattleTrackMaker, AI_Hammer, AI_Track_FallDie, AI_Track_FallZoneExiter,
           AI_Track_FallZoneStarter, AI_Track_ForceKillZone, AI_Track_GrindRail, AI_Track_WallRideExiter>();
  Register<BattleItem, ItemAI_Diamond, ItemAI_GoldenKey, ItemAI_SkinTrial, ItemAI_Ticket>();
  Register<E_MovingObjectLine, BounceMotion, RotateOverTime, InvisibleMe, SplineRunner>();
}

}  // namespace Quorbit
