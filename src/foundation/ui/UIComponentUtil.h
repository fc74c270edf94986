#pragma once

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "foundation/util/ComponentExtensions.h"

/// Look-ups by an exact path of child names, which log what they miss.
namespace Korvel::UIv2::UIComponentUtil {

inline Engine::Object* FindChild(const Engine::Object* self, std::string_view path) {
  if (!self) Engine::Log::Error("[UIv2.UIComponentUtil.FindChild] self 파라메터가 null 입니다.");
  return Util::ComponentExtensions::GetChildWith(self, path);
}

/// A descendant that is there but has no `T` is not logged.
template <class T>
T* FindComponent(Util::ComponentExtensions::Start self, std::string_view path) {
  if (const Engine::Object* child = Util::ComponentExtensions::GetChildWith(self, path)) return child->Get<T>();
  Engine::Log::Error("[UIv2.UIComponentUtil.FindComponent<{}>] 오브젝트를 찾지 못했습니다. path: {}",
                     Engine::TypeName(typeid(T)), path);
  return nullptr;
}

}  // namespace Korvel::UIv2::UIComponentUtil
