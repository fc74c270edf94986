/*
 * Gives development builds a cheat panel in the lobby. OnFirstFrame switches the whole panel off
 * in other builds, or else fills the skin list and starts with the box closed. Presses arrive in
 * OnButtonEvent, which passes them to the battle's cheats or to the small helpers that change and
 * save the user's data, while a skin choice comes through the dropdown's own event to WearSkin.
 */
#include "lobby/ChatingView.h"

#include <limits>

#include "app/ads/AdManager.h"
#include "app/save/User.h"
#include "app/startup/BuildSetting.h"
#include "app/statics/DataBase.h"
#include "app/statics/ItemRows.h"
#include "battle/flow/BattleManager.h"
#include "battle/player/Player.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Rect.h"
#include "foundation/util/Values.h"

using namespace Engine;
using Korvel::Ads::AdManager;
using Korvel::BuildTools::BuildSetting;
using Korvel::Core::User;
using Korvel::Statics::DataBase;
using Korvel::Util::IntValue;

namespace Quorbit::Lobby::UI {
namespace {

// Zero and negative stages are ignored.
void GotoStage(int stage) {
  if (stage > 0) Battle().Cheat_GoLevel(stage);
}

// The sign typed does not matter: 30 and -30 both pass -30. Converting to float first keeps the
// absolute value of the smallest int from overflowing.
void PretendAbsence(int minutes) { Battle().Cheat_SaveTime(-std::abs(static_cast<float>(minutes))); }

void GetHugeCoin() {
  User::SetCoin(std::numeric_limits<int>::max());
  User::Save();
}

void DisableAds() {
  AdManager::HideBanner();
  User::SetNoAds(true);
  User::Save();
}

}  // namespace

void ChatingView_Base::Box::Describe(Fields<Box>& field) {
  field.Base<SubPanel>();
  ENGINE_FIELDS(field, BTN_Close, BTN_BgToBlack, BTN_BgToGreen, BTN_GetHugeCoin, BTN_DisableAds, BTN_GotoStage,
                BTN_ChangeOfflineMinute, TDD_CharacterSkin, TIF_Stage, TIF_OfflineMinute);
}

void ChatingView_Base::Describe(Fields<ChatingView_Base>& field) {
  ENGINE_FIELDS(field, BTN_NextStage, BTN_PrevStage, BTN_OnOffMenu, GO_dimd, CLS_Box);
}

void ChatingView::OnFirstFrame() {
  if (!BuildSetting::IS_DEV()) return Owner().SetActive(false);
  ListSkins();
  ShowBox(false);
}

void ChatingView::OnButtonEvent(Button& button) {
  // Checked again here, so the cheats stay shut even if a press arrives before the first frame has
  // hidden the panel.
  if (!BuildSetting::IS_DEV()) return;
  if (&button == BTN_NextStage) return Battle().Cheat_GoNextLevel();
  if (&button == BTN_PrevStage) return Battle().Cheat_GoPrevLevel();
  if (&button == BTN_OnOffMenu) return ShowBox(true);
  if (&button == CLS_Box.BTN_Close) return ShowBox(false);
  if (&button == CLS_Box.BTN_GotoStage) return GotoStage(IntValue(CLS_Box.TIF_Stage->GetText()));
  if (&button == CLS_Box.BTN_ChangeOfflineMinute) return PretendAbsence(IntValue(CLS_Box.TIF_OfflineMinute->GetText()));
  if (&button == CLS_Box.BTN_BgToBlack) return Battle().Cheat_SetBackgroundToBlack();
  if (&button == CLS_Box.BTN_BgToGreen) return Battle().Cheat_SetBackgroundToGreen();
  if (&button == CLS_Box.BTN_GetHugeCoin) return GetHugeCoin();
  if (&button == CLS_Box.BTN_DisableAds) return DisableAds();
}

void ChatingView::ShowBox(bool isShown) {
  CLS_Box.GO_Self->SetActive(isShown);
  GO_dimd->SetActive(isShown);
}

void ChatingView::ListSkins() {
  for (const auto* skin : DataBase::GetValues<Korvel::Statics::CharacterSkin>()) {
    _characterSkinIds.push_back(skin->id);
    _characterSkinNames.push_back(skin->name);
  }
  Dropdown& skins = *CLS_Box.TDD_CharacterSkin;
  skins.SetOptions(_characterSkinNames);
  const auto worn = std::ranges::find(_characterSkinIds, User::Skin());
  // A worn skin that is not in the table gives -1 instead of an index.
  skins.SetValue(worn == _characterSkinIds.end() ? -1 : static_cast<int>(worn - _characterSkinIds.begin()));
  // Listens after the preset above, so filling the list cannot set off WearSkin.
  skins.onValueChanged.Listen(*this, &ChatingView::WearSkin);
}

// Needs an index within the listed skins and a player in the battle. TryCreateSkin gets no id, so
// the choice is stored first.
void ChatingView::WearSkin(int index) {
  User::SetSkin(_characterSkinIds[index]);
  User::Save();
  Battle().player->TryCreateSkin(true);
  Battle().player->SetTranscendBodyScale(0);
}

}  // namespace Quorbit::Lobby::UI
