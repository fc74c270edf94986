#pragma once

#include <string>

namespace Engine {
template <class T>
class Fields;
}

namespace Korvel::Statics {

/// A row of a static table. Its described fields are the table's columns.
struct Data {
  virtual ~Data() = default;
  static void Describe(Engine::Fields<Data>& field);

  /// Runs once the columns are filled.
  virtual void ParseJson() {}

  int id = 0;
  std::string key;
};

}  // namespace Korvel::Statics
