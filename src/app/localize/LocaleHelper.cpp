#include "app/localize/LocaleHelper.h"

#include "app/localize/Locale.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace Korvel::Localize {
namespace {

struct Info {
  void Apply() const { TMP->SetText(Statics::ExtensionMethod::FormatLocale(LocaleKey, Args)); }

  Ref<Text> TMP;
  std::string LocaleKey;
  std::vector<std::string> Args;
};

std::vector<Info> _infos;

void ForgetDestroyed() {
  std::erase_if(_infos, [](const Info& info) { return !info.TMP; });
}

}  // namespace

void LocaleHelper::SetAndRegister(Text* tmp, std::string_view key, std::vector<std::string> args) {
  Info info{tmp, std::string(key), std::move(args)};
  if (!info.TMP) return;

  info.Apply();
  if (std::ranges::any_of(_infos, [tmp](const Info& known) { return known.TMP.Get() == tmp; })) return;
  ForgetDestroyed();  // Every run reloads the scene, and most players never change the language.
  _infos.push_back(std::move(info));
}

void LocaleHelper::OnChangeLanguage() {
  ForgetDestroyed();
  for (const Info& info : _infos) info.Apply();
}

}  // namespace Korvel::Localize
