/*
 * Passes the town's UI calls on to the top view and opens the options from its button, locked
 * against a second press while they are open.
 */
#include "arcadeidle/ArcadeIdleUIMain.h"

#include "app/save/UserData.h"
#include "app/services/HapticUtil.h"
#include "arcadeidle/TopView.h"
#include "battle/flow/BattleManager.h"
#include "engine/core/Fields.h"
#include "lobby/OptionsHelper.h"

using namespace Engine;
using namespace Quorbit::Common;

namespace Quorbit::ArcadeIdle::UI {

void ArcadeIdleUIMain::Describe(Fields<ArcadeIdleUIMain>& field) { ENGINE_FIELDS(field, _topView); }

TopView& ArcadeIdleUIMain::topview() const { return *_topView; }

void ArcadeIdleUIMain::Init() {
  _topView->Init([this] { OnClickOption(); });
}

void ArcadeIdleUIMain::ShowUIs(bool isOn) { _topView->ActivateView(isOn); }

void ArcadeIdleUIMain::OnClickOption() {
  if (_lockedButtons) return;
  HapticUtil::Haptic(HapticPattern::LightImpact);
  // `wasFancy` is copied when the options open, so the battle hears of a change only if the
  // setting differs in the callback: switching it off and on again tells it nothing.
  _lockedButtons = Options::OptionsHelper::Show([this, wasFancy = UserData::Option::Fancy()] {
    if (UserData::Option::Fancy() != wasFancy) Battle().OnChangeFancyOption();
    _lockedButtons = false;
  });
}

}  // namespace Quorbit::ArcadeIdle::UI
