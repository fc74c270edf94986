#pragma once

#include <string_view>

namespace Korvel::Statics {

/// Knows the row type behind each table name.
class IParser {
 public:
  virtual ~IParser() = default;
  virtual void ParseStatic(std::string_view key, std::string_view jsonString) = 0;
};

/// Decodes the game's tables into `DataBase`, and passes over any other name.
class Parser final : public IParser {
 public:
  void ParseStatic(std::string_view key, std::string_view jsonString) override;
};

}  // namespace Korvel::Statics
