/*
 * Searches descendants by name and works out headings on the ground plane.
 */
#include "foundation/util/ComponentExtensions.h"

#include "foundation/util/Hierarchy.h"

using namespace Engine;

namespace Korvel::Util::ComponentExtensions {

Object* FindRecursive(const Object* trans, std::string_view name) {
  if (!trans) return nullptr;
  for (const auto& child : trans->Children()) {
    // The qualifier picks the search by name, which tests the child itself first; the
    // `GetChildWith` of this namespace follows a path.
    if (Object* found = ExtensionMethod::GetChildWith(*child, name)) return found;
  }
  return nullptr;
}

float LookAngle_OnlyYAxis(const Object& tf, Vec3 lookTarget) {
  const Vec3 way = lookTarget - tf.Position();
  // With x before z, an offset of (1, 0, 1) gives 45.
  return std::atan2(way.x, way.z) * RAD_TO_DEG;
}

float LookAngle_OnlyYAxis(const Object& tf, const Object& lookTarget) {
  return LookAngle_OnlyYAxis(tf, lookTarget.Position());
}

}  // namespace Korvel::Util::ComponentExtensions
