/*
 * Loads a scene after ending the keeping of the active objects, the `App`'s among them, which is
 * then kept anew.
 */
#include "app/startup/SceneUtil.h"

#include "app/startup/App.h"
#include "engine/resources/Scenes.h"
#include "engine/scene/Object.h"

using namespace Engine;

namespace Korvel::Util::SceneUtil {
namespace {

void LoadAlone(auto scene) {
  CancelDontDestroyObject();
  Core::App::RegistDontDestroy();
  Scenes::Load(scene);
}

}  // namespace

void LoadSceneCompletely(std::string_view name) { LoadAlone(name); }
void LoadSceneCompletely(int idx) { LoadAlone(idx); }

void CancelDontDestroyObject() {
  // Gathered first and changed afterwards, so the walk does not run over a tree that is changing;
  // a ref may be null by its turn.
  std::vector<Ref<Object>> active;
  Object::World().ForEachInTree([&active](Object& object) {
    if (&object != &Object::World()) active.emplace_back(object);
  });
  for (Object* object : active) {
    if (!object) continue;
    object->StopKeeping();
    object->SetActive(false);
  }
}

}  // namespace Korvel::Util::SceneUtil
