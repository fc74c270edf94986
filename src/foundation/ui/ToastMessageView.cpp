/*
 * Shows a toast by setting its text first and then firing the trigger that starts the animation.
 */
#include "foundation/ui/ToastMessageView.h"

#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace KorvelAssets::UI {

void ToastMessageView_Base::Describe(Fields<ToastMessageView_Base>& field) { ENGINE_FIELDS(field, TMP_Message); }

void ToastMessageView::Describe(Fields<ToastMessageView>& field) {
  field.Base<ToastMessageView_Base>();
  ENGINE_FIELDS(field, _animator);
}

void ToastMessageView::Show(std::string_view message) {
  TMP_Message->SetText(message);
  // The first call has no earlier trigger to clear; each later one resets it before setting it
  // anew.
  if (std::exchange(_isPlayedAnyOne, true)) _animator->ResetTrigger(SHOW_TRIGGER);
  _animator->SetTrigger(SHOW_TRIGGER);
}

}  // namespace KorvelAssets::UI
