#pragma once

#include <btBulletDynamicsCommon.h>
#include <glm/ext/quaternion_double.hpp>

#include "engine/core/Math.h"

/// Conversions for this folder's sources; no header includes this one.
namespace Engine {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btTransform ToBullet(Vec3 position, Quat q) {
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return Quat(glm::dquat(q.w(), q.x(), q.y(), q.z())); }

}  // namespace Engine
