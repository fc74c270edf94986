#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Node.h"

namespace Korvel::Core {

/// Named text files in the data folder. An encoded name or content is the Base64 of its UTF-16LE bytes.
struct FileSaveUtil {
  /// Replaces the file whole or not at all. A failure is logged and gives false.
  static bool Save(std::string_view fileName, std::string_view data, bool useEncodeFileName, bool useEncodeData);
  /// Empty for a missing file, and for one that cannot be read or decoded, which is logged.
  static std::string Load(std::string_view fileName, bool useEncodeFileName, bool useEncodeData);

  // The save files: one JSON object each. `useEncode` covers both the name and the content.

  static bool SaveJson(std::string_view fileName, const Engine::Node& object, bool useEncode = true);
  /// A null node when there is no save, so that look-ups in it find nothing. A file that holds no JSON object, or one
  /// that `isSound` turns down, counts as none and is kept aside, out of the way of the next save.
  static Engine::Node LoadJson(std::string_view fileName, const std::function<bool(const Engine::Node&)>& isSound = {},
                               bool useEncode = true);
};

}  // namespace Korvel::Core
