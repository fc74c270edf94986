/*
 * Supplies the typed half of table parsing: a decoder that makes a `T` from one JSON element and
 * hands it over as `Data`.
 */
#pragma once

#include "app/statics/DataBase.h"
#include "foundation/util/Records.h"

namespace Korvel::Statics {

template <class T>
void DataBase::Parse(std::string_view jsonString) {
  TableOf<T>().Parse(jsonString, [](const Engine::Node& element) -> std::unique_ptr<Data> {
    auto row = std::make_unique<T>();
    Util::DecodeTo(element, *row);
    return row;
  });
}

}  // namespace Korvel::Statics
