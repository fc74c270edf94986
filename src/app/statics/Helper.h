#pragma once

#include <functional>
#include <memory>

#include "app/statics/Parser.h"
#include "engine/core/Node.h"
#include "engine/scene/Routine.h"

namespace Korvel::Statics {

/// Finds the tables that the version index lists, and hands their texts to a parser.
class Helper {
 public:
  /// Takes whether there was a version index; single tables may still be missing.
  using LoadingListener = std::function<void(bool isSuccess)>;

  /// Must come before any load.
  static void Init(std::unique_ptr<IParser> parser) { _parser = std::move(parser); }
  /// Loads the shipped tables, and calls back before it returns.
  static void Load(const LoadingListener& callback = {});
  /// Takes the index from the static-data server, and fetches the tables that are not shipped in the version it lists.
  /// Without an answer it loads the shipped ones.
  static Engine::Routine Co_LoadFromServer(LoadingListener callback);

  /// The index that was last loaded, as JSON; empty before that.
  static std::string staticVersions();
  /// The resource path of a table in the version of that index.
  static std::string PathOf(std::string_view fileName);
  /// This game's folder on the server.
  static std::string URL();

 private:
  static bool LoadFromResources();
  /// Parses the shipped table, if there is one in the listed version.
  static bool LoadData(std::string_view fileName);
  /// False, changing nothing, for a text that is no JSON object.
  static bool SetVersions(std::string_view json);
  static Engine::Routine Co_Download(std::string fileName);

  static inline std::unique_ptr<IParser> _parser;
  static inline Engine::Node staticVersionSet;
};

/// Fills `DataBase` with the shipped tables, unless that has been done.
void LoadTables();

}  // namespace Korvel::Statics
