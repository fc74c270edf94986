/*
 * Checks the texts of the widgets visible at the moment of the call, whichever screen they belong
 * to.
 */
#include "support/game/TextFit.h"

#include <gtest/gtest.h>

#include "playtest/Widgets.h"

namespace {

// "SHOP_TITLE_2" looks like a key. "SHOP" does not, having no underscore, nor does "Shop_2", with
// its small letters.
bool LooksLikeKey(std::string_view text) {
  return text.find('_') != text.npos && text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") == text.npos;
}

}  // namespace

void ExpectTextsFit(std::string_view screen) {
  EXPECT_TRUE(Playtest::IsVisible(screen)) << screen << " is not on view";
  for (const Playtest::Widget& widget : Playtest::VisibleWidgets()) {
    EXPECT_FALSE(widget.overflows) << widget.path << ": " << widget.text;
    EXPECT_FALSE(widget.hasMissingGlyphs) << widget.path << ": " << widget.text;
    EXPECT_FALSE(LooksLikeKey(widget.text)) << widget.path << ": " << widget.text;
  }
}
