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
  const auto isAllowed = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
  return !name.empty() && std::ranges::all_of(name, isAllowed);
}

void StoreVersions(std::string_view json) {
  try {
    Files::Write(VERSIONS_FILE, json);
    Log::Info("path {}/{}", Files::Folder(), VERSIONS_FILE);
  } catch (const Files::Error& error) {
    Log::Error("[Helper.Co_LoadFromServer] {}", error.what());
  }
}

}  // namespace

void Helper::Load(const LoadingListener& callback) {
  const bool isSuccess = LoadFromResources();
  if (callback) callback(isSuccess);
}

bool Helper::LoadFromResources() {
  const auto index = Resources::Load<TextAsset>(fmt::format("{}/versions", FOLDER));
  if (!index || !SetVersions(index->text)) return false;
  for (const Node& table : staticVersionSet) LoadData(table.Key());
  return true;
}

bool Helper::LoadData(std::string_view fileName) {
  const auto table = Resources::Load<TextAsset>(PathOf(fileName));
  if (table) _parser->ParseStatic(fileName, table->text);
  return table != nullptr;
}

Routine Helper::Co_LoadFromServer(LoadingListener callback) {
  Http::Request request;
  request.url = URL() + "/versions.json";
  const Http::Call call(request);
  for (float left = VERSIONS_TIME_OUT; !call.IsDone() && left > 0; left -= Time::Delta()) co_await NextFrame();
  if (!call.Result().IsSuccess() || !SetVersions(call.Result().body)) co_return Load(callback);

  StoreVersions(call.Result().body);
  const Node tables = staticVersionSet;  // Another load may replace the index while this one waits.
  for (const Node& table : tables) {
    if (!IsIdentifier(table.Key())) {
      Log::Error("[Helper.Co_LoadFromServer] The server lists a table whose name is no identifier.");
    } else if (!LoadData(table.Key())) {
      co_await Co_Download(table.Key());
    }
  }
  if (callback) callback(true);
}

Routine Helper::Co_Download(std::string fileName) {
  Http::Request request;
  request.url = fmt::format("{}/{}/data.json", URL(), fileName);
  const Http::Call call(request);
  co_await call.Completion();
  if (call.Result().IsSuccess()) {
    _parser->ParseStatic(fileName, call.Result().body);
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

std::string Helper::PathOf(std::string_view fileName) {
  return fmt::format("{}/{}_{}", FOLDER, fileName, Util::IntValue(staticVersionSet[fileName].ToText()));
}

std::string Helper::URL() { return fmt::format("{}/{}", BuildSetting::FIREBASE_URL(), BuildSetting::CODE()); }

void LoadTables() {
  if (DataBase::Initialized()) return;
  Helper::Init(std::make_unique<Parser>());
  Helper::Load([](bool isSuccess) {
    if (isSuccess) DataBase::SetInitialized();
  });
}

}  // namespace Korvel::Statics
