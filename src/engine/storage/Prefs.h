#pragma once

#include <string>
#include <string_view>

/// The preference store: numbers and texts by key, kept in "prefs.json". A write costs next to nothing, and reaches the
/// disk within a second (on a thread of its own, so that the frame does not wait for the disk), by the end of a frame
/// that wrote another file, and at pause and quit.
///
/// A getter gives its fallback when the key is missing, or holds a text where a number is wanted or the reverse.
namespace Engine::Prefs {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
/// A value that is not finite is stored as 0.
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Delete(std::string_view key);
/// Writes the file now, if anything changed. A failure is logged, and the changes wait for the next attempt.
void Save();

/// For the host: reads the file of the data folder in place of whatever was held. A damaged one is kept aside.
void Load();
/// For the frame loop: saves when it is time to.
void SaveIfDue();

}  // namespace Engine::Prefs
