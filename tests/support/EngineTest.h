#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"

/// The real engine without a window, on the shipped content. An error line that the test does not take fails it.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  /// Builds a template from YAML and puts a copy in the scene.
  Engine::Object& Spawn(const std::string& yaml);
  void RunFrames(int count = 1);
  void RunSeconds(float seconds);
  /// The error lines since the last call.
  std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

  float framesPerSecond = 60;

 private:
  std::vector<std::string> _errors;
  Engine::ListenerId _logListener;
  int _spawnCount = 0;
};
