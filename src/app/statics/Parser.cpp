/*
 * Picks the row type whose name equals the table's name and has `DataBase` parse the text as that
 * type.
 */
#include "app/statics/Parser.h"

#include "app/localize/Locale.h"
#include "app/statics/CampaignRows.h"
#include "app/statics/DataBase_Parse.h"
#include "app/statics/ItemRows.h"
#include "app/statics/RemoteConfig.h"

namespace Korvel::Statics {
namespace {

/// A table is named after its row type.
template <class... Row>
void ParseAsOneOf(std::string_view name, std::string_view jsonString) {
  ((name == Engine::TypeName(typeid(Row)) ? DataBase::Parse<Row>(jsonString) : void()), ...);
}

}  // namespace

void Parser::ParseStatic(std::string_view key, std::string_view jsonString) {
  // The name is compared with each type listed here. A new table needs its row type in this list,
  // or its text is dropped without a message.
  ParseAsOneOf<Boss, Stage, Upgrade, OfflineReward, ShopItem, ShopCostGroup, ShadowRewardOrder, TrialRewardOrder,
               CharacterSkin, CharacterWeapon, CharacterColor, Locale, RemoteConfig>(key, jsonString);
}

}  // namespace Korvel::Statics
