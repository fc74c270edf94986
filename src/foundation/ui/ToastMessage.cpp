/*
 * Shows toasts through one shared view, which is made on the first message and kept across scene
 * loads.
 */
#include "foundation/ui/ToastMessage.h"

#include "engine/core/Log.h"
#include "foundation/ui/ToastMessageView.h"
#include "foundation/util/ObjectUtil.h"

using namespace Engine;

namespace KorvelAssets::ToastMessage {
namespace {

Ref<UI::ToastMessageView> _view;

void TryCreateView() {
  const Object* prefab = Resources::Template("ToastMessageView");
  if (!prefab) return Log::Error("[ToastMessage.TryCreateView] 뷰 프리팹 로드에 실패하였습니다.");
  _view = Korvel::Util::ObjectUtil::Instantiate<UI::ToastMessageView>(prefab, nullptr);
  if (!_view) return Log::Error("[ToastMessage.TryCreateView] 뷰 생성에 실패했습니다.");
  _view->Owner().KeepAcrossScenes();
}

}  // namespace

void Show(std::string_view message) {
  // After a failed creation the view is still null, so the next message tries again; the current
  // one is dropped.
  if (!_view) TryCreateView();
  if (_view) _view->Show(message);
}

}  // namespace KorvelAssets::ToastMessage
