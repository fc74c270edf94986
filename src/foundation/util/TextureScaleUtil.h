#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {
class Picture;
}

namespace Korvel::Util::TextureScaleUtil {

/// Resizes a picture in place, by bilinear or nearest-pixel sampling, sharing the rows among the processors. A size
/// that is not positive is refused with an error line.
void ChangeScale(Engine::Picture* texture, int width, int height, bool useBilinear);

constexpr Engine::Color ColorLerpUnclamped(Engine::Color c1, Engine::Color c2, float value) {
  return Engine::LerpUnclamped(c1, c2, value);
}

}  // namespace Korvel::Util::TextureScaleUtil
