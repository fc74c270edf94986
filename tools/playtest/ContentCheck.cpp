#include "playtest/ContentCheck.h"

#include "boot/Boot.h"
#include "engine/core/Log.h"
#include "engine/host/Platform.h"
#include "engine/resources/Resources.h"

using namespace Engine;

namespace Playtest {

int CheckContent(const std::vector<std::string>& folders) {
  const int errorsBefore = Log::ErrorCount();
  Quorbit::RegisterGame();
  Resources::Open(WithShippedContent(folders));
  Resources::LoadAll();
  Resources::Close();
  return Log::ErrorCount() - errorsBefore;
}

}  // namespace Playtest
