/*
 * Listens to the log from construction to destruction and keeps a copy of each error line until
 * `Take` hands it over.
 */
#include "support/ErrorLines.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

using namespace Engine;

ErrorLines::ErrorLines() {
  _listener = Log::OnLine().Listen([this](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) _lines.emplace_back(line);
  });
}

ErrorLines::~ErrorLines() {
  // The listener captures `this`, so it must not outlive the object.
  Log::OnLine().Remove(_listener);
  FailOnAny();
}

void ErrorLines::FailOnAny() {
  for (const std::string& line : Take()) ADD_FAILURE() << "unexpected error line: " << line;
}
