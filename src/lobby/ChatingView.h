/*
 * Declares the developers' panel in two layers: the base holds the bound widgets, with those of
 * the pop-up box grouped in Box, and the final class adds the reactions to presses and to a skin
 * choice.
 */
#pragma once

#include <string>
#include <vector>

#include "battle/Forward.h"
#include "foundation/ui/UIBase.h"
#include "lobby/SubPanel.h"

namespace Engine {
class Dropdown;
class InputField;
}  // namespace Engine

namespace Quorbit::Lobby::UI {

class ChatingView_Base : public Korvel::UIv2::UIBase {
 public:
  struct Box : SubPanel {
    static void Describe(Engine::Fields<Box>& field);

    Engine::Ref<Engine::Button> BTN_Close, BTN_BgToBlack, BTN_BgToGreen, BTN_GetHugeCoin, BTN_DisableAds;
    Engine::Ref<Engine::Button> BTN_GotoStage, BTN_ChangeOfflineMinute;
    Engine::Ref<Engine::Dropdown> TDD_CharacterSkin;
    Engine::Ref<Engine::InputField> TIF_Stage, TIF_OfflineMinute;
  };

  static void Describe(Engine::Fields<ChatingView_Base>& field);

 protected:
  Engine::Ref<Engine::Button> BTN_NextStage, BTN_PrevStage, BTN_OnOffMenu;
  Engine::Ref<Engine::Object> GO_dimd;
  Box CLS_Box;
};

/// The developers' panel in the lobby: stage jumps, and a box of further switches. Any other build hides it.
class ChatingView final : public ChatingView_Base {
 public:
  void OnButtonEvent(Engine::Button& button) override;

 private:
  void OnFirstFrame() override;

  void ShowBox(bool isShown);
  void ListSkins();
  void WearSkin(int index);

  // Filled together by ListSkins, so index i means the same skin in both lists. The dropdown shows
  // the names, and WearSkin uses its index to look up the id.
  std::vector<int> _characterSkinIds;
  std::vector<std::string> _characterSkinNames;
};

}  // namespace Quorbit::Lobby::UI
