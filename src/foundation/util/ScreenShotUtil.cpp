#include "foundation/util/ScreenShotUtil.h"

#include <filesystem>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "foundation/util/TextureScaleUtil.h"

using namespace Engine;

namespace Korvel::Util::ScreenShotUtil {
namespace {

constexpr std::string_view TAG = "[ScreenShotUtil.SaveScene]";
/// Smaller pictures are softened a little.
constexpr int SHARP_SIZE = 1024;

/// Transparent where the picture does not reach.
Bitmap BottomLeftSquare(const Bitmap& picture, int size) {
  Bitmap square(size, size);
  for (int up = 1; up <= std::min(size, picture.height); ++up) {
    for (int x = 0; x < std::min(size, picture.width); ++x)
      square.At(x, size - up) = picture.At(x, picture.height - up);
  }
  return square;
}

std::string CapturePng(Camera& camera, int size) {
  if (!camera.target) {
    camera.target = std::make_shared<RenderTarget>(size, size);
    camera.Render();
  }
  Picture shot(BottomLeftSquare(std::exchange(camera.target, nullptr)->Read(), size));
  if (size < SHARP_SIZE) TextureScaleUtil::ChangeScale(&shot, size, size, true);
  return shot.Read().ToPng();
}

}  // namespace

void SaveScene(std::string folder, std::string fileName, Camera* camera, int outputSize) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (folder.empty() || error) return Log::Error("{} 폴더 경로가 정상적이지 않습니다.", TAG);
  if (fileName.empty()) return Log::Error("{} 파일 이름이 지정되지 않았습니다.", TAG);
  if (!camera) return Log::Error("{} 카메라가 지정되지 않았습니다.", TAG);
  if (outputSize <= 0 || !Graphics::EnsureStarted()) return Log::Error("{} cannot draw at size {}", TAG, outputSize);

  if (folder.ends_with('/')) folder.pop_back();
  if (fileName.find(".png") == fileName.npos) fileName += ".png";
  const std::string path = fmt::format("{}/{}", folder, fileName);
  try {
    Files::WriteAt(path, CapturePng(*camera, outputSize));
    Log::Info("<color=#00ff55>화면 저장을 완료했습니다.</color>\n{}", path);
  } catch (const Files::Error& failure) {
    Log::Error("{} {}", TAG, failure.what());
  }
}

}  // namespace Korvel::Util::ScreenShotUtil
