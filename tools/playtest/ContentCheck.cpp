/*
 * Counts the errors logged while the game is registered and its content opened, checked, loaded
 * and closed. Reading the log's count beforehand keeps earlier errors out of the result.
 */
#include "playtest/ContentCheck.h"

#include "app/statics/TableCheck.h"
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
  Korvel::Statics::CheckTables();
  Resources::LoadAll();
  Resources::Close();
  return Log::ErrorCount() - errorsBefore;
}

}  // namespace Playtest
