#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/host/HeadlessHost.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "support/ErrorLines.h"
#include "support/TemporaryFolder.h"

/// The real engine on the headless host, with the shipped content and an empty data folder. An error line that the
/// test does not take fails it.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  /// Builds a template from YAML and puts a copy in the scene.
  Engine::Object& Spawn(const std::string& yaml);
  void RunFrames(int count = 1);
  void RunSeconds(float seconds);
  /// One frame of input each. Positions are as `Input` gives them: pixels from the bottom left of a 540×960 screen.
  void Press(Engine::Vec2 position);
  void Move(Engine::Vec2 position);
  void Release();
  void PressKey(Engine::Key key);
  void Type(std::string_view text);
  /// A press, and in the next frame a release.
  void Tap(Engine::Vec2 position);
  /// Quits, if the engine is running, and starts it again on the same data folder.
  void Restart(Engine::HeadlessOptions options = {});
  /// The error lines since the last call.
  std::vector<std::string> TakeErrors() { return _errors.Take(); }

  float framesPerSecond = 60;
  TemporaryFolder dataFolder;
  std::optional<Engine::HeadlessHost> host;

 private:
  ErrorLines _errors;
  int _spawnCount = 0;
};
