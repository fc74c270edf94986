/*
 * Searches the wave prefabs for places where a revived hero would fall again, and checks that
 * trial stages hold their pickup. Ground and fences are found by casting small boxes at live
 * colliders, hammers by listing active objects, so no second wave may be active during a check.
 * WorldsOf splits a wave into stretches. ExpectSoundRevives tests the respawn points themselves,
 * then walks each stretch in steps of 1 and asks where a fall at each open place would lead.
 */
#include "battle/flow/BattleManager.h"
#include "battle/objects/FinishLines.h"
#include "battle/objects/Pickups.h"
#include "battle/objects/TrackZones.h"
#include "battle/stage/StageConfig.h"
#include "battle/stage/WaveInfo.h"
#include "battle/units/Enemy.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "rewards/TrialRewardManager.h"
#include "support/game/GameTest.h"

using namespace Engine;
using namespace Quorbit;

namespace {

using WavesTest = GameTest;

constexpr std::string_view WAVES = "Prefabs/EnemyWave/Wave_";
/// A revived hero runs straight for about a second before the finger has it again.
constexpr float STRAIGHT_RUN = 24;
/// A fall ends at least this far past the place where it began.
constexpr float SHORTEST_FALL = 5;

/// One world of a wave, between the places where the hero comes into it and leaves it.
struct World {
  float x, fromZ, toZ;
};

std::optional<float> GroundAt(float x, float z) {
  constexpr float SKY = 40;
  // The underside of the box starts at 39.7, so a hit after 39.7 means ground at height 0. No hit
  // within 80 means a gap.
  const auto hit = Physics::CastBox({x, SKY, z}, Vec3(0.3f), -UP, 2 * SKY, LayerMask::Named("Ground"));
  return hit ? std::optional(SKY - 0.3f - hit->distance) : std::nullopt;
}

bool IsFenced(float x, float z) {
  const auto ground = GroundAt(x, z);
  // Cast from 2 above the ground to the right, so a wall within about 5 counts as a fence. Where
  // there is no ground there is no fence either.
  return ground && Physics::CastBox({x, *ground + 2, z}, Vec3(0.3f), RIGHT, 5, LayerMask::Named("Ground"));
}

bool IsHammerNear(float x, float z) {
  return std::ranges::any_of(FindAllActive<AI_Hammer>(), [&](const AI_Hammer* hammer) {
    const Vec3 place = hammer->Owner().Position();
    return std::abs(place.x - x) < 10 && std::abs(place.z - z) < 2;
  });
}

/// Something that only a pad, or good timing, takes the hero past.
bool IsPeril(float x, float z) {
  // Three samples across the track make a gap on one side a peril even where the middle is solid.
  return !GroundAt(x - 3, z) || !GroundAt(x, z) || !GroundAt(x + 3, z) || IsHammerNear(x, z);
}

std::vector<World> WorldsOf(const WaveInfo& wave) {
  const auto zOf = [](const Component* part) { return part->Owner().Position().z; };
  const float finishZ = zOf(wave.Owner().GetInChildren<ConfettiLineAI>());
  if (const Enemy* portal = wave.portalObj_Boss()) {
    // The boss portal ends the main world; the rest of the way to the finish lies in the other
    // dimension.
    return {{0, 0, zOf(portal)}, {WaveInfo::anotherDimensionPosX_Good, zOf(portal), finishZ}};
  }
  // Without a boss portal the main world keeps its whole length, and each complete pair of portals
  // adds a side world at the x of its exit.
  std::vector<World> worlds{{0, 0, finishZ}};
  for (const auto& [in, out] :
       {std::pair(wave.portalObj(), wave.portalObjOut()), std::pair(wave.portalObj_Good(), wave.portalObjOut_Good())}) {
    if (in && out) worlds.push_back({out->Owner().Position().x, zOf(in), zOf(out)});
  }
  return worlds;
}

void ExpectSafeStart(Vec3 point) {
  // -99 stands for no ground, so a point over a gap fails here.
  EXPECT_NEAR(GroundAt(point.x, point.z).value_or(-99), point.y, 0.3f) << "the ground at z " << point.z;
  for (float z = point.z; z < point.z + STRAIGHT_RUN; ++z) {
    ASSERT_TRUE(GroundAt(point.x, z) && !IsHammerNear(point.x, z)) << "from z " << point.z << " it falls at " << z;
  }
}

/// A pad works once, so a revive must never lead back over a peril that the hero has come to.
void ExpectEveryFallLeadsOn(const WaveInfo& wave, const World& world) {
  float lastPerilZ = -1;
  for (float z = world.fromZ + 0.5f; z < world.toZ; ++z) {
    const bool isPeril = IsPeril(world.x, z);
    // Set before the checks below, so a fall into a gap at z 41.5 must lead to a point beyond
    // 41.5.
    if (isPeril) lastPerilZ = z;
    // With solid ground below and a fence beside it, this place needs no revive. Open ground does,
    // as the hero can go over the side.
    if (!isPeril && IsFenced(world.x, z)) continue;
    // The earliest end of the fall is asked for: one that begins at z 40.5 is looked up from 45.5.
    // The flag is true away from x 0, in the side worlds.
    const Vec3 point = wave.GetNextRespawnPoint({world.x, 0, z + SHORTEST_FALL}, world.x != 0);
    ASSERT_NEAR(point.x, world.x, 5) << "a fall at z " << z << " ends in another world";
    ASSERT_GT(point.z, lastPerilZ) << "a fall at x " << world.x << ", z " << z;
    ASSERT_LT(point.z, world.toZ) << "a fall at x " << world.x << ", z " << z;
  }
}

void ExpectSoundRevives(const WaveInfo& wave) {
  for (const auto* points : {&wave.respawnPoints, &wave.respawnPoints_Gate}) {
    EXPECT_TRUE(std::ranges::is_sorted(*points, {}, [](Vec3 point) { return point.z; }));
    for (const Vec3 point : *points) ExpectSafeStart(point);
  }
  for (const World& world : WorldsOf(wave)) ExpectEveryFallLeadsOn(wave, world);
}

/// Fills the three open stretches of the long raid with one part.
void LayRaidPart(const std::string& part, Object& wave) {
  for (const float z : {42.0f, 182.0f, 322.0f}) Resources::Template(part)->Instantiate(&wave).SetPosition(FORWARD * z);
}

TEST_F(WavesTest, NoReviveLeadsToAnotherFall) {
  Play([](Driver& game) {
    game.Until("loaded", "true");
    // The wave that the game has loaded would otherwise answer the casts with its own ground and
    // hammers.
    Battle().curWaveObj->Owner().SetActive(false);
    const auto check = [](const std::string& path, const std::string& raidPart) {
      SCOPED_TRACE(path + " " + raidPart);
      Object& wave = Resources::Template(path)->Instantiate();
      if (!raidPart.empty()) LayRaidPart(raidPart, wave);
      ExpectSoundRevives(*wave.Get<WaveInfo>());
      // Destroyed at once, because no frame passes between two checks and leftovers would mix with
      // the next wave.
      wave.DestroyNow();
    };
    const auto paths = Resources::List(WAVES);
    // An almost empty list would let the test pass with next to nothing checked.
    ASSERT_GT(paths.size(), 3u);
    for (const std::string& path : paths) {
      // The long raid is checked once for each part; any other wave gets a single empty name, and
      // so one pass without parts.
      const auto parts = path.ends_with("Boss_1") ? Resources::List("Prefabs/EnemyWave/WaveParts/WaveParts_")
                                                  : std::vector<std::string>{""};
      for (const std::string& part : parts) check(path, part);
    }
  });
}

TEST_F(WavesTest, EveryFormOfATrialStageHoldsThePickup) {
  Play([](Driver& game) {
    game.Until("loaded", "true");
    const int waveCount = Battle().data_StageConfig->totalWaveCount;
    for (int stage = 1; stage <= 3 * waveCount; ++stage) {
      // Stages repeat the waves: with 20 of them, stage 21 is Wave_1 again.
      const std::string path = fmt::format("{}{}", WAVES, (stage - 1) % waveCount + 1);
      ASSERT_TRUE(Resources::Exists(path)) << path;
      if (!TrialReward::TrialRewardManager::Instance().IsRewardStage(stage)) continue;
      // The trailing underscore keeps Wave_1 from also listing Wave_10. It leaves out the plain
      // form too, which is added next.
      std::vector<std::string> forms = Resources::List(path + "_");
      forms.push_back(path);
      for (const std::string& form : forms) {
        EXPECT_TRUE(Resources::Template(form)->GetInChildren<ItemAI_SkinTrial>(Object::Include::Inactive)) << form;
      }
    }
  });
}

}  // namespace
