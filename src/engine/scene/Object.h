#pragma once

#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace Engine {

/// A node of the scene: a name, a layer, an active flag, a transform and components. It owns its children.
///
/// A template is a tree of objects outside the scene, which is never active; `Instantiate` copies it in.
class Object final : public Entity {
 public:
  /// An empty object in the scene.
  static Object& Create(std::string name, Object* parent = nullptr);
  /// An empty object outside the scene, to build a template on.
  static std::unique_ptr<Object> CreateTemplate(std::string name);
  /// The unseen parent of the scene's top-level objects.
  static Object& World();

  /// Deep-copies this tree, template or not, under `parent` with the same local pose, or the given one. Only described
  /// fields are copied; refs into the tree point into the copy.
  Object& Instantiate(Object* parent = nullptr) const { return Instantiate(parent, _local); }
  Object& Instantiate(Object* parent, const Pose& local) const;
  /// The same copy, outside the scene.
  std::unique_ptr<Object> CopyAsTemplate() const;
  /// Takes a tree from outside the scene as the last child.
  Object& Adopt(std::unique_ptr<Object> child);
  /// Takes all the children of a tree from outside the scene. They are all in place before the first is created.
  void AdoptChildrenOf(Object& donor);

  /// Destroys the tree at the end of the frame.
  void Destroy();
  /// Nulls the refs to it at once; its memory still lasts to the end of the frame.
  void DestroyNow();
  /// Destroys several trees as one, so that each `OnDestroy` can still reach the others.
  static void DestroyNow(std::span<Object* const> trees);
  /// The top-level object above this one outlives scene loads.
  void KeepAcrossScenes();
  void StopKeeping() { _isKept = false; }
  bool IsKeptAcrossScenes() const { return _isKept; }

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  std::string Path() const override;
  Layer GetLayer() const { return _layer; }
  void SetLayer(Layer layer) { _layer = layer; }

  /// Its own flag.
  bool IsActiveSelf() const { return _isActiveSelf; }
  /// It and everything above it are active, in the scene.
  bool IsActive() const { return _isActive; }
  void SetActive(bool active);

  // Hierarchy.

  /// Null at the top level.
  Object* Parent() const { return _parent == &World() ? nullptr : _parent; }
  enum class Keep { WorldPose, LocalPose };
  /// Makes it the last child of `parent`, or of the top level.
  void SetParent(Object* parent, Keep keep = Keep::WorldPose);
  /// Do not add, move or remove children while walking this.
  const std::vector<std::unique_ptr<Object>>& Children() const { return _children; }
  int ChildCount() const { return static_cast<int>(_children.size()); }
  /// Null for an index out of range.
  Object* Child(int index) const { return index >= 0 && index < ChildCount() ? _children[index].get() : nullptr; }
  /// Whether this is `ancestor` or lies below it.
  bool IsWithin(const Object& ancestor) const;
  /// Follows an exact path of child names, such as "Body/Head".
  Object* FindChild(std::string_view path) const;
  /// Like `FindChild`, but each name may lie any number of levels below the one before; the nearest wins.
  Object* FindDescendant(std::string_view path) const;

  enum class Include { Active, Inactive };
  /// Visits this object, then its descendants depth first. Unless asked to, it skips the branches whose own flag is
  /// off.
  void ForEachInTree(auto&& visit, Include include = Include::Active) const {
    visit(const_cast<Object&>(*this));
    for (size_t i = 0; i < _children.size(); ++i) {
      if (include == Include::Inactive || _children[i]->_isActiveSelf) _children[i]->ForEachInTree(visit, include);
    }
  }

  // Components. `T` may be a base class or an interface.

  /// `T` must be registered. On an active object its `OnCreate` and `OnEnable` run at once.
  template <class T>
  T& Add() {
    return static_cast<T&>(Add(RegisteredType(typeid(T))));
  }
  Component& Add(const ComponentType& type);
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  template <class T>
  T* Get() const {
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> matches;
    Collect(matches);
    return matches;
  }
  /// On this object or the nearest above it.
  template <class T>
  T* GetInParents() const {
    T* match = Get<T>();
    return match || !_parent ? match : _parent->GetInParents<T>();
  }
  /// The first in the order of `ForEachInTree`.
  template <class T>
  T* GetInChildren(Include include = Include::Active) const {
    T* match = nullptr;
    ForEachInTree([&match](const Object& object) { match = match ? match : object.Get<T>(); }, include);
    return match;
  }
  template <class T>
  std::vector<T*> GetAllInChildren(Include include = Include::Active) const {
    std::vector<T*> matches;
    ForEachInTree([&matches](const Object& object) { object.Collect(matches); }, include);
    return matches;
  }

  // Transform. What is not called local is in world space.

  const Pose& LocalPose() const { return _local; }
  Vec3 LocalPosition() const { return _local.position; }
  Quat LocalRotation() const { return _local.rotation; }
  Vec3 LocalEuler() const { return EulerAngles(_local.rotation); }
  Vec3 LocalScale() const { return _local.scale; }
  void SetLocalPose(const Pose& pose) { EditPose() = pose; }
  void SetLocalPosition(Vec3 position) { EditPose().position = position; }
  void SetLocalRotation(Quat rotation) { EditPose().rotation = rotation; }
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
  void SetLocalScale(Vec3 scale) { EditPose().scale = scale; }

  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  Quat Rotation() const;
  /// The product of the scales down the hierarchy, which is exact unless a rotation skews it.
  Vec3 Scale() const;
  Vec3 Forward() const { return Rotation() * FORWARD; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void Translate(Vec3 offset) { SetPosition(Position() + offset); }
  void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

  const Mat4& WorldMatrix() const {
    if (_isWorldStale) RefreshWorld();
    return _world;
  }
  /// Differs from its last reading when the world matrix may have changed.
  uint32_t TransformVersion() const {
    if (_isWorldStale) RefreshWorld();
    return _transformVersion;
  }
  Vec3 ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
  /// An axis that is scaled to nothing maps to 0.
  Vec3 ToLocal(Vec3 worldPoint) const;

 private:
  friend class Component;

  explicit Object(std::string name) : _name(std::move(name)) {}
  static const ComponentType& RegisteredType(const std::type_info& type);

  template <class T>
  void Collect(std::vector<T*>& matches) const {
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    }
  }

  Pose& EditPose() {
    if (!_isWorldStale) MarkWorldStale();
    return _local;
  }
  void MarkWorldStale();
  void RefreshWorld() const;

  std::unique_ptr<Object> Detach();
  void Release(Component& component);
  /// Brings the active flags of this tree, and its components' callbacks, in step with the own flags.
  void RefreshActive();
  static void RefreshActive(std::span<Object* const> trees);
  void PropagateActive(std::vector<Component*>& affected);

  Object* _parent = nullptr;
  std::vector<std::unique_ptr<Object>> _children;
  Pose _local;
  mutable Mat4 _world{1};
  mutable uint32_t _transformVersion = 0;
  mutable bool _isWorldStale = true;  // When set, it is set on all descendants too.
  bool _isActiveSelf = true;
  bool _isActive = false;
  bool _isKept = false;
  bool _isDying = false;
  Layer _layer;
  std::vector<std::unique_ptr<Component>> _components;
  std::string _name;
};

/// Activates or deactivates an object, or a component's object, that may be absent.
inline void Show(Object* object, bool active) {
  if (object) object->SetActive(active);
}
inline void Show(const Component* component, bool active) { Show(component ? &component->Owner() : nullptr, active); }

/// The first `T` on an active object of the scene. It walks the whole scene: keep the answer.
template <class T>
T* FindActive() {
  return Object::World().GetInChildren<T>();
}
template <class T>
std::vector<T*> FindAllActive() {
  return Object::World().GetAllInChildren<T>();
}

/// Copies a component's object and gives the copy's component.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, Object* parent = nullptr) {
  return *original.Owner().Instantiate(parent).template Get<T>();
}

}  // namespace Engine
