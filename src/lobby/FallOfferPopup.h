#pragma once

#include <string_view>

#include "lobby/SubPanel.h"

namespace Quorbit::Lobby::UI {

/// The widgets of a popup that offers a way out of a fall, for a video.
struct FallOfferPopup : SubPanel {
  static void Describe(Engine::Fields<FallOfferPopup>& field);

  /// Takes locale keys.
  void Localize(std::string_view title, std::string_view accept, std::string_view decline) const;

  Engine::Ref<Engine::Button> BTN_SkipAD, BTN_NoThanks;
  Engine::Ref<Engine::Text> TMP_Title, TMP_SkipAD, TMP_NoThanks;
};

}  // namespace Quorbit::Lobby::UI
