/*
 * Reads a version index, then passes the text of the tables it lists to the parser. The index
 * comes from the shipped resources or from the server; the one read last stays in the shared
 * `staticVersionSet`, from which versions and resource paths are derived. So the index must be set
 * before a table is looked up. A server load still prefers a shipped table of the listed version
 * and downloads only where there is none.
 */
#include "app/statics/Helper.h"

#include "app/startup/BuildSetting.h"
#include "app/statics/DataBase.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/Http.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Files.h"
#include "foundation/util/Values.h"

using namespace Engine;
using Korvel::BuildTools::BuildSetting;

namespace Korvel::Statics {
namespace {

constexpr std::string_view FOLDER = "text/statics";
constexpr std::string_view VERSIONS_FILE = "versions.txt";
constexpr float VERSIONS_TIME_OUT = 15;  // seconds

/// Only such a name may become part of a path or an address.
bool IsIdentifier(std::string_view name) {
  // The parameter is `unsigned char` because `std::isalnum` is undefined for the negative values
  // that a plain `char` can hold.
  const auto isAllowed = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
  return !name.empty() && std::ranges::all_of(name, isAllowed);
}

void StoreVersions(std::string_view json) {
  try {
    Files::Write(VERSIONS_FILE, json);
    Log::Info("path {}/{}", Files::Folder(), VERSIONS_FILE);
  } catch (const Files::Error& error) {
    // A failed write costs only the stored copy; the load goes on with the index in memory.
    Log::Error("[Helper.Co_LoadFromServer] {}", error.what());
  }
}

}  // namespace

void Helper::Init(std::unique_ptr<IParser> parser) { singleton.reset(new Helper(std::move(parser))); }

void Helper::Load(const LoadingListener& callback) {
  const bool isSuccess = singleton->LoadFromResources();
  if (callback) callback(isSuccess);
}

bool Helper::LoadFromResources() {
  const auto index = Resources::Load<TextAsset>(fmt::format("{}{}{}", FOLDER, SEP, VERSION));
  if (!index || !SetVersions(index->text)) return false;
  // `ParseShipped` takes the version from the index, so this loop has to follow `SetVersions`. A
  // table without a shipped text is skipped, and the result is still true.
  for (const Node& table : staticVersionSet) ParseShipped(table.Key());
  return true;
}

std::optional<std::string> Helper::LoadData(std::string_view fileName, int version) {
  const auto table = Resources::Load<TextAsset>(PathOf(fileName, version));
  return table ? std::optional(table->text) : std::nullopt;
}

bool Helper::ParseShipped(std::string_view fileName) {
  const std::optional<std::string> loadedString = LoadData(fileName, VersionOf(fileName));
  if (loadedString) _parser->ParseStatic(fileName, *loadedString);
  return loadedString.has_value();
}

Routine Helper::Co_LoadFromServer(LoadingListener callback) {
  Http::Request request;
  request.url = fmt::format("{}/{}{}", URL(), VERSION, POST_FIX);
  const Http::Call call(request);
  // Each frame takes its share off the 15 seconds, so the wait ends with the answer or when they
  // are used up. The index is replaced only by a successful answer that parses as a JSON map;
  // otherwise the shipped tables are loaded.
  for (float left = VERSIONS_TIME_OUT; !call.IsDone() && left > 0; left -= Time::Delta()) co_await NextFrame();
  if (!call.Result().IsSuccess() || !SetVersions(call.Result().body)) co_return Load(callback);

  StoreVersions(call.Result().body);
  const Node tables = staticVersionSet;  // Another load may replace the index while this one waits.
  for (const Node& table : tables) {
    if (!IsIdentifier(table.Key())) {
      Log::Error("[Helper.Co_LoadFromServer] The server lists a table whose name is no identifier.");
    } else if (!singleton->ParseShipped(table.Key())) {
      co_await Co_Download(table.Key());
    }
  }
  if (callback) callback(true);
}

// The name is taken by value, because the coroutine still needs it after the wait.
Routine Helper::Co_Download(std::string fileName) {
  Http::Request request;
  // For `Boss` this is `Boss/data.json` under `URL()`. The version is not part of the address.
  request.url = fmt::format("{}/{}/{}{}", URL(), fileName, DATA, POST_FIX);
  const Http::Call call(request);
  co_await call.Completion();
  if (call.Result().IsSuccess()) {
    singleton->_parser->ParseStatic(fileName, call.Result().body);
    SaveToLocal(fileName, VersionOf(fileName), call.Result().body);
  } else {
    Log::Error("[Helper.Co_LoadFromServer] {} did not arrive (status {}).", fileName, call.Result().status);
  }
}

bool Helper::SetVersions(std::string_view json) {
  std::optional<Node> versions = Node::ParseJson(json);
  if (!versions || !versions->IsMap()) return false;
  staticVersionSet = std::move(*versions);
  return true;
}

std::string Helper::staticVersions() { return staticVersionSet.IsNull() ? std::string() : staticVersionSet.ToJson(); }

int Helper::VersionOf(std::string_view fileName) { return Util::IntValue(staticVersionSet[fileName].ToText()); }

std::string Helper::PathOf(std::string_view fileName, int version) {
  // Version 3 of `Boss` is found at `text/statics/Boss_3`.
  return fmt::format("{}{}{}_{}", FOLDER, SEP, fileName, version);
}

std::string Helper::URL() { return fmt::format("{}/{}", BuildSetting::FIREBASE_URL(), BuildSetting::CODE()); }

// The mark is set only when the index could be read, so after a failure the next call tries again.
// `Load` calls back before it returns, so the mark is in place when this function ends.
void LoadTables() {
  if (DataBase::Initialized()) return;
  Helper::Init(std::make_unique<Parser>());
  Helper::Load([](bool isSuccess) {
    if (isSuccess) DataBase::SetInitialized();
  });
}

}  // namespace Korvel::Statics
