#include "foundation/util/SimpleRotation.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

using namespace Engine;

namespace Korvel::Util {

void SimpleRotation::Describe(Fields<SimpleRotation>& field) {
  ENGINE_FIELDS(field, _x, _y, _z, _speedX, _speedY, _speedZ);
}

void SimpleRotation::OnFirstFrame() {
  _rot = Owner().LocalEuler();
  _enableRot = (_x || _y || _z) && (_speedX != 0 || _speedY != 0 || _speedZ != 0);
}

void SimpleRotation::OnUpdate() {
  if (!_enableRot) return;
  const Vec3 speed{_x ? _speedX : 0, _y ? _speedY : 0, _z ? _speedZ : 0};
  _rot = glm::mod(_rot + speed * Time::Delta(), 360.0f);
  Owner().SetLocalEuler(_rot);
}

}  // namespace Korvel::Util
