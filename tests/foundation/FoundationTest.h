#pragma once

#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/resources/Registry.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Scenes.h"
#include "foundation/Register.h"
#include "support/EngineTest.h"

/// The engine with the foundation's components.
class FoundationTest : public EngineTest {
 protected:
  FoundationTest() { Korvel::RegisterFoundation(); }

  /// Expects exactly one error line since the last look, which holds `part`.
  void ExpectError(const std::string& part) {
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(part)));
  }
};

/// Matches a vector within a hundredth of a unit.
inline auto IsAt(float x, float y, float z) {
  return testing::ResultOf([=](Engine::Vec3 actual) { return glm::distance(actual, {x, y, z}); }, testing::Lt(0.01f));
}
