/*
 * Typesets strings of many scripts and checks the placed glyphs, the line count and the flags for
 * missing glyphs and overflow. Line breaking and the edge distance field are tested on their own,
 * without the typesetter.
 */
#include "engine/resources/Resources.h"
#include "engine/text/EdgeDistances.h"
#include "engine/text/Font.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/Typesetter.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class TextTest : public EngineTest {
 protected:
  // With minSize equal to size nothing shrinks, so by default a text that is too large overflows.
  static TextBlock Set(std::string_view text, Vec2 box = {2000, 2000}, float minSize = 40) {
    return Typeset(text, *Font::Default(), {.size = 40, .minSize = minSize, .box = box});
  }
};

TEST_F(TextTest, EveryScriptHasGlyphsAndWraps) {
  for (const char* text :
       {"Öffne die große Truhe, şimdi", "افتح الصندوق الكبير الآن من فضلك", "เปิดหีบสมบัติใบใหญ่ตอนนี้เลย",
        "现在就打开这个大宝箱，提升等级", "今すぐ大きな宝箱を開けよう", "지금 큰 보물 상자를 여세요"}) {
    const TextBlock block = Set(text, {260, 400});
    EXPECT_FALSE(block.hasMissingGlyphs) << text;
    EXPECT_FALSE(block.overflows) << text;
    EXPECT_GT(block.lineCount, 1) << text;
  }
  EXPECT_TRUE(Set("a\U00013000").hasMissingGlyphs);
}

TEST_F(TextTest, LinesNeverBeginWithClosingPunctuation) {
  // A flag permits a break before its character: allowed before 级 and the opening bracket, refused
  // before the comma, after the opening bracket and before the closing one.
  EXPECT_EQ(FindLineBreaks(U"等级，「好」"), (std::vector{false, true, false, true, false, false}));
}

TEST_F(TextTest, ShrinksUntilItFitsAndSaysWhenItCannot) {
  const TextBlock fitted = Set("Unbreakable", {150, 50}, 10);
  EXPECT_FALSE(fitted.overflows);
  // A single word cannot wrap, so it shrinks to the box width; the size that fits is below 36,
  // hence the overflow in the next case.
  EXPECT_NEAR(fitted.extent.x, 147, 3.1f);
  EXPECT_TRUE(Set("Unbreakable", {150, 50}, 36).overflows);
}

TEST_F(TextTest, ArabicIsJoinedAndRunsFromTheRight) {
  const TextBlock block = Set("<color=red>ب</color>بب");
  EXPECT_LT(block.extent.x, 2 * Set("ب").extent.x);
  // Glyphs are stored from left to right, so the red first letter comes last.
  EXPECT_FALSE(block.glyphs.front().color);
  EXPECT_TRUE(block.glyphs.back().color);
}

TEST_F(TextTest, MarkupNestsAndAnythingElseIsText) {
  const TextBlock block = Set("<size=20>a<size=200%>b</size>c</size>d</size>");
  std::vector<float> sizes;
  for (const PlacedGlyph& glyph : block.glyphs) sizes.push_back(glyph.size);
  // 200% refers to the base size of 40, not to the enclosing 20; the surplus closing tag adds no
  // glyph.
  EXPECT_EQ(sizes, (std::vector<float>{20, 80, 20, 40}));
  EXPECT_EQ(Set("<x><size=no").glyphs.size(), 11u);
  EXPECT_EQ(Set("a<br>b\n\nc").lineCount, 4);
  // A cut-off UTF-8 sequence becomes a single glyph.
  EXPECT_EQ(Set("a\xE4\xB8").glyphs.size(), 2u);
}

TEST_F(TextTest, AMissingFileIsReportedOnceAndTheOtherFacesWork) {
  Resources::Define("Partial", R"(
asset: Font
faces: [{file: /nowhere/Lost.ttf}, {file: /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf}])");
  EXPECT_EQ(Typeset("abc", *Resources::Load<Font>("Partial"), {}).glyphs.size(), 3u);
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST(EdgeDistancesTest, FallsEvenlyAcrossTheEdge) {
  const std::vector<uint8_t> square(40 * 40, 255);
  const EdgeDistances field({square.data(), 40, 40, 40}, 8, 0);
  for (int x = 2; x < 14; ++x) {
    // Depth is negative outside the shape: half a pixel inside expects 135.5, half a pixel outside
    // 119.5. The middle row keeps clear of the corners.
    const float depth = x + 0.5f - field.margin;
    EXPECT_NEAR(field.pixels[field.height / 2 * field.width + x], 127.5f + depth * 16, 5) << x;
  }
}

}  // namespace
