/*
 * Checks the small helpers for parsing, text, encoding, records, lists, maths and spatial search,
 * mostly by comparing a result with a literal. Most tests are free of any fixture, as the
 * functions need only their arguments; those that expect a logged error use FoundationTest. Many
 * cases pin down what happens to bad input, which differs from helper to helper: a default value,
 * an empty optional, a replacement character or an exception.
 */
#include "foundation/FoundationTest.h"
#include "foundation/util/ColorExtensions.h"
#include "foundation/util/Encoding.h"
#include "foundation/util/EnumUtil.h"
#include "foundation/util/Lists.h"
#include "foundation/util/MathUtil.h"
#include "foundation/util/Quadtree.h"
#include "foundation/util/Records.h"
#include "foundation/util/Values.h"
#include "foundation/util/tessel/Lists.h"
#include "foundation/util/tessel/Texts.h"
#include "foundation/util/tessel/Vectors.h"

using namespace Engine;
using namespace Korvel::Util;
using namespace Quorbit::tesselExtension;
using testing::ElementsAre;

namespace {

TEST(Parsing, IntegersAreASignAndDigits) {
  EXPECT_EQ(IntValue(" 42\n"), 42);
  EXPECT_EQ(IntValue("+7"), 7);
  EXPECT_EQ(IntValue("-2147483648"), INT_MIN);
  EXPECT_EQ(LongValue("2147483648"), 2147483648);
  // Space is skipped around the number but not within it, and 2147483648 is one more than an int
  // can hold.
  for (const char* text : {"", " ", "-", "12.5", "1,000", "2147483648", "+-1", "1 2", "0x10", "1e3"}) {
    EXPECT_EQ(ParseInt(text), std::nullopt) << text;
  }
}

TEST(Parsing, RealsMayBeGroupedAndHaveAnExponent) {
  // Whatever is not a number gives 0, and so does 1e99, which is too large for a float, instead of
  // infinity. A comma is accepted between digits of the whole part, but not at the start or after
  // the point.
  const std::pair<const char*, float> cases[] = {
      {"0.5", 0.5f}, {" 1,234 ", 1234}, {"-.25", -0.25f}, {"+2e3", 2000}, {"3.", 3},   {"-Infinity", -INFINITY},
      {"abc", 0},    {"inf", 0},        {",5", 0},        {"1.2,3", 0},   {"1e99", 0}, {"1.5f", 0}};
  for (const auto& [text, value] : cases) EXPECT_EQ(FloatValue(text), value) << text;
  EXPECT_EQ(DoubleValue("1e99"), 1e99);
}

TEST(Parsing, FlagsAreTheTwoWords) {
  EXPECT_THAT(ToBoolList("TRUE, True ,false,1,yes"), ElementsAre(true, true, false, false, false));
}

TEST(Parsing, TypedListsSkipEmptyAndNullParts) {
  // Empty parts and "null" are dropped, while "x" stays in the list as 0, so five parts give three
  // values.
  EXPECT_THAT(ToIntList("1,,2,null,x"), ElementsAre(1, 2, 0));
  EXPECT_THAT(ToIntList("1;2", ';'), ElementsAre(1, 2));
  // Lists of strings keep their empty parts, even the one after the last comma. Only a text that
  // is "null" as a whole gives an empty list.
  EXPECT_THAT(ToStringList("1,,null,"), ElementsAre("1", "", "null", ""));
  EXPECT_THAT(ToStringList("null"), ElementsAre());
}

TEST(Texts, AreShortenedConvertedAndColoured) {
  EXPECT_EQ(Short("abc", 3), "abc");
  // The length is counted in characters, not in bytes: each of these takes three bytes in UTF-8.
  EXPECT_EQ(Short("가나다라", 3), "가나다...");
  EXPECT_EQ(ConvertClassString("shop__item_id"), "ShopItemId");
  // An underscore at the start has no word before it and is kept.
  EXPECT_EQ(ConvertClassString("_id"), "_Id");
  EXPECT_EQ(ColorExtensions::WithColor("abc", "ff0000"), "<color=#ff0000>abc</color>");
  EXPECT_EQ(ColorExtensions::SkyBlue("abc"), "<color=#87ceeb>abc</color>");
  EXPECT_TRUE(IsNullStr(" NULL "));
  EXPECT_FALSE(IsNullOrEmpty("NULL"));
}

TEST(Texts, NumbersAreFormattedByKind) {
  using enum Quorbit::TextFormatType;
  EXPECT_EQ(SetFormat(12, Percent), "12%");
  EXPECT_EQ(SetFormat(12.345f, Percent_F1), "12.3%");
  EXPECT_EQ(SetFormat(1.5, AtkSpd), "1.50/s");
  EXPECT_EQ(SetFormat(1234567, Number), "1,234,567");
  EXPECT_EQ(SetFormat(-123456.6, Number), "-123,457");
  // The value is rounded first, and a zero that comes of it must not keep the minus sign.
  EXPECT_EQ(SetFormat(-0.2, Number), "0");
  EXPECT_EQ(SetFormat(2, Number_F2), "2.00");
  // Number_F1 hands back a text that it cannot read, where Number throws.
  EXPECT_EQ(SetFormat("many", Number_F1), "many");
  EXPECT_THROW(SetFormat("many", Number), std::invalid_argument);
}

TEST(Texts, HexColoursTakeUpToEightDigits) {
  // The first two of eight digits are dropped, and the alpha comes from the argument.
  EXPECT_EQ(ParseColor_Hex(" 80FF5347", 0.5f), Color::FromRgb(0xFF5347, 0.5f));
  // The limit counts digits, not the value, so nine are refused even when they begin with zeros.
  for (const char* text : {"", "#FF5347", "-1", "000FF5347", "FF53 47"}) {
    EXPECT_THROW(ParseColor_Hex(text), std::invalid_argument) << text;
  }
}

TEST(Encoding, Base64HoldsUtf16) {
  // Each UTF-16 unit is stored with its low byte first, so "a" becomes two bytes and needs one
  // padding sign. The last case has three units, one and a surrogate pair, and its six bytes need
  // no padding.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"a", "YQA="}, {"ab", "YQBiAA=="}, {"UserData", "VQBzAGUAcgBEAGEAdABhAA=="}, {"가😀", "AKw92ADe"}};
  for (const auto& [text, base64] : cases) {
    EXPECT_EQ(EncodeToBase64(text), base64);
    EXPECT_EQ(DecodeFromBase64(base64), text);
  }
  EXPECT_EQ(DecodeFromBase64("YQBi\nAA==\n"), "ab");
  for (const char* text : {"YQA", "Y===", "Y=A=", "{\"a\"", "===="}) {
    EXPECT_THROW(DecodeFromBase64(text), std::invalid_argument) << text;
  }
}

TEST(Encoding, WhatIsIllFormedIsReplaced) {
  EXPECT_EQ(DecodeFromBase64("Pdg="), "\uFFFD");               // Half of a pair.
  EXPECT_EQ(DecodeFromBase64("YQBi"), "a\uFFFD");              // Half of a unit.
  EXPECT_EQ(Unicode("é\xC0\x80\xE2\x82z"), "é\uFFFD\uFFFDz");  // Overlong, and cut short.
}

TEST(Encoding, DigestsAndEscapes) {
  EXPECT_EQ(Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // Escapes are made per UTF-16 unit, so a character beyond the basic plane becomes two of them.
  EXPECT_EQ(UTF8("a b\n가😀"), "a b\\u000a\\uac00\\ud83d\\ude00");
}

enum class Kind { None, Skin, Weapon };

struct Row {
  static void Describe(Fields<Row>& field) { ENGINE_FIELDS(field, count, big, share, exact, flag, name, kind); }

  // The defaults differ from zero and from empty, so a test can tell a cleared field from an
  // untouched one.
  int count = 9;
  int64_t big = 9;
  float share = 9;
  double exact = 9;
  bool flag = true;
  std::string name = "old";
  Kind kind = Kind::Skin;
};

Row Decoded(std::string_view json) {
  Row row;
  EXPECT_TRUE(DecodeTo(*Node::ParseJson(json), row));
  return row;
}

TEST(Records, AreReadFromTextsAndNumbersAlike) {
  // The field exact keeps its 9 although the JSON gives 1, and the text "no" leaves flag true.
  const Row row =
      Decoded(R"({"count":"3","big":5000000000,"share":0.5,"exact":1,"flag":"no","name":7,"kind":"Weapon"})");
  // The encoded JSON has no entry for big, so it is checked on its own.
  EXPECT_EQ(row.big, 5000000000);
  EXPECT_EQ(EncodeToJsonClass(row).ToJson(), R"({"count":3,"share":0.5,"exact":9,"flag":true,"name":"7","kind":2})");
}

TEST(Records, AbsentMembersClearTheirFields) {
  // The text begins with the type's name, whose spelling is not fixed here, so that part is cut
  // off.
  EXPECT_EQ(Obj2String(Decoded("{}")).substr(FullTypeName(typeid(Row)).size()),
            "\ncount:0\nbig:0\nshare:0\nexact:9\nflag:false\nname:\nkind:None\n");

  Row row;
  // A null node is refused and leaves the row as it was, unlike an empty object, which clears it.
  EXPECT_FALSE(DecodeTo(Node(), row));
  EXPECT_EQ(row.count, 9);
}

TEST(Records, EnumerationsAreNamesOrNumbers) {
  // Names joined by a comma are combined as bits, 1 | 2 = 3, and a name in the wrong case counts
  // as 0.
  for (const auto& [text, number] : {std::pair{"2", 2}, {"Skin, Weapon", 3}, {"weapon", 0}}) {
    EXPECT_EQ(Decoded(fmt::format(R"({{"kind":"{}"}})", text)).kind, static_cast<Kind>(number)) << text;
  }
}

TEST(Lists, HalfSwapShufflesKeepTheirHabits) {
  std::vector three{0, 1, 2}, five{0, 1, 2, 3, 4}, one{0};
  ShuffleIntArray(three);
  ShuffleIntArray(five);
  ShuffleIntArray(one);
  // Three elements have just one possible outcome, and with five the last one never moves.
  EXPECT_THAT(three, ElementsAre(1, 0, 2));
  EXPECT_EQ(five.back(), 4);
  EXPECT_THAT(five, testing::UnorderedElementsAre(0, 1, 2, 3, 4));
}

TEST(Lists, ShuffleReachesEveryOrder) {
  std::vector<std::vector<int>> orders;
  // With six equally likely orders, the chance that 200 shuffles miss one is about 1 in 10^15.
  for (int i = 0; i < 200; ++i) Shuffle(orders.emplace_back(std::vector{0, 1, 2}));
  EXPECT_EQ(GetUnique(orders).size(), 6u);
}

TEST(Lists, WorkAsQueuesStacksAndSets) {
  std::vector list{1, 3};
  EXPECT_THAT(AddRangeUnique(list, {2, 2, 3}), ElementsAre(1, 3, 2));
  Push(list, 3);
  // Each value takes away its first match only: 1, 3, 2, 3 without one 3 is 1, 2, 3, and the 7 is
  // ignored.
  EXPECT_THAT(SubtractRange(list, {3, 7}), ElementsAre(1, 2, 3));
  EXPECT_EQ(JoinString(list, 1, INT_MAX, ", "), "2, 3");
  EXPECT_EQ(JoinString(list, 3, 1, ", "), "");
  // Counted from the end, where 0 is the last element.
  EXPECT_EQ(Backward(list, 2), 1);
  EXPECT_EQ(Pop(list), 3);
  EXPECT_EQ(Dequeue(list), 1);
  EXPECT_EQ(*TryGetValue(list, 0), 2);
}

TEST(Lists, ReadingWhereThereIsNothingIsHarmless) {
  std::vector<int> none;
  EXPECT_THAT((std::vector{Pop(none), Dequeue(none), GetRandom(none), Backward(none, -1)}), testing::Each(0));
  EXPECT_EQ(TryGetValue(none, 0), nullptr);
}

TEST(Maths, FractionsClampAndWorkInBothDirections) {
  // A range may run downwards: from 20 to 10, the value 12.5 lies at 7.5 / 10 = 0.75. A range
  // without length gives 0 below its value and 1 at it, with no division by zero.
  const Vec4 cases[] = {{10, 20, 15, 0.5f}, {20, 10, 12.5f, 0.75f}, {10, 20, 25, 1},
                        {10, 20, 5, 0},     {5, 5, 4.9f, 0},        {5, 5, 5, 1}};
  for (const Vec4 c : cases) EXPECT_FLOAT_EQ(MathUtil::Calc_Percent_Between_A_and_B(c.x, c.y, c.z), c.w);
}

TEST(Maths, TurnsAreCounterClockwise) {
  EXPECT_THAT(ToXY0(Around({1, 1}, 2, 90)), IsAt(1, 3, 0));
  EXPECT_THAT(ToXY0(FromDegreeBasisUp(90)), IsAt(-1, 0, 0));
  // The angle has no sign, and a vector without length gives 0.
  EXPECT_FLOAT_EQ(angleDegree({1, 0}, {0, -2}), 90);
  EXPECT_EQ(angleDegree({0, 0}, {1, 0}), 0);
}

TEST_F(FoundationTest, RandomEnumValuesAvoidTheIgnoredOrGiveUp) {
  for (int i = 0; i < 20; ++i) EXPECT_NE(EnumUtil::GetRandomValueWithIgnoreValue(Kind::None), Kind::None);
  // With every value ignored there is nothing to draw, so the call logs an error and returns None
  // instead of trying on.
  EXPECT_EQ(EnumUtil::GetRandomValueWithIgnoreValues<Kind>({Kind::None, Kind::Skin, Kind::Weapon}), Kind::None);
  ExpectError("enum: Kind");
}

TEST_F(FoundationTest, QuadtreeSearchesOnlyThePositionsCell) {
  Quadtree::PointTree<char> tree({0, 0}, {10, 10}, 2);
  tree.Add('a', {0, 0});
  tree.Add('b', {-4, -4});
  tree.Add('c', {4, 4});
  EXPECT_EQ(tree.TryGetNearby({-1, -1}), 'a');
  // The point at the origin is much nearer, but it belongs to the cell on the lower side of the
  // border.
  EXPECT_EQ(tree.TryGetNearby({0.1f, 0.1f}), 'c');
  EXPECT_EQ(tree.TryGetNearby({1, -1}), std::nullopt);

  tree.Add('a', {-5, -5});  // Moves it within its cell,
  tree.Add('a', {1, -1});   // and gives it a second place in another.
  // From (-1, -1), the moved point is about 5.7 away and the other about 4.2.
  EXPECT_EQ(tree.TryGetNearby({-1, -1}), 'b');
  // One call removes the value from both of its places.
  tree.Remove('a');
  EXPECT_EQ(tree.TryGetNearby({-5, -5}), 'b');
  EXPECT_EQ(tree.TryGetNearby({1, -1}), std::nullopt);

  // The area is 10 wide around the origin, so x may not go beyond 5.
  tree.Add('d', {6, 0});
  ExpectError("pos: (6, 0)");

  // Told apart by value, not by hash code: "Aa" and "BB" share one under the usual multiply-by-31 hash of a text.
  Quadtree::PointTree<std::string> named({0, 0}, {10, 10}, 1);
  named.Add("Aa", {-4, 0});
  named.Add("BB", {4, 0});
  EXPECT_EQ(named.TryGetNearby({-3, 0}), "Aa");
  EXPECT_EQ(named.TryGetNearby({3, 0}), "BB");
  tree.Clear();
  EXPECT_EQ(tree.TryGetNearby({4, 4}), std::nullopt);
}

}  // namespace
