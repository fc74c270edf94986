#pragma once

#include <functional>
#include <string_view>

namespace Engine {
class Text;
}

namespace Sdk {

/// How the ad placeholders get their captions: it sets a text from a locale key, with `number` in place of "{0}". The
/// app provides it; until then the templates' own English shows.
inline std::function<void(Engine::Text& text, std::string_view key, int number)> localizeAdCaption;

}  // namespace Sdk
