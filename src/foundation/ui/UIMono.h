#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Control.h"

namespace Engine {
class Image;
class InputField;
class Rect;
class Text;
}  // namespace Engine

namespace Korvel::UI {

/// The base of a widget that keeps its parts in arrays. A subclass names the slots of each in an enumeration that is
/// called after the array (`TMP`, `IMG`, …) and ends in `Max`.
class UIMono : public Engine::Component, public Engine::ClickReceiver {
 public:
  using Event_UIVisible = std::function<void()>;
  using Event_UISetWithInt = std::function<void(int)>;
  using Event_UISetWithInt2 = std::function<void(int, int)>;
  using Event_UISetWithBool = std::function<void(bool)>;
  using Event_ButtonClick = std::function<void()>;
  using Event_ButtonClickWithBool = std::function<void(bool)>;
  using Event_ButtonClickWithInt = std::function<void(int)>;
  using Event_ButtonClickWithInt2 = std::function<void(int, int)>;
  using Event_ButtonClickWithIB = std::function<void(int, bool)>;
  using Event_ButtonClickWithString = std::function<void(const std::string&)>;
  using Event_ButtonClickWithString2 = std::function<void(const std::string&, const std::string&)>;

  // For callbacks that nobody has set yet.
  static void NULL_Event_UIVisible() {}
  static void NULL_Event_UISetWithInt(int) {}
  static void NULL_Event_UISetWithInt2(int, int) {}
  static void NULL_Event_UISetWithBool(bool) {}
  static void NULL_Event_ButtonClickWithIB(int, bool) {}
  static void NULL_Event_ButtonClickWithString(const std::string&) {}

  static void Describe(Engine::Fields<UIMono>& field);

  /// An override must call this one.
  void OnCreate() override;
  /// `buttonId` is the button's slot in `m_Btn`.
  virtual void OnButtonEvent(int /*buttonId*/) {}
  /// Editing has ended in one of `m_If`.
  virtual void OnInputFieldEnd(Engine::InputField&) {}

 protected:
  std::vector<Engine::Ref<Engine::Text>> m_Txt;
  std::vector<Engine::Ref<Engine::Text>> m_TMP;
  std::vector<Engine::Ref<Engine::Image>> m_Img;
  std::vector<Engine::Ref<Engine::Button>> m_Btn;
  std::vector<Engine::Ref<Engine::Rect>> m_Rt;
  std::vector<Engine::Ref<Engine::InputField>> m_If;
  std::vector<Engine::Ref<Engine::Object>> m_Go;
  Engine::Ref<Engine::Rect> m_Transform;

 private:
  void OnButtonEvent(Engine::Button& button) final;
};

}  // namespace Korvel::UI
