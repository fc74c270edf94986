/*
 * Builds, copies, moves and destroys the tree of scene objects, and keeps each object's cached
 * activity and world matrix in step with it. Activity is pushed down the tree as soon as a flag or
 * parent changes, and the affected components are then settled. World matrices are only marked
 * stale on a change and are recomputed when read. Parents own their children, so moving a tree
 * means detaching it from one list and adopting it into another.
 */
#include "engine/scene/Object.h"

#include <array>
#include <unordered_map>

#include "engine/core/Description.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Lifecycle.h"

namespace Engine {
namespace {

template <class T>
auto PlaceOf(const std::vector<std::unique_ptr<T>>& owners, const T& item) {
  return std::ranges::find(owners, &item, &std::unique_ptr<T>::get) - owners.begin();
}

template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T& item) {
  // The item has to be in the list. It is moved out before the erase, which would otherwise delete
  // it.
  const auto place = owners.begin() + PlaceOf(owners, item);
  std::unique_ptr<T> taken = std::move(*place);
  owners.erase(place);
  return taken;
}

/// A path's first name, and the rest of it.
std::pair<std::string_view, std::string_view> SplitPath(std::string_view path) {
  // "Body/Head/Eye" splits into "Body" and "Head/Eye"; "Body" alone leaves an empty rest, which
  // ends a search.
  const size_t slash = path.find('/');
  return {path.substr(0, slash), slash == path.npos ? std::string_view() : path.substr(slash + 1)};
}

}  // namespace

Object& Object::World() {
  // Never freed: at exit the objects in it may already have lost the statics that their destructors use.
  static Object& world = []() -> Object& {
    auto* root = new Object("");
    // Set by hand, because without a parent `PropagateActive` would work out false. Activity in
    // the scene stems from this flag.
    root->_isActive = true;
    return *root;
  }();
  return world;
}

std::unique_ptr<Object> Object::CreateTemplate(std::string name) {
  return std::unique_ptr<Object>(new Object(std::move(name)));
}

Object& Object::Create(std::string name, Object* parent) {
  return (parent ? *parent : World()).Adopt(CreateTemplate(std::move(name)));
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
  Object& adopted = *_children.emplace_back(std::move(child));
  adopted._parent = this;
  adopted.EditPose();
  // Comes last, since it can run `OnCreate` and `OnEnable`, which may use the parent and the
  // transform.
  adopted.RefreshActive();
  return adopted;
}

void Object::AdoptChildrenOf(Object& donor) {
  std::vector<Object*> adopted;
  for (auto& child : std::exchange(donor._children, {})) {
    child->_parent = this;
    child->EditPose();
    adopted.push_back(_children.emplace_back(std::move(child)).get());
  }
  RefreshActive(adopted);
}

// Needs a parent. The active flags stay as they are, so a move between two active parents triggers
// no callbacks.
std::unique_ptr<Object> Object::Detach() { return TakeOut(std::exchange(_parent, nullptr)->_children, *this); }

std::unique_ptr<Object> Object::CopyAsTemplate() const {
  std::unordered_map<const Entity*, Entity*> twins;
  const auto copyTree = [&twins](const auto& recurse, const Object& source) -> std::unique_ptr<Object> {
    auto copy = CreateTemplate(source._name);
    twins[&source] = copy.get();
    copy->_local = source._local;
    copy->_layer = source._layer;
    copy->_isActiveSelf = source._isActiveSelf;
    for (const auto& component : source._components) {
      Component& twin = copy->Add(component->Type());
      twins[component.get()] = &twin;
      twin._isEnabled = component->_isEnabled;
      twin.Description().Copy(twin.Record(), component->Record());
    }
    for (const auto& child : source._children) copy->Adopt(recurse(recurse, *child));
    return copy;
  };
  auto copy = copyTree(copyTree, *this);

  // A second pass, because a ref may point at a part that is copied later than its holder. Targets
  // outside the tree have no twin and are kept.
  const ValueType::RefVisitor remap = [&twins](AnyRef& ref) {
    if (const auto twin = twins.find(ref.Target()); twin != twins.end()) ref = twin->second;
  };
  copy->ForEachInTree(
      [&remap](Object& object) {
        for (const auto& component : object._components)
          component->Description().ForEachRef(component->Record(), remap);
      },
      Include::Inactive);
  return copy;
}

Object& Object::Instantiate(Object* parent, const Pose& local) const {
  auto copy = CopyAsTemplate();
  // Posed before it enters the scene, so `OnCreate` already sees the final place.
  copy->SetLocalPose(local);
  return (parent ? *parent : World()).Adopt(std::move(copy));
}

void Object::Destroy() { Lifecycle::DestroyLater(*this); }

void Object::DestroyNow() { DestroyNow(std::array{this}); }

void Object::DestroyNow(std::span<Object* const> trees) {
  std::vector<Object*> doomed;
  for (Object* tree : trees) {
    // Skips the world, template roots and trees already being destroyed, so a tree listed twice or
    // destroyed again from a callback is handled once.
    if (tree->_parent && !tree->IsDestroyed() && !std::exchange(tree->_isDying, true)) doomed.push_back(tree);
  }
  // The dying flag makes each tree inactive, so routines stop and `OnDisable` runs before the
  // `OnDestroy` calls below.
  RefreshActive(doomed);

  // Callbacks may rearrange the trees, so each pass takes stock first.
  const auto components = [&doomed] {
    std::vector<Component*> all;
    for (Object* tree : doomed) tree->ForEachInTree([&all](Object& object) { object.Collect(all); }, Include::Inactive);
    return all;
  };
  for (Component* component : components()) component->Finalize();
  for (Component* component : components()) component->Retire();
  for (Object* tree : doomed) {
    tree->ForEachInTree([](Object& object) { object.Retire(); }, Include::Inactive);
    Lifecycle::FreeLater(tree->Detach());
  }
}

void Object::KeepAcrossScenes() {
  if (Parent()) return Parent()->KeepAcrossScenes();
  _isKept = true;
}

std::string Object::Path() const { return Parent() ? Parent()->Path() + '/' + _name : _name; }

void Object::SetActive(bool active) {
  _isActiveSelf = active;
  RefreshActive();
}

void Object::RefreshActive() { RefreshActive(std::array{this}); }

void Object::RefreshActive(std::span<Object* const> trees) {
  // All flags change before the first callback runs. The list is a stack shared by nested calls, so that showing and
  // hiding allocates nothing.
  static std::vector<Component*> affected;
  const size_t first = affected.size();
  for (Object* tree : trees) tree->PropagateActive(affected);
  // Nested calls push above `end` and pop back to it, and an index survives the vector growing. If
  // a callback changes activity again, the nested call settles it and this loop finds nothing left
  // to do.
  for (size_t i = first, end = affected.size(); i < end; ++i) affected[i]->Settle();
  affected.resize(first);
}

void Object::PropagateActive(std::vector<Component*>& affected) {
  const bool active = _isActiveSelf && !_isDying && _parent && _parent->_isActive;
  // Activity below depends on this flag, so if it stays the same the whole branch does.
  if (std::exchange(_isActive, active) == active) return;
  for (const auto& component : _components) {
    if (!active) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : _children) child->PropagateActive(affected);
}

void Object::SetParent(Object* parent, Keep keep) {
  Object& next = parent ? *parent : World();
  if (!_parent || _isDying || &next == _parent) return;
  if (next.IsWithin(*this) || next.IsDestroyed()) {
    Log::Error("[Object.SetParent] '{}' cannot go under '{}'", Path(), next.Path());
    return;
  }
  if (keep == Keep::WorldPose) {
    // Worked out while the old parent still gives the world pose. A zero scale above cannot be
    // divided out and counts as 1: scale (4, 3, 5) under (2, 0, 1) becomes (2, 3, 5).
    const Vec3 above = next.Scale();
    const Vec3 divisor = glm::mix(above, Vec3(1), glm::equal(above, Vec3(0)));
    SetLocalPose({next.ToLocal(Position()), glm::inverse(next.Rotation()) * Rotation(), Scale() / divisor});
  }
  next.Adopt(Detach());
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Object* Object::FindChild(std::string_view path) const {
  const auto [name, rest] = SplitPath(path);
  for (const auto& child : _children) {
    // Only the first child of that name is followed; a later sibling with the same name is not
    // tried.
    if (child->_name == name) return rest.empty() ? child.get() : child->FindChild(rest);
  }
  return nullptr;
}

Object* Object::FindDescendant(std::string_view path) const {
  const auto [name, rest] = SplitPath(path);
  std::vector<const Object*> queue{this};
  for (size_t i = 0; i < queue.size(); ++i) {
    for (const auto& child : queue[i]->_children) {
      if (child->_name == name) {
        // A match that lacks the rest of the path does not end the search; it is queued like the
        // others.
        if (Object* found = rest.empty() ? child.get() : child->FindDescendant(rest)) return found;
      }
      queue.push_back(child.get());
    }
  }
  return nullptr;
}

Component& Object::Add(const ComponentType& type) {
  static uint64_t lastSerial = 0;
  Component& component = *_components.emplace_back(type.create());
  component._owner = this;
  component._type = &type;
  component._serial = ++lastSerial;
  // Settled last: `OnCreate` may use the owner and type, and `Join` records the serial.
  component.Settle();
  return component;
}

void Object::Release(Component& component) { Lifecycle::FreeLater(TakeOut(_components, component)); }

Quat Object::Rotation() const { return _parent ? _parent->Rotation() * _local.rotation : _local.rotation; }
Vec3 Object::Scale() const { return _parent ? _parent->Scale() * _local.scale : _local.scale; }

void Object::SetPosition(Vec3 position) { SetLocalPosition(_parent ? _parent->ToLocal(position) : position); }

void Object::SetRotation(Quat rotation) {
  SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
  // Ancestors are undone first, then this object's position, rotation and scale. Unrotated, at
  // position 1 and scale 2, a 5 in the parent's space becomes (5 - 1) / 2 = 2. The conjugate is
  // the inverse only for unit rotations.
  const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
  Vec3 point = glm::conjugate(_local.rotation) * (inParent - _local.position);
  for (int axis = 0; axis < 3; ++axis) point[axis] = _local.scale[axis] == 0 ? 0 : point[axis] / _local.scale[axis];
  return point;
}

void Object::MarkWorldStale() {
  _isWorldStale = true;
  for (const auto& child : _children) {
    // A stale child has only stale descendants, so its branch can be skipped.
    if (!child->_isWorldStale) child->MarkWorldStale();
  }
}

void Object::RefreshWorld() const {
  // Reading the parent's matrix refreshes stale ancestors first, so a fresh object is not left
  // below a stale one.
  _world = _parent ? _parent->WorldMatrix() * _local.Matrix() : _local.Matrix();
  _isWorldStale = false;
  ++_transformVersion;
}

}  // namespace Engine
