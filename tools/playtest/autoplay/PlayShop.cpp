/*
 * In the Shop scene, buys while the buy button takes taps, then leaves.
 */
#include "engine/resources/Scenes.h"
#include "playtest/autoplay/Autoplayer.h"

namespace Playtest {

bool PlayShop(Autoplayer& player) {
  return Engine::Scenes::Current() == "Shop" && (player.TryTap("BTN_BuyRandom") || player.TryTap("BTN_Exit"));
}

}  // namespace Playtest
