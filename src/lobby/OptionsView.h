#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/localize/FontData.h"
#include "foundation/ui/UIBase.h"
#include "lobby/SubPanel.h"

namespace Engine {
class Dropdown;
}

namespace Quorbit::Options::UI {

class OptionsView_Base : public Korvel::UIv2::UIBase {
 public:
  struct OptionToggle : Lobby::UI::SubPanel {
    static void Describe(Engine::Fields<OptionToggle>& field);

    Engine::Ref<Engine::Button> BTN_Toggle;
    Engine::Ref<Engine::Object> GO_Icon_Off, GO_Icon_On, GO_Bg_Off, GO_Bg_On, GO_Toggle_Off, GO_Toggle_On;
    Engine::Ref<Engine::Text> TMP_Caption;
  };

  static void Describe(Engine::Fields<OptionsView_Base>& field);

 protected:
  std::vector<OptionToggle> LIST_CLS_OptionToggle;
  Engine::Ref<Engine::Button> BTN_Close, BTN_Youtube, BTN_Instagram, BTN_Tiktok;
  Engine::Ref<Engine::Object> GO_line;
  Engine::Ref<Engine::Rect> RTF_contents;
  Engine::Ref<Engine::Text> TMP_Title, TMP_FollowUs;
  Engine::Ref<Engine::Dropdown> TDD_Language;
};

/// Vibration, sound, graphics, the language, and the maker's pages. `OptionsHelper` opens it.
class OptionsView final : public OptionsView_Base {
 public:
  struct OpenParam {
    /// The open popup calls this to close itself.
    static inline std::function<void()> OnCloseCallback;
  };
  /// The order of `LIST_CLS_OptionToggle`.
  enum class EToggleType { Haptic, Sound, Fancy };

  static constexpr Engine::Vec2 CONTENTS_SIZE_SMALL{500, 740};

  static void Describe(Engine::Fields<OptionsView>& field);

  void OnButtonEvent(Engine::Button& button) override;

 private:
  void OnFirstFrame() override;

  const OptionToggle& ToggleOf(EToggleType type) const { return LIST_CLS_OptionToggle[static_cast<size_t>(type)]; }
  void RefreshHaptic();
  void RefreshSound();
  void RefreshFancy();
  static void RefreshToggle(const OptionToggle& toggle, bool isOn, std::string_view localeKey);
  void RefreshLanguageDropdown();
  void ChooseLanguage(int index);
  /// Does what a button stands for, short of closing. False for one that is not the popup's own.
  bool Apply(const Engine::Button& button);
  void PlayButtonSfx() const;
  void Close();

  std::shared_ptr<Engine::Sound> _ac_button;
  std::string URL_YOUTUBE, URL_INSTAGRAM, URL_TIKTOK;

  bool _lockedButtons = false;
  bool _lockedTDDValueChange = false;
  std::vector<Korvel::Localize::FontManagerSettings::LanguageInfo> _languageInfos;
};

}  // namespace Quorbit::Options::UI
