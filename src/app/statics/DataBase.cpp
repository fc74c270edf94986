/*
 * Turns the JSON list of one table into rows that the table owns, and files them by id and by key
 * as far as the header element names those columns.
 */
#include "app/statics/DataBase.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"

using namespace Engine;

namespace Korvel::Statics {

void Data::Describe(Fields<Data>& field) { ENGINE_FIELDS(field, id, key); }

template <class Key>
void DataBase::Index<Key>::Put(const Key& key, Data& row) {
  // A new key gets the next free slot, so `keys` and `rows` must grow together. With the ids 5, 7,
  // 5 the second 5 lands in slot 0 again, and the order stays 5, 7.
  const auto [place, isNew] = places.try_emplace(key, rows.size());
  if (isNew) {
    keys.push_back(key);
    rows.push_back(&row);
  } else {
    rows[place->second] = &row;
  }
}

void DataBase::Table::Parse(std::string_view jsonString, RowDecoder decode) {
  const std::optional<Node> table = Node::ParseJson(jsonString);
  if (!table || !table->IsList() || table->Size() < 2) return Log::Error("!!!");

  const Node& header = *table->begin();
  const bool hasIds = header.Find("id");
  const bool hasKeys = header.Find("key");
  for (const Node& element : *table) {
    if (&element == &header || !element.IsMap()) continue;

    Data& row = *owned.emplace_back(decode(element));
    if (hasIds && row.id > 0) object_set_by_id.Put(row.id, row);
    if (hasKeys && !row.key.empty()) object_set_by_key.Put(row.key, row);
    row.ParseJson();
  }
}

}  // namespace Korvel::Statics
