#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "foundation/singleton/MonoSingleton.h"

namespace Quorbit {

/// A popup that takes its place on the `PopupManager`'s stack.
class BasePopup : public Engine::Component {
 public:
  static void Describe(Engine::Fields<BasePopup>& field);

  /// Opens it over the present top, which stays visible.
  virtual void Pop();
  virtual void Close();

  bool disappearWhenClose = true;
  /// Its listeners hear one closing only.
  Engine::Event<> OnClose;
};

/// A stack of open popups. The back key closes the top one or, with none open, opens the default.
class PopupManager final : public MonoSingleton<PopupManager> {
 public:
  /// Gives a sort order for the popup. Unless it is an overlay, the one below is hidden until it closes.
  static int RegistPopup(BasePopup& popup, bool isOverlay);
  /// Takes off the top, even when that is not `popup`, and shows the one below.
  static void UnregistLastPopup(const BasePopup& popup);
  static void ClosePopup();
  /// Closes what lies above the target. Nothing happens when it is not open.
  static void ClosePopupTo(const BasePopup& target);
  static void ClosePopupTo_Include(const BasePopup& target);
  static void CloseAll();
  /// Forgets the open popups without closing them.
  static void ResetWithDefaultPopup(BasePopup* popup);
  static void PrintPopupList();

 private:
  void OnUpdate() override;

  /// Null for an empty stack. Popups that were destroyed while open are dropped here.
  static BasePopup* Top();
  static bool IsOpen(const BasePopup& popup);

  static inline std::vector<Engine::Ref<BasePopup>> popupList;  // The top is last.
  static inline Engine::Ref<BasePopup> defaultPopup;
};

}  // namespace Quorbit
