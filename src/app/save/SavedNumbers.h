#pragma once

#include "app/save/FileSaveUtil.h"
#include "engine/core/Node.h"
#include "foundation/util/Values.h"

/// The save files of the shop and the rewards hold lists of records whose numbers are written as texts.
namespace Korvel::Core::SavedNumbers {

inline Engine::Node Write(int number) { return std::to_string(number); }

/// From a text or a number alike; 0 for anything that spells no int.
inline int Read(const Engine::Node& value) { return Util::IntValue(value.ToText()); }

/// The elements of a list that are objects; none when it is no list.
inline std::vector<const Engine::Node*> Records(const Engine::Node& list) {
  std::vector<const Engine::Node*> records;
  for (const Engine::Node& element : list) {
    if (list.IsList() && element.IsMap()) records.push_back(&element);
  }
  return records;
}

/// The one list that a save file holds, under `key`. A file without it counts as damaged, and gives no elements.
inline Engine::Node LoadList(std::string_view fileName, std::string_view key, bool useEncode) {
  const auto hasList = [key](const Engine::Node& file) { return file[key].IsList(); };
  return FileSaveUtil::LoadJson(fileName, hasList, useEncode)[key];
}

}  // namespace Korvel::Core::SavedNumbers
