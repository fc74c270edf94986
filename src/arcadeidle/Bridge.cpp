/*
 * Gives the bridge's foothold three empty actions, which the foothold tests before calling, so
 * that stepping on it only leaves its text to read.
 */
#include "arcadeidle/Bridge.h"

#include "app/localize/LocaleKey.h"
#include "arcadeidle/AI_Foothold.h"
#include "engine/core/Fields.h"

namespace Quorbit::ArcadeIdle {

void Bridge::Describe(Engine::Fields<Bridge>& field) { ENGINE_FIELDS(field, _foothold); }

void Bridge::Init() {
  _foothold->AddActions(nullptr, nullptr, nullptr);
  _foothold->SetTextLocale(Korvel::Statics::LocaleKey::SHOP_COMING_SOON);
}

}  // namespace Quorbit::ArcadeIdle
