/*
 * Declares the notice for a missing connection, split into a base that holds the widgets and a
 * final class that handles the button.
 */
#pragma once

#include <functional>

#include "battle/Forward.h"
#include "foundation/ui/UIBase.h"

namespace Quorbit::OnlineCheck::UI {

class OfflineNotiView_Base : public Korvel::UIv2::UIBase {
 public:
  static void Describe(Engine::Fields<OfflineNotiView_Base>& field);

 protected:
  Engine::Ref<Engine::Text> TMP_Title, TMP_Message, TMP_TryAgain;
  Engine::Ref<Engine::Button> BTN_TryAgain;
};

/// Says that there is no connection, and offers to try again.
class OfflineNotiView final : public OfflineNotiView_Base {
 public:
  using CheckAgain = std::function<void(std::function<void()> onFail)>;

  // Until this is called, the button does nothing. The callback has to run `onFail` after a failed
  // test, or the loading cover stays up.
  void Init(CheckAgain onCheckAgain) { _onCheckAgain = std::move(onCheckAgain); }

  void OnButtonEvent(Engine::Button& button) override;

 private:
  void OnFirstFrame() override;

  CheckAgain _onCheckAgain;
};

}  // namespace Quorbit::OnlineCheck::UI
