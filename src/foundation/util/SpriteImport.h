#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Texture;
}

namespace Korvel::Util {

/// A list of pictures with a name for each.
class SpriteImport : public Engine::Component {
 public:
  struct SpriteInfo {
    static void Describe(Engine::Fields<SpriteInfo>& field);

    std::string name;
    float scale_x = 0, scale_y = 0;
  };

  static void Describe(Engine::Fields<SpriteImport>& field);

  /// The first of that name, or null.
  std::shared_ptr<Engine::Texture> GetSprite(std::string_view name) const;
  /// By name, as in a dictionary: ascending the first time, and then the other way each time.
  void Sort();
  /// An arrow for the direction of the last sort; empty before the first.
  std::string_view GetSortSymbol() const;

  std::vector<std::shared_ptr<Engine::Texture>> m_Sprites;
  std::vector<std::string> m_Names;
  std::vector<SpriteInfo> m_SpriteInfoList;

 private:
  bool _ascending = true;  // Of the next sort.
  std::optional<bool> _ascendingSymbol;
};

}  // namespace Korvel::Util
