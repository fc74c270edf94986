#pragma once

#include <string>

namespace Engine {
class Camera;
}

namespace Korvel::Util::ScreenShotUtil {

enum class EOutputPostProcessing { None, ChangeScale };

/// Saves what a camera sees as a square PNG file, making the folder if need be. A camera that has a target is not drawn
/// again: the bottom left of that is saved. Either way the camera is left without a target.
void SaveScene(std::string folder, std::string fileName, Engine::Camera* camera, int outputSize);

}  // namespace Korvel::Util::ScreenShotUtil
