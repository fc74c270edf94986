#include "foundation/util/NamedCurve.h"

#include "engine/core/Fields.h"

namespace Korvel::Util {

void NamedCurve::Describe(Engine::Fields<NamedCurve>& field) { ENGINE_FIELDS(field, Key, Curve); }

}  // namespace Korvel::Util
