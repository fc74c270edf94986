/*
 * Each setter reads a whole vector from the object, replaces one coordinate and writes the vector
 * back, so the other two keep their values. Reading and writing stay in the same space, world or
 * local. Calls can follow one another, since each starts from what the last one wrote.
 */
#pragma once

#include "engine/scene/Object.h"

/// Single coordinates of an object's placement. What is not called local or a scale is in world space.
namespace Quorbit::tesselExtension {

namespace Detail {
// `vector` is a copy, so the object changes only when the caller writes the result back. `axis` is
// 0, 1 or 2 for x, y or z.
inline Engine::Vec3 With(Engine::Vec3 vector, int axis, float value) {
  vector[axis] = value;
  return vector;
}
}  // namespace Detail

// Position is read and written in world space; mixing in a local one would shift y and z under a
// parent that is away from the origin.
inline void SetX(Engine::Object& self, float x) { self.SetPosition(Detail::With(self.Position(), 0, x)); }
inline void SetY(Engine::Object& self, float y) { self.SetPosition(Detail::With(self.Position(), 1, y)); }
inline void SetZ(Engine::Object& self, float z) { self.SetPosition(Detail::With(self.Position(), 2, z)); }
// Moves by an offset instead of setting a coordinate: the two zeros leave the other axes alone.
inline void AddX(Engine::Object& self, float x) { self.Translate({x, 0, 0}); }
inline void AddY(Engine::Object& self, float y) { self.Translate({0, y, 0}); }
inline void AddZ(Engine::Object& self, float z) { self.Translate({0, 0, z}); }
inline Engine::Vec3 GlobalXYZ(const Engine::Object& self) { return self.Position(); }

inline void SetLocalX(Engine::Object& self, float x) {
  self.SetLocalPosition(Detail::With(self.LocalPosition(), 0, x));
}
inline void SetLocalY(Engine::Object& self, float y) {
  self.SetLocalPosition(Detail::With(self.LocalPosition(), 1, y));
}
inline void SetLocalZ(Engine::Object& self, float z) {
  self.SetLocalPosition(Detail::With(self.LocalPosition(), 2, z));
}
inline float LocalX(const Engine::Object& self) { return self.LocalPosition().x; }
inline float LocalY(const Engine::Object& self) { return self.LocalPosition().y; }
inline float LocalZ(const Engine::Object& self) { return self.LocalPosition().z; }
inline Engine::Vec2 LocalXY(const Engine::Object& self) { return Engine::Vec2(self.LocalPosition()); }
// Keeps x and y but puts 0 for z, where `LocalXYZ` gives the real depth.
inline Engine::Vec3 LocalXY0(const Engine::Object& self) { return {LocalXY(self), 0}; }
inline Engine::Vec3 LocalXYZ(const Engine::Object& self) { return self.LocalPosition(); }
/// In [0, 360).
inline float LocalDegreeZ(const Engine::Object& self) { return self.LocalEuler().z; }

inline void SetScaleX(Engine::Object& self, float x) { self.SetLocalScale(Detail::With(self.LocalScale(), 0, x)); }
inline void SetScaleY(Engine::Object& self, float y) { self.SetLocalScale(Detail::With(self.LocalScale(), 1, y)); }
inline void SetScaleZ(Engine::Object& self, float z) { self.SetLocalScale(Detail::With(self.LocalScale(), 2, z)); }
inline void SetScaleXYZ(Engine::Object& self, float x, float y, float z) { self.SetLocalScale({x, y, z}); }
// Adds to the factor and doesn't multiply it: a scale of 2 with an amount of 0.5 becomes 2.5.
inline void AddScaleX(Engine::Object& self, float xamount) { SetScaleX(self, self.LocalScale().x + xamount); }

/// Puts it on its parent's origin, unturned and unscaled.
inline Engine::Object& Reset(Engine::Object& self) {
  self.SetLocalPose({});
  return self;
}
/// Copies the local pose of `other`.
inline Engine::Object& SetTRS(Engine::Object& self, const Engine::Object& other) {
  // The pose is relative to each one's own parent, so under different parents the two objects can
  // end up at different places in the world.
  self.SetLocalPose(other.LocalPose());
  return self;
}

}  // namespace Quorbit::tesselExtension
