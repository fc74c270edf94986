#include "foundation/util/TextureScaleUtil.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

using namespace Engine;

namespace Korvel::Util::TextureScaleUtil {
namespace {

/// One worker's share of a scaling: the rows [Start, End) of the result.
struct ThreadData {
  int Start, End;
};

/// The working state of one scaling. Rows count from the bottom.
class Scaling {
 public:
  Scaling(Bitmap source, int width, int height, bool useBilinear)
      : _textureColors(std::move(source)),
        _newColors(width, height),
        _orgWidth(_textureColors.width),
        _targetWidth(width),
        // A blend also reads the next pixel, so it spreads one pixel less over the result.
        _ratio((Vec2(_orgWidth, _textureColors.height) - (useBilinear ? 1.0f : 0.0f)) / Vec2(width, height)),
        _worker(useBilinear ? &Scaling::BilinearScale : &Scaling::PointScale) {}

  /// The calling thread takes the last slice, which has the odd rows.
  Bitmap Run() && {
    const int height = _newColors.height;
    const int cores = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, height);
    const int rows = height / cores;
    _finishCount = cores;
    std::vector<std::jthread> helpers;
    for (int i = 0; i < cores - 1; ++i) helpers.emplace_back(_worker, this, ThreadData{rows * i, rows * (i + 1)});
    (this->*_worker)({rows * (cores - 1), height});
    if (!helpers.empty()) AwaitSlices();
    return std::move(_newColors);
  }

 private:
  void PointScale(ThreadData slice) {
    Fill(slice, [this](int x, int y, Vec2) { return Source(x, y); });
  }

  void BilinearScale(ThreadData slice) {
    Fill(slice, [this](int x, int y, Vec2 blend) {
      const auto along = [&](int row) {
        return ColorLerpUnclamped(Source(x, row).ToColor(), Source(x + 1, row).ToColor(), blend.x);
      };
      return Pixel(ColorLerpUnclamped(along(y), along(y + 1), blend.y));
    });
  }

  /// `sample` takes a pixel of the source, and how far the point lies toward the next.
  void Fill(ThreadData slice, auto sample) {
    for (int y = slice.Start; y < slice.End; ++y) {
      for (int x = 0; x < _targetWidth; ++x) {
        const Vec2 at = _ratio * Vec2(x, y);
        _newColors.At(x, _newColors.height - 1 - y) =
            sample(static_cast<int>(at.x), static_cast<int>(at.y), glm::fract(at));
      }
    }
    const std::lock_guard lock(_mutex);
    if (--_finishCount == 0) _finished.notify_one();
  }

  /// Clamped, as a source one pixel wide or high has no neighbour to blend with.
  Pixel Source(int x, int y) const {
    return _textureColors.At(std::min(x, _orgWidth - 1), std::max(_textureColors.height - 1 - y, 0));
  }

  void AwaitSlices() {
    Log::Info("Scaleing Process Begin.");
    std::unique_lock lock(_mutex);
    _finished.wait(lock, [this] { return _finishCount == 0; });
    Log::Info("Scaleing Process End.");
  }

  const Bitmap _textureColors;
  Bitmap _newColors;
  const int _orgWidth, _targetWidth;
  const Vec2 _ratio;  // Source pixels to a pixel of the result.
  void (Scaling::*const _worker)(ThreadData);
  int _finishCount = 0;  // Slices still running.
  std::mutex _mutex;
  std::condition_variable _finished;
};

}  // namespace

void ChangeScale(Picture* texture, int width, int height, bool useBilinear) {
  Bitmap source = texture ? texture->Read() : Bitmap();
  if (source.pixels.empty()) return Log::Error("[TextureScaleUtil.ChangeScale] 텍스쳐가 정상적이지 않습니다.");
  if (width <= 0 || height <= 0) {
    return Log::Error("[TextureScaleUtil.ChangeScale] {} 가 정상적이지 않습니다.", width <= 0 ? "width" : "height");
  }
  texture->SetPixels(Scaling(std::move(source), width, height, useBilinear).Run());
}

}  // namespace Korvel::Util::TextureScaleUtil
