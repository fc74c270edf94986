/*
 * Turns short descriptions of a track into the text of the first wave and drives the hero along
 * it. Lay must run before PlayRun, since the wave is read during the launch.
 */
#include "RunTest.h"

#include "playtest/Autoplay.h"

using namespace Engine;

INSTANTIATE_TEST_SUITE_P(Fps, RunAtFrameRateTest, testing::Values(20, 60, 144), testing::PrintToStringParamName());

// Each child is one line of YAML in braces; a line break inside it would break the list.
void RunTest::Lay(const std::vector<std::string>& children, std::string_view waveInfo) {
  std::string wave = fmt::format("from: Prefabs/EnemyWave/Base\nWaveInfo: {{{}}}\nchildren:\n", waveInfo);
  for (const std::string& child : children) wave += fmt::format("  - {}\n", child);
  AddContent("Prefabs/EnemyWave/Wave_1.yaml", wave);
}

std::string RunTest::Road(float fromZ, float toZ, float x, float y) {
  return fmt::format("{{from: Prefabs/Track/Road, position: [{}, {}, {}], scale: [1, 1, {}]}}", x, y, fromZ,
                     toZ - fromZ);
}

// Without fields a comma is left before the closing brace, which YAML accepts.
std::string RunTest::Place(std::string_view prefab, float x, float z, std::string_view fields) {
  return fmt::format("{{from: Prefabs/{}, position: [{}, 0, {}], {}}}", prefab, x, z, fields);
}

void RunTest::PlayRun(const std::function<void(Driver&)>& script) {
  Play([&script](Driver& game) {
    Playtest::Autoplay(game, {.untilPhase = "RUNNING"});
    // A finger still down from the start would disturb the script's own first press.
    if (Input::PointerHeld()) game.Release();
    script(game);
  });
}

std::set<RunTest::PlayerPhase> RunTest::RunTo(Driver& game, float z) {
  std::set<PlayerPhase> phases;
  const bool hasArrived = game.WaitFor([&phases, z] {
    phases.insert(Hero().Phase());
    return HeroPosition().z >= z;
  });
  // Throwing ends the script, so later checks do not run on a hero in the wrong place.
  if (!hasArrived) throw Playtest::Failure(fmt::format("the hero did not reach {}: {}", z, game.State().ToJson()));
  return phases;
}

void RunTest::Drag(Driver& game, float units) {
  // 22.5 pixels, so 8 units are a drag of 180.
  constexpr float PIXELS_PER_UNIT = 540.0f / 24;
  const Vec2 start{270, 400};
  game.Press(start);
  game.Move(start + Vec2(units * PIXELS_PER_UNIT, 0));
  game.Release();
}
