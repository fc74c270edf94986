#pragma once

#include <memory>
#include <string>
#include <typeinfo>

namespace Engine {

class Component;
class RecordType;

/// A registered kind of component.
struct ComponentType {
  std::string name;
  const std::type_info* id;
  std::unique_ptr<Component> (*create)();
  const RecordType* description;

  // Which per-frame callbacks it overrides; the others are never called.
  bool hasPhysicsStep;
  bool hasUpdate;
  bool hasAfterUpdate;
};

}  // namespace Engine
