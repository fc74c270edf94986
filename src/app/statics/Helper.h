#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/statics/Parser.h"
#include "engine/core/Node.h"
#include "engine/scene/Routine.h"

namespace Korvel::Statics {

/// Finds the tables that the version index lists, and hands their texts to a parser.
class Helper {
 public:
  /// Takes whether there was a version index; single tables may still be missing.
  using LoadingListener = std::function<void(bool isSuccess)>;

  /// Makes the one instance. It must come before any load.
  static void Init(std::unique_ptr<IParser> parser);
  /// Loads the shipped tables, and calls back before it returns.
  static void Load(const LoadingListener& callback = {});
  /// Takes the index from the static-data server, and fetches the tables that are not shipped in the version it lists.
  /// Without an answer it loads the shipped ones.
  static Engine::Routine Co_LoadFromServer(LoadingListener callback);

  /// The index that was last loaded, as JSON; empty before that.
  static std::string staticVersions();
  /// The resource path of a table in the version of that index.
  static std::string PathOf(std::string_view fileName) { return PathOf(fileName, VersionOf(fileName)); }
  /// This game's folder on the server.
  static std::string URL();

 private:
  static constexpr std::string_view POST_FIX = ".json";
  static constexpr std::string_view VERSION = "versions";
  static constexpr std::string_view DATA = "data";
  static constexpr std::string_view SEP = "/";

  explicit Helper(std::unique_ptr<IParser> parser) : _parser(std::move(parser)) {}

  bool LoadFromResources();
  /// The shipped table's text, if there is one in that version.
  static std::optional<std::string> LoadData(std::string_view fileName, int version);
  /// Parses the shipped table in the version that the index lists. False when there is none.
  bool ParseShipped(std::string_view fileName);
  static Engine::Routine Co_Download(std::string fileName);
  /// Keeps nothing: a table that is newer than the shipped one is fetched at every start.
  static void SaveToLocal(std::string_view /*fileName*/, int /*version*/, std::string_view /*loadedString*/) {}

  /// False, changing nothing, for a text that is no JSON object.
  static bool SetVersions(std::string_view json);
  static int VersionOf(std::string_view fileName);
  static std::string PathOf(std::string_view fileName, int version);

  static inline std::unique_ptr<Helper> singleton;
  static inline Engine::Node staticVersionSet;
  std::unique_ptr<IParser> _parser;
};

/// Fills `DataBase` with the shipped tables, unless that has been done.
void LoadTables();

}  // namespace Korvel::Statics
