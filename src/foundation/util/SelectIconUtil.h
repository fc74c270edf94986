#pragma once

#include <string_view>

namespace Engine {
class Object;
class Texture;
}  // namespace Engine

/// The icons that mark objects in a scene editor. The game shows none, so these have no effect.
namespace Korvel::Util::SelectIconUtil {

enum class LabelIcon { Gray, Blue, Teal, Green, Yellow, Orange, Red, Purple };

enum class Icon {
  // clang-format off
  CircleGray, CircleBlue, CircleTeal, CircleGreen, CircleYellow, CircleOrange, CircleRed, CirclePurple,
  DiamondGray, DiamondBlue, DiamondTeal, DiamondGreen, DiamondYellow, DiamondOrange, DiamondRed, DiamondPurple,
  // clang-format on
};

inline void SetIcon(Engine::Object&, LabelIcon) {}
inline void SetIcon(Engine::Object&, Icon) {}
inline void SetIcon(Engine::Object&, std::string_view /*contentName*/) {}
inline void SetIconForObject(Engine::Object&, const Engine::Texture*) {}
inline void RemoveIcon(Engine::Object&) {}

}  // namespace Korvel::Util::SelectIconUtil
