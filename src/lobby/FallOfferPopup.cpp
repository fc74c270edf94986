/*
 * Lists the popup's two buttons and three texts for the engine's field system, and fills the title
 * and both button captions from locale keys that the caller chooses. It handles no clicks itself.
 */
#include "lobby/FallOfferPopup.h"

#include "app/localize/LocaleHelper.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using Korvel::Localize::LocaleHelper;

namespace Quorbit::Lobby::UI {

void FallOfferPopup::Describe(Engine::Fields<FallOfferPopup>& field) {
  field.Base<SubPanel>();
  ENGINE_FIELDS(field, BTN_SkipAD, BTN_NoThanks, TMP_Title, TMP_SkipAD, TMP_NoThanks);
}

void FallOfferPopup::Localize(std::string_view title, std::string_view accept, std::string_view decline) const {
  LocaleHelper::Localize(TMP_Title, title);
  LocaleHelper::Localize(TMP_SkipAD, accept);
  LocaleHelper::Localize(TMP_NoThanks, decline);
}

}  // namespace Quorbit::Lobby::UI
