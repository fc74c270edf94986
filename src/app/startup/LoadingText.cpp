/*
 * Draws a tip's number and has the text under its key put into `_loadingMsg`.
 */
#include "app/startup/LoadingText.h"

#include "app/localize/LocaleHelper.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace {

constexpr int TIP_COUNT = 20;

}  // namespace

void LoadingText::Describe(Fields<LoadingText>& field) { ENGINE_FIELDS(field, _loadingMsg); }

void LoadingText::OnFirstFrame() {
  // The `+ 1` lets tip 20 be drawn too, as the upper end is left out.
  const int tip = Random::Shared().Range(1, TIP_COUNT + 1);
  Korvel::Localize::LocaleHelper::Localize(_loadingMsg, fmt::format("LOADING_TEXT_{0}", tip));
}
