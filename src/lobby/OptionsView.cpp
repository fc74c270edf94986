/*
 * Fills the options popup from the saved settings and the supported languages, and turns presses
 * and dropdown choices back into saved changes. `OnFirstFrame` draws the toggles and the language
 * list before it listens to the dropdown. Each press goes through `OnButtonEvent`, where `Apply`
 * writes the option and then redraws its toggle from the saved value. Closing goes through the
 * static callback in `OpenParam`, which must be set before the popup can close.
 */
#include "lobby/OptionsView.h"

#include "app/audio/AudioManager.h"
#include "app/localize/FontManager.h"
#include "app/localize/Locale.h"
#include "app/localize/LocaleHelper.h"
#include "app/localize/LocaleKey.h"
#include "app/save/UserData.h"
#include "app/services/HapticUtil.h"
#include "engine/audio/Sound.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

using namespace Engine;
using namespace Korvel::Localize;
using Korvel::Statics::LocaleKey;
using Quorbit::Common::HapticPattern;
using Quorbit::Common::HapticUtil;
using Option = Quorbit::Common::UserData::Option;

namespace Quorbit::Options::UI {
namespace {

// One for each value of `EToggleType`. `ToggleOf` indexes the list without a check of its own, so
// `OnFirstFrame` compares the size with this first.
constexpr size_t TOGGLE_COUNT = 3;

}  // namespace

void OptionsView_Base::OptionToggle::Describe(Fields<OptionToggle>& field) {
  field.Base<SubPanel>();
  ENGINE_FIELDS(field, BTN_Toggle, GO_Icon_Off, GO_Icon_On, GO_Bg_Off, GO_Bg_On, GO_Toggle_Off, GO_Toggle_On,
                TMP_Caption);
}

void OptionsView_Base::Describe(Fields<OptionsView_Base>& field) {
  ENGINE_FIELDS(field, LIST_CLS_OptionToggle, BTN_Close, BTN_Youtube, BTN_Instagram, BTN_Tiktok, GO_line, RTF_contents,
                TMP_Title, TMP_FollowUs, TDD_Language);
}

void OptionsView::Describe(Fields<OptionsView>& field) {
  field.Base<OptionsView_Base>();
  ENGINE_FIELDS(field, _ac_button, URL_YOUTUBE, URL_INSTAGRAM, URL_TIKTOK);
}

void OptionsView::OnFirstFrame() {
  if (LIST_CLS_OptionToggle.size() < TOGGLE_COUNT) {
    Log::Error("[OptionsView.Start] LIST_CLS_OptionToggle 노드가 손상되었습니다.");
    // Leaves before any refresh, since those would read past the end of a short list.
    return Close();
  }
  LocaleHelper::Localize(TMP_FollowUs, LocaleKey::OPTION_FOLLOWUS);
  RefreshHaptic();
  RefreshSound();
  RefreshFancy();
  RefreshLanguageDropdown();
  // Comes after the first fill, so that only later changes reach `ChooseLanguage`.
  TDD_Language->onValueChanged.Listen(*this, &OptionsView::ChooseLanguage);
  RTF_contents->SetSize(CONTENTS_SIZE_SMALL);
}

void OptionsView::RefreshHaptic() {
  RefreshToggle(ToggleOf(EToggleType::Haptic), Option::Haptic(), LocaleKey::OPTION_VIBRATION);
}

void OptionsView::RefreshSound() {
  RefreshToggle(ToggleOf(EToggleType::Sound), Option::Sound(), LocaleKey::OPTION_SOUND);
}
void OptionsView::RefreshFancy() {
  RefreshToggle(ToggleOf(EToggleType::Fancy), Option::Fancy(), LocaleKey::OPTION_FANCY);
}

// The pictures come in pairs of which one is shown and the other hidden, so both halves are set on
// each call and no earlier state matters.
void OptionsView::RefreshToggle(const OptionToggle& toggle, bool isOn, std::string_view localeKey) {
  LocaleHelper::Localize(toggle.TMP_Caption, localeKey);
  for (Object* part : {toggle.GO_Icon_On, toggle.GO_Toggle_On, toggle.GO_Bg_On}) Show(part, isOn);
  for (Object* part : {toggle.GO_Icon_Off, toggle.GO_Toggle_Off, toggle.GO_Bg_Off}) Show(part, !isOn);
}

void OptionsView::RefreshLanguageDropdown() {
  const FontManagerSettings* settings = FontManagerSettings::Instance();
  // Fetched once and then kept, as `ChooseLanguage` looks up its index in this same list. Without
  // settings it stays empty, and so does the dropdown.
  if (_languageInfos.empty() && settings) _languageInfos = settings->SupportedLanguageInfos();

  std::vector<std::string> names;
  int selected = 0;
  for (const auto& info : _languageInfos) {
    // The size before the push is the index of this entry: 2 for the third language. If the
    // current language is not in the list, the first entry stays selected.
    if (info.Language == FontManager::Instance().CurrentLanguage()) selected = static_cast<int>(names.size());
    names.push_back(Korvel::Statics::ExtensionMethod::Locale("LANGUAGE_" + info.Code));
  }
  // Filling the dropdown can raise `onValueChanged` as a choice by the player would. The flag
  // makes `ChooseLanguage` ignore that.
  _lockedTDDValueChange = true;
  TDD_Language->SetOptions(std::move(names));
  TDD_Language->SetValue(selected);
  _lockedTDDValueChange = false;
}

void OptionsView::ChooseLanguage(int index) {
  const auto language = _languageInfos[index].Language;
  if (_lockedTDDValueChange || language == FontManager::Instance().CurrentLanguage()) return;
  FontManager::Instance().ChangeLanguage(language);
  // The names of the languages are themselves localized, so the list is built again in the new
  // language.
  RefreshLanguageDropdown();
}

void OptionsView::OnButtonEvent(Button& button) {
  if (_lockedButtons) return;
  const bool isClose = &button == BTN_Close;
  if (!isClose && !Apply(button)) return;
  // After the change, so that switching sound or vibration on is heard or felt.
  PlayButtonSfx();
  HapticUtil::Haptic(HapticPattern::LightImpact);
  // Comes last because the callback destroys the popup.
  if (isClose) Close();
}

// Tells the buttons apart by address. Each toggle is written before its refresh, which reads the
// option again instead of being told the new value.
bool OptionsView::Apply(const Button& button) {
  if (&button == ToggleOf(EToggleType::Haptic).BTN_Toggle) {
    Option::SetHaptic(!Option::Haptic());
    RefreshHaptic();
  } else if (&button == ToggleOf(EToggleType::Sound).BTN_Toggle) {
    Option::SetSound(!Option::Sound());
    RefreshSound();
  } else if (&button == ToggleOf(EToggleType::Fancy).BTN_Toggle) {
    Option::SetFancy(!Option::Fancy());
    Option::SetFancyChangeByUser(true);
    RefreshFancy();
  } else if (&button == BTN_Youtube) {
    Host::OpenUrl(URL_YOUTUBE);
  } else if (&button == BTN_Instagram) {
    Host::OpenUrl(URL_INSTAGRAM);
  } else if (&button == BTN_Tiktok) {
    Host::OpenUrl(URL_TIKTOK);
  } else {
    return false;
  }
  return true;
}

void OptionsView::PlayButtonSfx() const {
  if (_ac_button) Korvel::Core::Audio::AudioManager::PlaySFX(_ac_button);
}

void OptionsView::Close() {
  // Presses that still arrive after this are ignored.
  _lockedButtons = true;
  // The callback is taken out before it runs, so a second `Close` finds nothing to call. It may
  // destroy this view, so no member is touched afterwards.
  if (const auto onClose = std::exchange(OpenParam::OnCloseCallback, nullptr)) onClose();
}

}  // namespace Quorbit::Options::UI
