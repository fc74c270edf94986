/*
 * Chains two background loads through completion callbacks: the empty scene first, then a release
 * of unused assets, then the scene asked for.
 */
#include "foundation/util/tessel/SceneReload.h"

#include "engine/core/Time.h"
#include "engine/resources/Resources.h"

using namespace Engine;

namespace Quorbit::tesselExtension {
namespace {

void LoadSceneNext(const std::string& name) {
  const auto load = Scenes::LoadInBackground(name);
  if (!load) return;
  // Time stops only once the load has started; a load that failed to start would never restart it.
  Time::SetScale(0);
  load->completed.Listen([] { Time::SetScale(1); });
}

}  // namespace

std::shared_ptr<SceneLoad> LoadSceneAsync(std::string name) {
  if (name.empty()) return nullptr;
  auto load = Scenes::LoadInBackground("EmptyScene");
  if (!load) return nullptr;
  load->completed.Listen([name = std::move(name)] {
    Resources::ReleaseUnusedAssets();
    LoadSceneNext(name);
  });
  return load;
}

}  // namespace Quorbit::tesselExtension
