/*
 * Finds the token for a level or an impression count by building the name of a field from the
 * number and reading that field from the asset. The field names therefore serve as lookup keys,
 * and renaming one cuts it off from its milestone.
 */
#include "app/analytics/AdjustEvents.h"

#include "engine/core/Fields.h"
#include "engine/resources/Resources.h"

using namespace Engine;

namespace Korvel::Core {

void AdjustEvents::Describe(Fields<AdjustEvents>& field) {
  ENGINE_FIELDS(field, first_open, level_1_start, level_1_end, level_2_start, level_2_end, level_3_start, level_3_end,
                level_4_end, level_5_end, level_6_end, level_7_end, level_8_end, level_9_end, level_10_end,
                level_20_end, level_30_end, level_40_end, level_50_end, level_60_end, level_70_end, level_80_end,
                level_90_end, level_100_end, ad_impression_1, ad_impression_3, ad_impression_5, ad_impression_10,
                ad_impression_20, ad_impression_30, ad_impression_40, ad_impression_50, ad_impression_60,
                ad_impression_70, ad_impression_80, ad_impression_90, ad_impression_100, first_visit_shop,
                first_shop_ad_reward);
}

const AdjustEvents& AdjustEvents::singleton() {
  // Static, so that the reference returned without an asset stays valid.
  static const AdjustEvents none;
  const auto loaded = Resources::Load<AdjustEvents>("Korvel/AdjustEvents");
  return loaded ? *loaded : none;
}

std::string AdjustEvents::LevelStart(int level) const { return TokenNamed(fmt::format("level_{}_start", level)); }
// Level 10 gives "level_10_end", which is a field; level 11 gives "level_11_end", which is none,
// so its token is empty.
std::string AdjustEvents::LevelEnd(int level) const { return TokenNamed(fmt::format("level_{}_end", level)); }
std::string AdjustEvents::AdImpression(int count) const { return TokenNamed(fmt::format("ad_impression_{}", count)); }

std::string AdjustEvents::TokenNamed(std::string_view field) const { return ToNode(*this)[field].ToText(); }

}  // namespace Korvel::Core
