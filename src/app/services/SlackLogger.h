#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"
#include "engine/scene/Routine.h"

namespace Korvel::Core {

/// Posts a developer build's errors to a chat channel, each with a screenshot in its thread.
class SlackLogger {
 public:
  /// Adds an attachment to every later report.
  void SetupAdditionalData(std::string_view inTitle, std::string_view inContents);
  /// Reports an error, once for each stack trace. Does nothing when the build names no channel.
  void SendToRemote(std::string_view inCondition, std::string_view inStackTrace);
  /// The routine that posts the message, and then the screenshot.
  Engine::Routine UploadScreenShot(std::string_view inCondition, std::string_view inStackTrace) const;

 private:
  static constexpr std::string_view os = "aos";

  std::vector<int> reportHashValue;
  std::vector<Engine::Node> additionalDataList;
  std::optional<bool> _enabled;
};

}  // namespace Korvel::Core
