#pragma once

#include "shop/ShopRows.h"
#include "support/game/GameTest.h"

/// The shipped tables sell skins 1 to 6 for 500 coins and 250 more each time, and 7 to 12 for 1,750. Skin 13 takes one
/// video, 14 and 15 take two, and 16 to 18 are silhouettes.
class ShopTest : public GameTest {
 protected:
  using Category = Quorbit::Shop::EShopMainCategory;
  using Item = Quorbit::Shop::ShopItem;

  static const Item* Skin(int itemId) { return Item::GetShopItemWithItemId(Category::Skin, itemId); }

  /// A launch whose script begins once the lobby has settled.
  Engine::Node PlayFromLobby(const std::function<void(Driver&)>& script) {
    return PlayLoaded([&](Driver& game) {
      game.Wait(1);
      script(game);
    });
  }
};
