#pragma once

#include "engine/core/Asset.h"

namespace Engine {
template <class T>
class Fields;
}

namespace Korvel::Core {

/// The attribution service's event tokens: the asset "Korvel/AdjustEvents". An event without a token is not sent.
struct AdjustEvents final : Engine::Asset {
  static void Describe(Engine::Fields<AdjustEvents>& field);

  /// Good until the next scene load. Without the asset every token is empty.
  static const AdjustEvents& singleton();

  // The token of a milestone; empty for a number that is none.

  std::string LevelStart(int level) const;
  std::string LevelEnd(int level) const;
  std::string AdImpression(int count) const;

  std::string first_open;
  std::string level_1_start, level_1_end, level_2_start, level_2_end, level_3_start, level_3_end, level_4_end,
      level_5_end, level_6_end, level_7_end, level_8_end, level_9_end, level_10_end, level_20_end, level_30_end,
      level_40_end, level_50_end, level_60_end, level_70_end, level_80_end, level_90_end, level_100_end;
  std::string ad_impression_1, ad_impression_3, ad_impression_5, ad_impression_10, ad_impression_20, ad_impression_30,
      ad_impression_40, ad_impression_50, ad_impression_60, ad_impression_70, ad_impression_80, ad_impression_90,
      ad_impression_100;
  std::string first_visit_shop;
  std::string first_shop_ad_reward;

 private:
  std::string TokenNamed(std::string_view field) const;
};

}  // namespace Korvel::Core
