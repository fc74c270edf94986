/*
 * Filters raw contacts so that the foothold's owner hears only about the character. `_onFoot`
 * pairs an arrival with a departure, and `_isStayAvailalbe` is a gate that lets one stay call
 * through and is opened again by a delay routine.
 */
#include "arcadeidle/AI_Foothold.h"

#include "app/localize/LocaleHelper.h"
#include "arcadeidle/Building.h"
#include "battle/player/Player.h"
#include "engine/core/Fields.h"
#include "engine/physics/Contact.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace Quorbit::ArcadeIdle {

bool IsWithPlayer(const Contact& contact) { return contact.OtherObject().Get<Player>() != nullptr; }

void AI_Foothold::Describe(Fields<AI_Foothold>& field) { ENGINE_FIELDS(field, _base, _text); }

void AI_Foothold::AddActions(Action onEnter, Action onStay, Action onExit) {
  _onEnter = std::move(onEnter);
  _onStay = std::move(onStay);
  _onExit = std::move(onExit);
}

void AI_Foothold::SetBuildingText(std::string value) {
  if (_text && _base) _text->SetText(std::move(value));
}

void AI_Foothold::SetTextLocale(std::string_view localeKey) {
  Korvel::Localize::LocaleHelper::Localize(_text, localeKey);
}

Routine AI_Foothold::HideFoothold() {
  co_await EndOfFrame();
  Owner().SetActive(false);
}

void AI_Foothold::OnContactBegin(const Contact& contact) {
  // The player test comes before the exchange, so another object's contact cannot set the flag; a
  // second begin without an end between them is ignored.
  if (IsWithPlayer(contact) && !std::exchange(_onFoot, true) && _onEnter) _onEnter();
}

void AI_Foothold::OnContactStay(const Contact& contact) {
  // Closing the gate here drops the contacts of the next 0.025 s. The tick is used up even if
  // `_onStay` is empty.
  if (!IsWithPlayer(contact) || !std::exchange(_isStayAvailalbe, false)) return;
  StartRoutine(Co_StayDelay(STAY_TICK));
  if (_onStay) _onStay();
}

void AI_Foothold::OnContactEnd(const Contact& contact) {
  if (IsWithPlayer(contact) && std::exchange(_onFoot, false) && _onExit) _onExit();
}

Routine AI_Foothold::Co_StayDelay(float seconds) {
  co_await Seconds(seconds);
  _isStayAvailalbe = true;
}

// Hidden, it hears no contact end, and its delay never runs out.
void AI_Foothold::OnDisable() {
  _onFoot = false;
  _isStayAvailalbe = true;
}

}  // namespace Quorbit::ArcadeIdle
