#include "engine/storage/Prefs.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <map>
#include <variant>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/storage/Files.h"

namespace Engine::Prefs {
namespace {

using Value = std::variant<double, std::string>;

constexpr std::string_view FILE_NAME = "prefs.json";
/// Short enough that the frame in which it runs out still ends within a second of the change.
constexpr double SAVE_DELAY = 1 - Time::MAX_FRAME;

struct Store {
  std::map<std::string, Value, std::less<>> values;
  std::optional<double> saveTime;  // On the real clock; set while there are unsaved changes.
  int seenWriteCount = Files::WriteCount();
  bool isWriting = false;  // A timed save is on its way to the disk.
  bool isFileDamaged = false;
  bool isFailing = false;
} store;

void MarkChanged() {
  if (!store.saveTime) store.saveTime = Time::Real() + SAVE_DELAY;
}

template <class T>
const T* Find(std::string_view key) {
  const auto found = store.values.find(key);
  return found == store.values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, Value value) {
  if (const auto found = store.values.find(key); found == store.values.end()) {
    store.values.emplace(key, std::move(value));
  } else if (found->second != value) {
    found->second = std::move(value);
  } else {
    return;
  }
  MarkChanged();
}

Node ToNode(const Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  const double number = std::get<double>(value);
  const int whole = TruncateToInt(number);
  return whole == number ? Node(whole) : Node(number);
}

/// Takes what it can from the file, and throws if that was not all.
void ReadFile() {
  const auto text = Files::Read(FILE_NAME);
  if (!text) return;
  const auto document = Node::ParseJson(*text);
  if (!document || !document->IsMap()) throw Files::Error(fmt::format("{} is not a JSON object", FILE_NAME));

  bool isWhole = true;
  for (const Node& member : *document) {
    if (member.IsText()) {
      store.values[member.Key()] = member.ToText();
    } else if (member.IsNumber()) {
      store.values[member.Key()] = member.ToNumber().value_or(0);
    } else {
      isWhole = false;
    }
  }
  if (!isWhole) throw Files::Error(fmt::format("{} holds more than numbers and texts", FILE_NAME));
}

}  // namespace

bool Has(std::string_view key) { return store.values.contains(key); }

int GetInt(std::string_view key, int fallback) {
  const double* number = Find<double>(key);
  return number ? TruncateToInt(*number) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
  const double* number = Find<double>(key);
  return number ? static_cast<float>(std::clamp<double>(*number, -FLT_MAX, FLT_MAX)) : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const std::string* text = Find<std::string>(key);
  return text ? *text : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Set(key, static_cast<double>(value)); }
void SetFloat(std::string_view key, float value) { Set(key, std::isfinite(value) ? value : 0.0); }
void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Delete(std::string_view key) {
  if (store.values.erase(std::string(key))) MarkChanged();
}

/// The changes wait for the next attempt, a while later.
void Fail(const Files::Error& error) {
  if (!std::exchange(store.isFailing, true)) Log::Error("[Prefs.Save] {}", error.what());
  store.saveTime = Time::Real() + SAVE_DELAY;
}

/// Learns how the timed save went.
void FinishWriting() {
  store.isWriting = false;
  try {
    Files::FinishWriteSoon();
    store.isFailing = false;
  } catch (const Files::Error& error) {
    Fail(error);
  }
}

std::string Document() {
  Node document = Node::Map();
  for (const auto& [key, value] : store.values) document.Set(key, ToNode(value));
  return document.ToJson() + '\n';
}

/// In the frame: the disk's sync, which can take the length of many frames, is left to another thread.
void SaveSoon() {
  Files::WriteSoon(FILE_NAME, Document());
  store.isWriting = true;
  store.saveTime.reset();
  store.seenWriteCount = Files::WriteCount();
}

void Save() {
  if (store.isWriting) FinishWriting();
  if (!store.saveTime) return;
  try {
    if (store.isFileDamaged && !Files::KeepAside(FILE_NAME)) throw Files::Error("the damaged file is in the way");
    store.isFileDamaged = false;
    Files::Write(FILE_NAME, Document());
    store.saveTime.reset();
    store.isFailing = false;
  } catch (const Files::Error& error) {
    Fail(error);
  }
  store.seenWriteCount = Files::WriteCount();
}

void Load() {
  store = {};
  try {
    ReadFile();
  } catch (const Files::Error& error) {
    Log::Error("[Prefs.Load] {}; keeping it aside", error.what());
    store.isFileDamaged = true;
    MarkChanged();
    Save();
  }
}

void SaveIfDue() {
  if (store.isWriting) {
    if (!Files::IsWriteSoonOver()) return;
    FinishWriting();
  }
  const bool followsOtherFile = std::exchange(store.seenWriteCount, Files::WriteCount()) != Files::WriteCount();
  if (!store.saveTime) return;
  // With another file, it is the state that the two files make together: that is written before the frame ends.
  if (followsOtherFile) return Save();
  if (Time::Real() < *store.saveTime) return;
  // A damaged file is kept aside first, and only once, so that save may wait for the disk.
  if (store.isFileDamaged) return Save();
  SaveSoon();
}

}  // namespace Engine::Prefs
