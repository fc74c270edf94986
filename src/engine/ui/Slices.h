#pragma once

#include <map>
#include <string>

#include "engine/core/Asset.h"
#include "engine/ui/Area.h"

namespace Engine {

template <class T>
class Fields;

/// The pictures that may be stretched, by resource path, with the borders that keep their size meanwhile.
struct Slices final : Asset {
  static void Describe(Fields<Slices>& field);

  std::map<std::string, Insets> borders;
};

}  // namespace Engine
