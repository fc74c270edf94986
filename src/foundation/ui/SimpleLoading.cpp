/*
 * Owns the single loading view and forwards each call to it. The view is made from its template on
 * the first use of `Instance`, and each forwarding method checks for it, so callers need no check
 * of their own.
 */
#include "foundation/ui/SimpleLoading.h"

#include "engine/core/Log.h"
#include "foundation/ui/LoadingView.h"
#include "foundation/util/ObjectUtil.h"

using namespace Engine;

namespace KorvelAssets::Loading {

// The constructor runs once, on the first call, so a failed creation is logged once and not tried
// again.
SimpleLoading& SimpleLoading::Instance() {
  static SimpleLoading instance;
  return instance;
}

SimpleLoading::SimpleLoading() {
  const Object* prefab = Resources::Template("LoadingView");
  if (!prefab) {
    Log::Error("[SimpleLoading.Instance] LoadingView 생성에 실패했습니다.");
    return;
  }
  _view = Korvel::Util::ObjectUtil::Instantiate<LoadingView>(prefab, nullptr);
  if (!_view) {
    Log::Error("[SimpleLoading.Instance] LoadingView Instantiate 에 실패했습니다.");
    return;
  }
  _view->Owner().KeepAcrossScenes();
}

void SimpleLoading::ShowPartOfScreen() {
  if (_view) _view->ShowPartOfScreen();
}

void SimpleLoading::HidePartOfScreen() {
  if (_view) _view->HidePartOfScreen();
}

bool SimpleLoading::IsShownPartOfScreen() const { return _view && _view->IsShownPartOfScreen(); }

void SimpleLoading::ShowFullScreen(float fadeInTime, std::function<void()> doneCallback) {
  if (_view) return _view->ShowFullScreen(fadeInTime, std::move(doneCallback));
  // Without a view there is no fade to wait for, but a caller that continues in its callback must
  // still go on.
  if (doneCallback) doneCallback();
}

void SimpleLoading::HideFullScreen(float fadeOutTime, std::function<void()> doneCallback) {
  if (_view) return _view->HideFullScreen(fadeOutTime, std::move(doneCallback));
  if (doneCallback) doneCallback();
}

bool SimpleLoading::IsShownFullOfScreen() const { return _view && _view->IsShownFullOfScreen(); }

}  // namespace KorvelAssets::Loading
