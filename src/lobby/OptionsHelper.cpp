/*
 * Opens the options popup, one at a time, and ties its closing to the clean-up here, followed by
 * the caller's callback.
 */
#include "lobby/OptionsHelper.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/util/ObjectUtil.h"
#include "lobby/OptionsView.h"

using namespace Engine;
namespace ObjectUtil = Korvel::Util::ObjectUtil;

namespace Quorbit::Options {

bool OptionsHelper::Show(std::function<void()> onCloseCallback) {
  if (_isShown && _view) return false;  // A scene load may have taken the popup with it.

  UI::OptionsView::OpenParam::OnCloseCallback = [onCloseCallback = std::move(onCloseCallback)] {
    // _view is emptied before the destruction, so a repeated close finds nothing left to destroy.
    if (Object* view = std::exchange(_view, nullptr)) view->Destroy();
    _isShown = false;
    if (onCloseCallback) onCloseCallback();
  };
  // The template is kept for later calls. A failed load leaves it empty, so the next call tries
  // again.
  if (!_prefab) _prefab = Resources::Template("OptionsView");
  if (!_prefab) {
    Log::Error("[OptionsHelper.Show] OptionsView 로드에 실패했습니다.");
    return false;
  }
  _view = ObjectUtil::Instantiate(_prefab.Get(), nullptr);
  _isShown = static_cast<bool>(_view);
  if (!_isShown) Log::Error("[OptionsHelper.Show] OptionsView 생성에 실패했습니다.");
  return _isShown;
}

}  // namespace Quorbit::Options
