/*
 * Queues requests for scenes and carries them out one at a time, when the frame loop calls
 * `RunLoads`. A request names a template, and the caller shares its `SceneLoad` with the queue to
 * learn when it is done. The switch destroys the objects that are not kept and then moves a fresh
 * copy's children into the world.
 */
#include "engine/resources/Scenes.h"

#include <deque>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Lifecycle.h"

namespace Engine::Scenes {
namespace {

struct Request {
  std::shared_ptr<SceneLoad> load;
  bool readsFirst;
};

std::deque<Request> requests;
std::string current;

std::string PathOf(std::string_view name) { return fmt::format("Scenes/{}", name); }

// A place without an entry becomes a name such as "number 7", so that the error logged by `Ask`
// still tells which was wanted.
std::string NameAt(int index) {
  const Node& name = Resources::Settings()["scenes"][static_cast<size_t>(index)];
  return name.IsNull() ? fmt::format("number {}", index) : name.ToText();
}

std::shared_ptr<SceneLoad> Ask(std::string_view name, bool inBackground) {
  if (!Exists(name)) {
    Log::Error("[Scenes.Load] there is no scene '{}'", name);
    return nullptr;
  }
  auto load = std::make_shared<SceneLoad>();
  load->scene = name;
  requests.push_back({load, inBackground});
  return load;
}

// What leaves is gathered first, so the world's children are not walked while they are being
// destroyed. Destruction is finished, and `current` renamed, before the new objects arrive. A null
// `scene` leaves just the kept objects.
void SwitchTo(const std::string& name, const Object* scene) {
  std::vector<Object*> leaving;
  for (const auto& object : Object::World().Children()) {
    if (!object->IsKeptAcrossScenes()) leaving.push_back(object.get());
  }
  Object::DestroyNow(leaving);
  Lifecycle::RunDestruction();

  current = name;
  if (scene) Object::World().AdoptChildrenOf(*scene->CopyAsTemplate());
}

}  // namespace

std::shared_ptr<SceneLoad> Load(std::string_view name) { return Ask(name, false); }
std::shared_ptr<SceneLoad> Load(int index) { return Load(NameAt(index)); }
std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name) { return Ask(name, true); }
std::shared_ptr<SceneLoad> LoadInBackground(int index) { return LoadInBackground(NameAt(index)); }

const Object* Read(int index) { return Resources::Template(PathOf(NameAt(index))); }

bool Exists(std::string_view name) { return Resources::Exists(PathOf(name)); }
const std::string& Current() { return current; }

bool RunLoads() {
  if (requests.empty()) return false;
  const auto load = requests.front().load;
  const Object* scene = Resources::Template(PathOf(load->scene));
  // A background request stays at the front after its first turn, with the flag cleared; its
  // second turn finds the template already read and switches.
  if (std::exchange(requests.front().readsFirst, false)) return true;

  // The request goes before the switch, so loads asked for by callbacks during it queue up
  // normally; `load` keeps the shared state alive.
  requests.pop_front();
  SwitchTo(load->scene, scene);
  load->isDone = true;
  load->completed.Raise();
  return true;
}

void Close() {
  Lifecycle::DestroyEverything();
  requests.clear();
  current.clear();
}

}  // namespace Engine::Scenes
