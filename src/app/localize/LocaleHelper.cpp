#include "app/localize/LocaleHelper.h"

#include <bit>
#include <unordered_set>

#include "app/localize/Locale.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace Korvel::Localize {
namespace {

struct Info {
  void Apply() const { TMP->SetText(Statics::ExtensionMethod::FormatLocale(LocaleKey, Args)); }

  uint64_t Hash;
  Ref<Text> TMP;
  std::string LocaleKey;
  std::vector<std::string> Args;
};

std::vector<Info> _infos;
std::unordered_set<uint64_t> _hashes;

/// Unlike its address, a widget's ref is never given to another.
uint64_t HashOf(AnyRef widget) { return std::bit_cast<uint64_t>(widget); }

void ForgetDestroyed() {
  std::erase_if(_infos, [](const Info& info) { return !info.TMP && _hashes.erase(info.Hash); });
}

}  // namespace

void LocaleHelper::SetAndRegister(Text* tmp, std::string_view key, std::vector<std::string> args) {
  Info info{HashOf(tmp), tmp, std::string(key), std::move(args)};
  if (!info.TMP) return;

  info.Apply();
  if (!_hashes.insert(info.Hash).second) return;
  ForgetDestroyed();  // Every run reloads the scene, and most players never change the language.
  _infos.push_back(std::move(info));
}

void LocaleHelper::OnChangeLanguage() {
  ForgetDestroyed();
  for (const Info& info : _infos) info.Apply();
}

}  // namespace Korvel::Localize
