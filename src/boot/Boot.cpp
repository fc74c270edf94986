/*
 * Brings the game up on a host. Registration comes first, then the content is opened, and only
 * then is a scene chosen, since both the settings' scene list and the existence check come after
 * the content is open.
 */
#include "boot/Boot.h"

#include "app/Register.h"
#include "arcadeidle/Register.h"
#include "battle/Register.h"
#include "bossraid/Register.h"
#include "engine/core/Node.h"
#include "engine/host/Frame.h"
#include "engine/host/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Scenes.h"
#include "foundation/Register.h"
#include "lobby/Register.h"
#include "rewards/Register.h"
#include "sdk/Register.h"
#include "shop/Register.h"

using namespace Engine;

namespace Quorbit {

void RegisterGame() {
  RegisterEngine();
  Sdk::RegisterSdk();
  Korvel::RegisterFoundation();
  RegisterApp();
  RegisterBattle();
  RegisterLobby();
  RegisterShop();
  RegisterRewards();
  RegisterBossRaid();
  RegisterArcadeIdle();
}

void Boot(Platform& host) {
  RegisterGame();
  host.OpenContent();

  const std::string& requested = host.Options().scene;
  // Without a requested scene, the first entry of the settings' scene list is used. Either name
  // has to pass the check below.
  const std::string scene = requested.empty() ? Resources::Settings()["scenes"][0].ToText() : requested;
  if (!Scenes::Exists(scene)) throw std::runtime_error(fmt::format("the content has no scene '{}'", scene));
  Scenes::Load(scene);
  Scenes::RunLoads();
}

}  // namespace Quorbit
