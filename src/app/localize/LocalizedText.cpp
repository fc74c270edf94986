/*
 * Gives the text on its object a caption from a locale key, and can report a missing text or key.
 */
#include "app/localize/LocalizedText.h"

#include "app/localize/Locale.h"
#include "app/localize/LocaleHelper.h"
#include "app/statics/DataBase.h"
#include "engine/core/Fields.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

using namespace Engine;
using Korvel::Statics::DataBase;

namespace Korvel::Localize {

void LocalizedText::Describe(Fields<LocalizedText>& field) { ENGINE_FIELDS(field, key); }

// The helper keeps its own copy of the key, so changing `key` afterwards does not change the
// caption.
void LocalizedText::OnCreate() { LocaleHelper::Localize(Owner().Get<Text>(), key); }

std::string LocalizedText::Check() const {
  if (!Owner().Get<Text>()) return "there is no Text on its object";
  // The first scene is read before the tables are.
  const bool isUnknown = DataBase::Initialized() && !DataBase::Get<Statics::Locale>(key);
  // An empty result means no complaint.
  return isUnknown ? fmt::format("there is no locale key '{}'", key) : std::string();
}

}  // namespace Korvel::Localize
