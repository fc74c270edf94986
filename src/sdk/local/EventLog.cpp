/*
 * Appends each event as one JSON line, and trims the file first when the line would take it over
 * the limit.
 */
#include "sdk/local/EventLog.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

using namespace Engine;

namespace Sdk::Local::EventLog {
namespace {

bool isFailing = false;  // A full disk is worth one error line, not one an event.

void DropOlderHalf() {
  const std::string lines = Files::Read(FILE_NAME).value_or("");
  // Cuts at the first line break within the last 262144 bytes, so no partial line stays: a file of
  // 500000 bytes is searched from 237856.
  const size_t cut = lines.find('\n', lines.size() - std::min(lines.size(), MAX_BYTES / 2));
  Files::Write(FILE_NAME, cut == std::string::npos ? "" : lines.substr(cut + 1));
}

}  // namespace

void Write(std::string_view service, std::string_view name, Node params) {
  const std::string line =
      Node::Map({{"service", service}, {"name", name}, {"params", std::move(params)}}).ToJson() + '\n';
  try {
    if (Files::Size(FILE_NAME) + line.size() > MAX_BYTES) DropOlderHalf();
    Files::Append(FILE_NAME, line);
    isFailing = false;
  } catch (const Files::Error& error) {
    // Logs the first failure only; a successful write rearms it.
    if (!std::exchange(isFailing, true)) Log::Error("[EventLog.Write] {}", error.what());
  }
}

}  // namespace Sdk::Local::EventLog
