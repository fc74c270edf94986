/*
 * Runs the engine on a headless host inside the test process and moves it on frame by frame. The
 * constructor registers the component types, then `Restart` opens the content on the test's data
 * folder. Input helpers feed their events first and step a frame after, so a test can look at the
 * effect as soon as they return.
 */
#include "support/EngineTest.h"

#include "app/Register.h"
#include "engine/core/Time.h"
#include "engine/host/Frame.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Files.h"
#include "foundation/Register.h"
#include "sdk/Register.h"

using namespace Engine;

EngineTest::EngineTest() {
  RegisterEngine();
  // The shipped templates, the UI kit among them, name components of these floors.
  Sdk::RegisterSdk();
  Korvel::RegisterFoundation();
  Quorbit::RegisterApp();
  Restart();
}

EngineTest::~EngineTest() {
  // Members go in reverse order, so without this `_errors` would stop listening before the host
  // quits, and errors logged on the way out would be missed.
  host.reset();
  Log::SetFilter(Log::Level::Info);
  Time::SetScale(1);
}

void EngineTest::Restart(HeadlessOptions options) {
  options.dataFolder = dataFolder.Path();
  // `emplace` destroys a running host before it builds the next, so two never overlap.
  host.emplace(options).OpenContent();
}

Object& EngineTest::Spawn(const std::string& yaml) {
  // The counter gives each fixture its own path: Fixture1, Fixture2 and so on.
  const std::string path = fmt::format("Fixture{}", ++_spawnCount);
  Resources::Define(path, yaml);
  const Object* fixture = Resources::Template(path);
  return fixture ? fixture->Instantiate() : Object::Create(path);
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    host->Step(1.0 / framesPerSecond);
    Files::Settle();  // The test's clock outruns the disk.
  }
}

// At 60 frames per second, 0.5 seconds makes 30 frames.
void EngineTest::RunSeconds(float seconds) { RunFrames(RoundToInt(seconds * framesPerSecond)); }

void EngineTest::Press(Vec2 position) {
  Input::FeedPointerButton(position, true);
  RunFrames();
}

void EngineTest::Move(Vec2 position) {
  Input::FeedPointerMove(position);
  RunFrames();
}

void EngineTest::Release() {
  Input::FeedPointerButton(Input::PointerPosition(), false);
  RunFrames();
}

void EngineTest::Tap(Vec2 position) {
  Press(position);
  Release();
}

void EngineTest::PressKey(Key key) {
  // Down and up reach the same frame, unlike `Tap`, which takes two.
  Input::FeedKey(key, true);
  Input::FeedKey(key, false);
  RunFrames();
}

void EngineTest::Type(std::string_view text) {
  Input::FeedText(text);
  RunFrames();
}
