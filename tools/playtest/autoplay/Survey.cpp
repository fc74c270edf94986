/*
 * Turns the colliders ahead into sightings that a route can weigh. Look gathers them and derives
 * each velocity from the place stored at the previous look; Add predicts where the thing will be
 * when the hero arrives, and Judge sets its worth, passing enemies on to JudgeEnemy. Hammers go
 * their own way, since they swing instead of drifting. The returned list is reused, so it holds
 * only until the next look.
 */
#include "playtest/autoplay/Survey.h"

#include <algorithm>
#include <array>

#include "battle/flow/BattleManager.h"
#include "battle/objects/BattleItem.h"
#include "battle/objects/JumpPads.h"
#include "battle/objects/Pickups.h"
#include "battle/objects/Portals.h"
#include "battle/objects/TrackZones.h"
#include "battle/player/Player.h"
#include "battle/units/Enemy.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Spline.h"

using namespace Engine;
using namespace Quorbit;

namespace Playtest {
namespace {

constexpr float COIN = 0.2f, RARE_PICKUP = 15, PAD = 6, SKILL_PAD = 20, PORTAL = 60, WAY_OUT = 500;
constexpr float PUSHED = -25, HURT = -30, DEADLY = -400;

// A floor for the hero's speed, which also keeps the division in SecondsToMeet away from zero.
constexpr float SLOWEST_RUN = 15;
/// A sliding enemy turns round, so its course is trusted for only this many seconds.
constexpr float SLIDE_FORESIGHT = 0.3f;
// In seconds, to either side of the predicted meeting.
constexpr float TIMING_ERROR = 0.07f;
constexpr float ROLL_DOWN_LENGTH = 16;

Vec3 HeroPosition() { return Battle().player->Owner().Position(); }

float SecondsToMeet(float z, float speed) {
  // Only speed towards the hero counts. At 20 against an enemy's -5 the two close at 25, so 40
  // units take 1.6 seconds; a thing that moves away is treated as standing still.
  const float closing = std::max(Battle().player->moveSpeed, SLOWEST_RUN) - std::min(speed, 0.0f);
  return std::max(z - HeroPosition().z, 0.0f) / closing;
}

float EndOfWall(float z) {
  std::optional<float> nearest;
  for (const auto* exit : FindAllActive<AI_Track_WallRideExiter>()) {
    const Vec3 place = exit->Owner().Position();
    const bool isAhead = place.z > z && std::abs(place.x - Battle().player->DimensionPivotPosX()) < Survey::RANGE;
    if (isAhead) nearest = std::min(place.z, nearest.value_or(place.z));
  }
  // With no exit ahead this gives z itself, so ThrowOf is left with only the roll-down length.
  return nearest.value_or(z);
}

/// How far a pad carries the character, as a player comes to know it.
float ThrowOf(const Object& pad) {
  if (pad.Get<AI_JumpPad>()) return 30;
  if (pad.Get<AI_JumpPad_Ilsum>()) return 21;
  if (pad.Get<AI_JumpPad_FinishLine>()) return 50;
  if (pad.Get<AI_JumpPad_Axe>()) return 17;
  if (pad.Get<AI_JumpPad_RopeSwing>()) return 104;
  if (const auto* dash = pad.Get<AI_DashPad>()) return dash->DashAmount();
  return EndOfWall(pad.Position().z) + ROLL_DOWN_LENGTH - pad.Position().z;
}

void JudgeEnemy(const Enemy& enemy, Sighting& sighting) {
  const Object& object = enemy.Owner();
  // Pads and portals can be enemies as well, so they are sorted out before the levels are
  // compared.
  if (object.Get<PadAI>()) {
    sighting.worth = object.Get<AI_JumpPad_Ilsum>() || object.Get<AI_JumpPad_Axe>() ? SKILL_PAD : PAD;
    // The throw is measured from the near edge of the pad, where the hero first touches it.
    sighting.landingZ = sighting.center.z - sighting.reach.z + ThrowOf(object);
  } else if (object.Get<AI_Portal_Out>() || object.Get<AI_Portal_Boss>()) {
    sighting.worth = WAY_OUT;
  } else if (const auto* portal = object.Get<PortalAI>()) {
    // A portal that is still too high gets 0 and no needed level, so Add drops it.
    sighting.worth = portal->IsLevelEnough() ? PORTAL : 0;
  } else if (!enemy.isPlayerCanAttackThis && enemy.isAlwaysPlayerDefeatThis) {
    sighting.worth = HURT;
  } else {
    // The needed level is set even if a win brings nothing, because a weaker hero still has to
    // avoid this enemy.
    sighting.levelNeeded = enemy.LevelToBeat();
    if (enemy.isPlayerCanAttackThis && enemy.isCanGetExp) {
      sighting.levelsWon = enemy.KillPoint();
    }
    sighting.worth = static_cast<float>(sighting.levelsWon);
  }
}

void Judge(const Object& object, Sighting& sighting) {
  if (const auto* enemy = object.Get<Enemy>()) {
    JudgeEnemy(*enemy, sighting);
  } else if (object.Get<BattleItem>()) {
    sighting.worth = object.Get<ItemAI_Diamond>() ? COIN : RARE_PICKUP;
  } else if (const auto* rail = object.Get<AI_Track_GrindRail>(); rail && rail->Rail()) {
    sighting.worth = PAD;
    // The move ends 13 units past the end of the rail.
    sighting.landingZ = rail->Rail()->PointAt(1).z + ROLL_DOWN_LENGTH - 3;
  } else if (object.Get<AI_Track_ForceKillZone>()) {
    sighting.worth = DEADLY;
  } else if (object.GetLayer() == Layer::Named("Pusher")) {
    sighting.worth = PUSHED;
  }
}

Sighting HammerAfter(float seconds, const AI_Hammer& hammer, Shape head) {
  // The collider already stands at the current angle, so it turns only by the difference: from 10
  // degrees now to 30 then, it is swung by 20 about the pivot.
  const Quat swing = Euler(0, 0, hammer.CalculateAngle(hammer.Age() + seconds) - hammer.CalculateAngle(hammer.Age()));
  const Vec3 pivot = hammer.Owner().Position();
  head.center = pivot + swing * (head.center - pivot);
  head.rotation = swing * head.rotation;
  return {.center = head.center, .reach = head.Reach(), .worth = DEADLY};
}

}  // namespace

const std::vector<Sighting>& Survey::Look(float seconds) {
  static const LayerMask layers = LayerMask::Named("Enemy") | LayerMask::Named("Item") | LayerMask::Named("Track") |
                                  LayerMask::Named("Wall") | LayerMask::Named("Pusher");
  // The box is centered half the range ahead. For a hero at z = 100 it spans z = 99 to 221, and 18
  // units to each side of the middle.
  const Vec3 middle{Battle().player->DimensionPivotPosX(), HeroPosition().y, HeroPosition().z + RANGE / 2};
  std::array<Collider*, 1024> room;
  _sightings.clear();
  // Moving the old places out leaves a map with only what this look finds, so colliders that are
  // gone are not kept.
  const auto lastPlaces = std::exchange(_lastPlaces, {});
  for (const Collider* collider : Physics::OverlapBox(middle, {2 * HALF_WIDTH, 25, RANGE / 2 + 1}, layers, room)) {
    const Vec3 place = _lastPlaces[collider] = collider->Owner().Position();
    const auto last = lastPlaces.find(collider);
    // A collider seen for the first time, or a look with no time passed, gets no velocity.
    Add(*collider, last != lastPlaces.end() && seconds > 0 ? (place - last->second) / seconds : Vec3(0));
  }
  return _sightings;
}

void Survey::Add(const Collider& collider, Vec3 velocity) {
  const Shape shape = collider.WorldShape();
  const float seconds = SecondsToMeet(shape.center.z, velocity.z);
  if (const auto* hammer = collider.Owner().Get<AI_Hammer>()) {
    // Three boxes, for meeting the hammer a little early, on time and a little late, so that a
    // small error in timing does not hide it.
    for (const float error : {-TIMING_ERROR, 0.0f, TIMING_ERROR}) {
      _sightings.push_back(HammerAfter(std::max(seconds + error, 0.0f), *hammer, shape));
    }
    return;
  }
  // At 4 units a second sideways and 2 seconds to the meeting, only 1.2 units are added, not 8.
  // Movement along the track counts in full, and vertical movement not at all.
  const Vec3 drift{velocity.x * std::min(seconds, SLIDE_FORESIGHT), 0, velocity.z * seconds};
  Sighting sighting{.center = shape.center + drift, .reach = shape.Reach()};
  Judge(collider.Owner(), sighting);
  if (sighting.worth < 0 || sighting.levelNeeded > Battle().player->level) {
    // Dangers grow by what they cover within the timing error, 0.7 units at a speed of 10. Prizes
    // keep their size, so the route must really hit them.
    sighting.reach += glm::abs(velocity) * TIMING_ERROR;
  }
  // Drops what can neither help nor hurt. An enemy worth 0 stays if it needs more than level 1.
  if (sighting.worth != 0 || sighting.levelNeeded > 1) _sightings.push_back(sighting);
}

}  // namespace Playtest
