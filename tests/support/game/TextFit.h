#pragma once

#include <string_view>

/// Inside a script: expects `screen` (a name, as `Driver` takes them) to be visible, and no text on view to overflow,
/// to miss a glyph or to be a raw locale key. See `GameTest::PlayInEveryLanguageAndSize`.
void ExpectTextsFit(std::string_view screen);
