#pragma once

namespace Quorbit::Lobby::UI {

/// The buttons of the middle menu that go through the facade's lock.
enum class EMainMenuStyle { ChangeColor, ShopSkin, ShopWeapon };

}  // namespace Quorbit::Lobby::UI
