#include "foundation/tween/SimpleTransformInfo.h"

#include "engine/core/Fields.h"

namespace Korvel::Util::SimpleTF {

void SimpleTransformInfo::Describe(Engine::Fields<SimpleTransformInfo>& field) { ENGINE_FIELDS(field, Key); }

}  // namespace Korvel::Util::SimpleTF
