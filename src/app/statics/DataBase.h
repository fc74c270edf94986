#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/statics/Data.h"

namespace Engine {
class Node;
}

namespace Korvel::Statics {

/// The static tables, by row type. They are filled at start-up, and a row lives as long as the process.
class DataBase {
 public:
  enum class TYPE_BY { ID, KEY };

  /// Null when there is no such row.
  template <class T>
  static const T* Get(int id) {
    return static_cast<const T*>(TableOf<T>().object_set_by_id.Find(id));
  }
  template <class T>
  static const T* Get(std::string_view key) {
    return Edit<T>(key);
  }
  /// For the remote configuration, the one table that changes.
  template <class T>
  static T* Edit(std::string_view key) {
    return static_cast<T*>(TableOf<T>().object_set_by_key.Find(std::string(key)));
  }

  /// The rows of one index, in table order.
  template <class T>
  static std::vector<const T*> GetValues(TYPE_BY by = TYPE_BY::ID) {
    const Table& table = TableOf<T>();
    std::vector<const T*> rows;
    for (const Data* row : by == TYPE_BY::ID ? table.object_set_by_id.rows : table.object_set_by_key.rows) {
      rows.push_back(static_cast<const T*>(row));
    }
    return rows;
  }
  template <class T>
  static std::vector<const T*> GetValuesToList(TYPE_BY by = TYPE_BY::ID) {
    return GetValues<T>(by);
  }
  /// The number of rows that have an id.
  template <class T>
  static int GetCount() {
    return static_cast<int>(GetIds<T>().size());
  }
  template <class T>
  static const std::vector<int>& GetIds() {
    return TableOf<T>().object_set_by_id.keys;
  }
  template <class T>
  static const std::vector<std::string>& GetKeys() {
    return TableOf<T>().object_set_by_key.keys;
  }

  /// Adds the rows of a table's text. It is defined in "app/statics/DataBase_Parse.h".
  template <class T>
  static void Parse(std::string_view jsonString);

  static bool Initialized() { return _initialized; }
  static void SetInitialized() { _initialized = true; }

 private:
  /// A map that remembers the order of its keys. A row that replaces another takes its place.
  template <class Key>
  struct Index {
    Data* Find(const Key& key) const {
      const auto found = places.find(key);
      return found == places.end() ? nullptr : rows[found->second];
    }
    void Put(const Key& key, Data& row);

    std::vector<Key> keys;
    std::vector<Data*> rows;
    std::unordered_map<Key, size_t> places;
  };

  struct Table {
    using RowDecoder = std::unique_ptr<Data> (*)(const Engine::Node&);
    void Parse(std::string_view jsonString, RowDecoder decode);

    std::vector<std::unique_ptr<Data>> owned;  // Also those in neither index: a row's hook may have filed it elsewhere.
    Index<int> object_set_by_id;
    Index<std::string> object_set_by_key;
  };

  template <class T>
  static Table& TableOf() {
    static Table table;
    return table;
  }

  static inline bool _initialized = false;
};

}  // namespace Korvel::Statics
