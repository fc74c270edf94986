#pragma once

#include "engine/core/Math.h"

namespace Playtest {

class Driver;

/// Puts a finger down and pulls the town's joystick: y is away from the camera, and a length of 1 is all the way.
void HoldJoystick(Driver& driver, Engine::Vec2 pull);

/// Walks the character round whatever is in the way to a spot in the town, and lets go. Fails when it cannot get there.
void WalkTo(Driver& driver, Engine::Vec3 goal);

}  // namespace Playtest
