#include "playtest/Autoplay.h"

#include "playtest/Driver.h"

namespace Playtest {

Engine::Node Autoplay(Driver&, const AutoplayPlan&) { throw Failure("the autoplayer is not written yet"); }

}  // namespace Playtest
