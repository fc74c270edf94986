#include "foundation/util/ObjectUtil.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

using namespace Engine;

namespace Korvel::Util::ObjectUtil {

Object* Instantiate(const Object* prefab, Object* parent, const Placement& placement) {
  if (!prefab) {
    Log::Error("[ObjectUtil.Instantiate] 프리팹을 찾을 수 없습니다.");
    return nullptr;
  }
  // A copy may destroy itself while it is being created.
  const Ref<Object> copy = prefab->Instantiate(parent, placement);
  if (!copy) Log::Error("[ObjectUtil.Instantiate] 오브젝트 생성에 실패했습니다.");
  return copy;
}

void Detail::ReportMissing(const Object* copy, const std::type_info& component) {
  Log::Error("[ObjectUtil.Instantiate] {} type: {}",
             copy ? "해당 컴포넌트를 찾을 수 없습니다." : "오브젝트 생성에 실패했습니다.", FullTypeName(component));
}

void SafeDestroy(const Component* t) {
  if (t && !t->IsDestroyed()) t->Owner().Destroy();
}

void ChangeLayerWithAllChilds(Object* go, Layer layer) {
  if (go) go->ForEachInTree([layer](Object& object) { object.SetLayer(layer); }, Object::Include::Inactive);
}

}  // namespace Korvel::Util::ObjectUtil
