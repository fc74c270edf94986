/*
 * Defines templates, assets and JSON records as text, reads them into the small types below and
 * checks the fields, references and error messages that come out. Each type lists its readable
 * fields in `Describe`, and the fixture registers the assets and components so that text can name
 * them. Most tests give their text to `Resources::Define` or `Spawn`; one writes real files, to
 * set the reading thread against the one that parses ahead. Errors are taken out after each faulty
 * text, so that one case does not count towards the next.
 */
#include <gmock/gmock.h>

#include "engine/core/Curve.h"
#include "engine/resources/Registry.h"
#include "engine/resources/Resources.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The gap matters: Cross is 5, so a reader that took a name's place in the list for its value
// would get 1.
enum class Mood { Calm, Cross = 5 };

struct Tuning final : Asset {
  static void Describe(Fields<Tuning>& field) { ENGINE_FIELDS(field, speed, tint); }
  float speed = 1;
  Color tint;
};

/// Reads the asset it names when it warms up.
struct Warmable final : Asset {
  static void Describe(Fields<Warmable>& field) { ENGINE_FIELDS(field, next); }
  // Counts first, then loads the next asset, so the set of loaded assets can grow while it is
  // being warmed.
  void WarmUp() override {
    ++warmUps;
    if (!next.empty()) Resources::Load<Warmable>(next);
  }
  std::string next;
  int warmUps = 0;
};

struct Gadget : Component {
  static void Describe(Fields<Gadget>& field) {
    ENGINE_FIELDS(field, count, mood, target, others, tuning, curve);
    field.Action("Grow", &Gadget::Grow);
  }
  void Grow(int amount) { count += amount; }

  int count = 0;
  Mood mood = Mood::Calm;
  Ref<Object> target;
  std::vector<Ref<Gadget>> others;
  std::shared_ptr<Tuning> tuning;
  Curve curve;
};
// Has no `Describe` of its own and is read through the one it inherits. A `Ref<Gadget>` may point
// to it.
struct PlainHeir final : Gadget {};

// The tests give it no field values: its references are found by the names of the fields. `Panel`
// is a plain record, one for each object that matches the list's name.
struct Holder final : Component {
  struct Panel {
    static void Describe(Fields<Panel>& field) { ENGINE_FIELDS(field, GO_Self, BTN_Close); }
    Ref<Object> GO_Self;
    Ref<Gadget> BTN_Close;
  };
  static void Describe(Fields<Holder>& field) { ENGINE_FIELDS(field, BTN_Close, GO_Close, LIST_CLS_Row); }
  Ref<Gadget> BTN_Close;
  Ref<Object> GO_Close;
  std::vector<Panel> LIST_CLS_Row;
};

// Neither asset nor component: a record needs just `Describe` to go to and from JSON. The 7 shows
// whether a value that does not fit leaves the default alone.
struct Save {
  static void Describe(Fields<Save>& field) { ENGINE_FIELDS(field, name, coins, scores); }
  std::string name;
  int coins = 7;
  std::vector<float> scores;
};

class ContentTest : public EngineTest {
 protected:
  ContentTest() { Register<Tuning, Warmable, Gadget, PlainHeir, Holder>(); }
};

TEST_F(ContentTest, ATemplateStandsOnAnotherAndItsCopiesPointIntoThemselves) {
  Resources::Define("Slow", "{asset: Tuning, speed: 2, tint: '#FF0000/0.5'}");
  Resources::Define("Base", R"(
Gadget: {count: 1, mood: Cross, target: Arm, others: [Arm, .], tuning: Slow}
children: [{name: Arm, PlainHeir: {count: 3}}, {name: Tail}])");
  // Base stands on Slow, and this text on Base. It makes two copies, drops Tail, overrides two
  // Gadget fields and reaches into Arm with `at`.
  Object& root = Spawn(R"(
children:
  - from: Base
    repeat: {count: 2, step: [0, 0, 5]}
    without: [Tail]
    Gadget: {count: 2, tuning: {from: Slow, speed: 9}}
    children: [{at: Arm, active: false}])");

  Object& second = *root.Child(1);
  Gadget& gadget = *second.Get<Gadget>();
  // The step counts from the first copy, which stays at 0, so the second lies at 1 * 5.
  EXPECT_EQ(second.LocalPosition().z, 5);
  EXPECT_EQ(second.ChildCount(), 1);
  EXPECT_FALSE(second.Child(0)->IsActiveSelf());
  EXPECT_EQ(gadget.mood, Mood::Cross);
  // Names are resolved within each copy: the target is this copy's own Arm, not that of the
  // template or of the first copy.
  EXPECT_EQ(gadget.target, second.Child(0));
  EXPECT_EQ(gadget.others[0]->count, 3);
  // `.` is the object itself, here its Gadget.
  EXPECT_EQ(gadget.others[1], &gadget);
  EXPECT_EQ(gadget.tuning->speed, 9);
  // The tuning was changed in place: speed is new, while the tint still comes from Slow, with the
  // part after the slash as its alpha.
  EXPECT_EQ(gadget.tuning->tint, (Color{1, 0, 0, 0.5f}));
  EXPECT_TRUE(gadget.Invoke("Grow", 4));
  // The override gives 2, and Grow adds 4.
  EXPECT_EQ(gadget.count, 6);
}

TEST_F(ContentTest, WhatWasReadWarmsUpOnceEvenWhenReadOnTheWay) {
  Resources::Define("Warm/B", "{asset: Warmable, next: Warm/A}");  // Read after B, A lies before it.
  Resources::Define("Warm/A", "{asset: Warmable}");
  Resources::Define("Warm/C", "{asset: Warmable}");
  const auto b = Resources::Load<Warmable>("Warm/B"), c = Resources::Load<Warmable>("Warm/C");

  EXPECT_FALSE(Resources::WarmUpLoaded(0));  // No time to spare still warms one.
  EXPECT_EQ(b->warmUps + c->warmUps, 1);
  // Ends up as the number of calls the loop made. The bound of 10 keeps a warm-up that never
  // finishes from hanging the test.
  int calls = 1;
  while (!Resources::WarmUpLoaded(1000) && calls < 10) ++calls;
  EXPECT_LT(calls, 10);
  // Loading by name again gives the same asset; a fresh one would show 0 warm-ups.
  const auto a = Resources::Load<Warmable>("Warm/A");
  EXPECT_EQ(std::tuple(a->warmUps, b->warmUps, c->warmUps), std::tuple(1, 1, 1));

  Resources::Define("Warm/D", "{asset: Warmable}");
  const auto d = Resources::Load<Warmable>("Warm/D");
  // The call that warms D still returns false, however much time it has. The next finds nothing
  // left and returns true, so a caller has to repeat until then.
  EXPECT_FALSE(Resources::WarmUpLoaded(1000));
  EXPECT_TRUE(Resources::WarmUpLoaded(1000));
  EXPECT_EQ(std::tuple(a->warmUps, b->warmUps, d->warmUps), std::tuple(1, 1, 1));
}

TEST_F(ContentTest, WidgetFieldsBindToTheirOwnPanel) {
  Object& root = Spawn(R"(
Holder: {}
children:
  - {name: CLS_Row, repeat: 2, children: [{name: BTN_Close, Gadget: {count: 1}}]}
  - children: [{children: [{name: BTN_Close, Gadget: {count: 2}}]}])");
  const Holder& holder = *root.Get<Holder>();
  // The rows have a BTN_Close each, with count 1, and they come first. They belong to their rows,
  // so the Holder gets the one further down, with count 2.
  EXPECT_EQ(holder.BTN_Close->count, 2);
  // GO_Close finds the same object as BTN_Close.
  EXPECT_EQ(holder.GO_Close, &holder.BTN_Close->Owner());
  ASSERT_EQ(holder.LIST_CLS_Row.size(), 2u);
  EXPECT_EQ(holder.LIST_CLS_Row[1].GO_Self, root.Child(1));
  // The search for a reference goes into the records of a list too.
  EXPECT_TRUE(holder.RefersTo(*root.Child(1)->Child(0)->Get<Gadget>()));
}

TEST_F(ContentTest, EachFaultNamesItsFileAndLine) {
  // Each case becomes the second line of a text whose first is `name: Thing`. That is why the
  // second `name` is a duplicate, and why `Thing` is a valid reference to the object itself. The
  // last case leaves the parser's wording open and checks just the place.
  const std::pair<const char*, const char*> cases[] = {
      {"Gizmo: {}", "unknown component 'Gizmo'"},
      {"Gadget: {cuont: 1}", "unknown field 'cuont'"},
      {"Gadget: {count: many}", "expected a whole number"},
      {"Gadget: {mood: Glad}", "'Glad' is no Mood"},
      {"Gadget: {target: Leg}", "no object 'Leg'"},
      {"Gadget: {others: [Thing, .], tuning: Nowhere}", "no Tuning 'Nowhere'"},
      {"Gadget: {curve: [[1, 0], [0, 1]]}", "keys must be in order"},
      {"position: [1, 2]", "expected 3 numbers"},
      {"layer: Attic", "unknown layer"},
      {"from: Nowhere", "no template 'Nowhere'"},
      {"children: [{at: Leg}]", "no object 'Leg'"},
      {"name: Twice", "'name' is given twice"},
      {"scale: ]", ""},
  };
  for (const auto& [line, fault] : cases) {
    Resources::Define("Faulty", fmt::format("name: Thing\n{}", line));
    Resources::Template("Faulty");
    // `ElementsAre` with one matcher also demands that a fault is reported once and brings no
    // others after it. Defining Faulty again must replace the text before it.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(fmt::format("Faulty.yaml:2: {}", fault)))) << line;
  }

  Resources::Define("Loop", "children: [{from: Loop}]");
  Resources::Template("Loop");
  // A template inside itself could be expanded for ever; it has to end in an error instead.
  EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("it needs itself")));
}

// Files are parsed ahead on a second thread: whichever of the two comes to a file first, each reads as written, a
// faulty one names its line, and a text given in memory wins over the file.
TEST_F(ContentTest, FilesReadTheSameWhoeverParsesThem) {
  TemporaryFolder content;
  for (int i = 0; i < 40; ++i)
    content.Write(fmt::format("Things/Thing{:02}.yaml", i), fmt::format("Gadget: {{count: {}}}", i));
  content.Write("Things/Faulty.yaml", "name: Thing\nscale: ]");
  content.Write("Things/Replaced.yaml", "Gadget: {count: 1}");
  for (int round = 0; round < 20; ++round) {
    Resources::Open({content.Path()});
    Resources::Define("Things/Replaced", "Gadget: {count: 2}");
    // Goes from the last file to the first in steps of 1, 2 or 3 by round, so that the two threads
    // meet at different places.
    for (int i = 39; i >= 0; i -= 1 + round % 3) {
      const auto* gadget = Resources::Template<Gadget>(fmt::format("Things/Thing{:02}", i));
      // Stops here on null, as the next line reads through the pointer.
      ASSERT_TRUE(gadget) << i;
      EXPECT_EQ(gadget->count, i);
    }
    EXPECT_EQ(Resources::Template<Gadget>("Things/Replaced")->count, 2);
    Resources::Template("Things/Faulty");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Things/Faulty.yaml:2:")));
  }
  // Closed while `content` still exists, since that is destroyed when the test returns.
  Resources::Close();
}

TEST_F(ContentTest, CurvesHoldTheirEndsAndNeverPassTheirKeys) {
  const Curve& curve = Spawn("Gadget: {curve: [[0, 0], [0.1, 1], [1, 1], [2, 3]]}").Get<Gadget>()->curve;
  EXPECT_EQ(curve.Evaluate(-1), 0);
  // The curve climbs steeply to 1 at 0.1 and has to stay flat up to the next key, also 1. A smooth
  // curve that carried its slope through the key would rise above it.
  EXPECT_EQ(curve.Evaluate(0.5f), 1);
  EXPECT_EQ(curve.Evaluate(9), 3);
  EXPECT_FLOAT_EQ(Curve::Linear().Evaluate(0.3f), 0.3f);
}

TEST(Json, RecordsKeepTheirOrderAndPassOverWhatDoesNotFit) {
  Save save;
  FromNode(*Node::ParseJson(R"({"scores": [0.1, "x"], "coins": [], "extra": 1, "name": "a\"\u00e9"})"), save);
  // The order is that of `Describe`, not of the input. The list for `coins` is passed over and 7
  // stays, `extra` is dropped, and "x" becomes 0, which keeps the list at its length.
  EXPECT_EQ(ToNode(save).ToJson(), "{\"name\":\"a\\\"\u00e9\",\"coins\":7,\"scores\":[0.1,0]}");
  FromNode(*Node::ParseJson(R"({"coins": 1e300})"), save);
  // Too large for an int, so it stops at the greatest one; a plain cast would be undefined.
  EXPECT_EQ(save.coins, std::numeric_limits<int>::max());

  EXPECT_FALSE(Node::ParseJson(R"({"coins": )"));
  // Well formed but 100000 levels deep: it is refused, where a parser that recursed without a
  // limit could run out of stack.
  EXPECT_FALSE(Node::ParseJson(std::string(100000, '[') + std::string(100000, ']')));
}

}  // namespace
