#include "foundation/util/TextureScaleUtil.h"

#include <thread>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

using namespace Engine;

namespace Korvel::Util::TextureScaleUtil {
namespace {

/// One worker's share of a scaling: the rows [Start, End) of the result. Rows count from the bottom.
struct ThreadData {
  /// Clamped, as a source one pixel wide or high has no neighbour to blend with.
  Pixel Source(int x, int y) const {
    return source.At(std::min(x, source.width - 1), std::max(source.height - 1 - y, 0));
  }

  /// `sample` takes a point of the source, of which `span` is spread over the result.
  void Fill(Vec2 span, auto sample) const {
    const Vec2 ratio = span / Vec2(result.width, result.height);
    for (int y = Start; y < End; ++y) {
      for (int x = 0; x < result.width; ++x) result.At(x, result.height - 1 - y) = sample(ratio * Vec2(x, y));
    }
  }

  const Bitmap& source;
  Bitmap& result;
  int Start, End;
};

void PointScale(const ThreadData& slice) {
  slice.Fill(Vec2(slice.source.width, slice.source.height),
             [&slice](Vec2 at) { return slice.Source(static_cast<int>(at.x), static_cast<int>(at.y)); });
}

void BilinearScale(const ThreadData& slice) {
  slice.Fill(Vec2(slice.source.width - 1, slice.source.height - 1), [&slice](Vec2 at) {
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    const Vec2 blend = glm::fract(at);
    const auto along = [&](int row) {
      return ColorLerpUnclamped(slice.Source(x, row).ToColor(), slice.Source(x + 1, row).ToColor(), blend.x);
    };
    return Pixel(ColorLerpUnclamped(along(y), along(y + 1), blend.y));
  });
}

void Scale(const Bitmap& source, Bitmap& result, void (*worker)(const ThreadData&)) {
  const int cores = std::min(static_cast<int>(std::thread::hardware_concurrency()), result.height);
  if (cores < 2) return worker({source, result, 0, result.height});

  const int rows = result.height / cores;
  std::vector<std::jthread> helpers;
  for (int i = 0; i < cores - 1; ++i) helpers.emplace_back(worker, ThreadData{source, result, rows * i, rows * (i + 1)});
  worker({source, result, rows * (cores - 1), result.height});
  Log::Info("Scaleing Process Begin.");
  for (std::jthread& helper : helpers) helper.join();
  Log::Info("Scaleing Process End.");
}

}  // namespace

void ChangeScale(Picture* texture, int width, int height, bool useBilinear) {
  const Bitmap source = texture ? texture->Read() : Bitmap();
  if (source.pixels.empty()) return Log::Error("[TextureScaleUtil.ChangeScale] 텍스쳐가 정상적이지 않습니다.");
  if (width <= 0 || height <= 0) {
    return Log::Error("[TextureScaleUtil.ChangeScale] {} 가 정상적이지 않습니다.", width <= 0 ? "width" : "height");
  }
  Bitmap result(width, height);
  Scale(source, result, useBilinear ? BilinearScale : PointScale);
  texture->SetPixels(std::move(result));
}

}  // namespace Korvel::Util::TextureScaleUtil
