#pragma once

#include "foundation/ui/UIBase.h"

namespace Engine {
class Animator;
class Text;
}  // namespace Engine

namespace KorvelAssets::UI {

class ToastMessageView_Base : public Korvel::UIv2::UIBase {
 public:
  static void Describe(Engine::Fields<ToastMessageView_Base>& field);

  Engine::Ref<Engine::Text> TMP_Message;
};

/// The view behind `ToastMessage`. Its animation brings the text in and takes it away again.
class ToastMessageView final : public ToastMessageView_Base {
 public:
  static void Describe(Engine::Fields<ToastMessageView>& field);

  void Show(std::string_view message);

 private:
  static constexpr std::string_view SHOW_TRIGGER = "show";

  Engine::Ref<Engine::Animator> _animator;
  bool _isPlayedAnyOne = false;
};

}  // namespace KorvelAssets::UI
