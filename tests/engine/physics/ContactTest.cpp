/*
 * Moves a hero through trigger colliders and checks the order of the contact callbacks. Each
 * Feeler logs + or - with the other object's name, and its onBegin hook lets a test interfere in
 * the middle of a contact. The hero carries the body; thin sheets lie across its way along Z.
 */
#include "engine/physics/Body.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Registry.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class Feeler final : public Component {
 public:
  void OnContactBegin(const Contact& contact) override {
    heard += "+" + contact.OtherObject().Name();
    // Runs after the entry is written, so what the hook causes is logged behind it.
    if (onBegin) onBegin(contact);
  }
  void OnContactStay(const Contact&) override { ++stays; }
  void OnContactEnd(const Contact& contact) override { heard += "-" + contact.OtherObject().Name(); }

  std::string heard;
  int stays = 0;
  std::function<void(const Contact&)> onBegin;
};

class ContactTest : public EngineTest {
 protected:
  ContactTest() { Register<Feeler>(); }

  Feeler& Place(const std::string& name, const std::string& fields) {
    Object& object = Spawn("{" + fields + "}");
    object.SetName(name);
    return object.Add<Feeler>();
  }
  Feeler& Hero(const std::string& collider = "BoxCollider") {
    Feeler& hero = Place("H", "layer: Ally, Body: {kinematic: true}, " + collider + ": {}");
    // Lets physics take up the hero where it is, so that later moves are swept from there.
    RunFrames();
    return hero;
  }
  Feeler& Sheet(const std::string& name, float z) {
    return Place(
        name, fmt::format("layer: Item, position: [0, 0, {}], BoxCollider: {{size: [2, 2, 0.01], trigger: true}}", z));
  }
  void MoveTo(Feeler& mover, Vec3 position) {
    mover.Owner().SetPosition(position);
    RunSeconds(0.1f);
  }
};

TEST_F(ContactTest, NothingThinIsSkippedAtAnyFrameRate) {
  // Created from far to near, so the log shows the order along the way and not that of creation.
  Sheet("C", 47);
  Sheet("B", 44);
  Sheet("A", 41);
  // Its edge is at 0.7, the hero's side at 0.5.
  Place("Aside", "layer: Item, position: [1.2, 0, 20], SphereCollider: {trigger: true}");
  for (const char* collider : {"BoxCollider", "CapsuleCollider"}) {
    for (const float rate : {10, 30, 60, 144}) {
      framesPerSecond = rate;
      Feeler& hero = Hero(collider);
      while (hero.Owner().Position().z < 100) {
        // At 10 frames a second one step is 25 units and passes all three sheets at once.
        hero.Owner().Translate(FORWARD * (250 / rate));
        RunFrames();
      }
      EXPECT_EQ(hero.heard, "+A-A+B-B+C-C") << collider << " at " << rate;
      hero.Owner().DestroyNow();
    }
  }
}

TEST_F(ContactTest, ADiagonalMoveTouchesOnlyWhatLiesOnIt) {
  Feeler& hero = Hero();
  Place("On", "layer: Item, position: [4, 0, 4], BoxCollider: {trigger: true}");
  // Corner lies within the bounds of the move but off its diagonal; Debris lies on it, but its
  // layer does not meet Ally.
  Place("Corner", "layer: Item, position: [8, 0, 0], BoxCollider: {trigger: true}");
  Place("Debris", "layer: Debris, position: [6, 0, 6], BoxCollider: {trigger: true}");
  MoveTo(hero, {8, 0, 8});
  EXPECT_EQ(hero.heard, "+On-On");
}

TEST_F(ContactTest, StaysAtEveryStepAndEndsWhenOneIsSwitchedOff) {
  Feeler& hero = Hero();
  Feeler& pad = Sheet("Pad", 0);
  RunSeconds(1);
  // About 50 steps run in a second; the first begins the contact and the others are stays.
  EXPECT_NEAR(pad.stays, 49, 1);

  pad.Owner().SetActive(false);
  RunSeconds(0.1f);
  pad.Owner().SetActive(true);
  RunSeconds(0.1f);
  // Destroying ends a contact without a callback, unlike switching off.
  pad.Owner().DestroyNow();
  RunSeconds(0.1f);
  EXPECT_EQ(hero.heard, "+Pad-Pad+Pad");
}

TEST_F(ContactTest, ATeleportTouchesNothingOnTheWayAndDropsTheRestOfTheMove) {
  Feeler& hero = Hero();
  Sheet("Portal", 5).onBegin = [&](const Contact&) { Physics::Teleport(hero.Owner(), {0, 0, 100}); };
  Sheet("Behind", 8);
  Sheet("Between", 50);
  Sheet("There", 100);
  // The move is cut at 5: Behind at 8 is dropped with the rest of it, Between is jumped over, and
  // There is touched on arrival.
  MoveTo(hero, {0, 0, 10});
  EXPECT_EQ(hero.heard, "+Portal-Portal+There");
}

TEST_F(ContactTest, WhatIsEnabledAndThenPlacedDoesNotSweepThere) {
  Feeler& hero = Hero();
  Sheet("Between", 5);
  hero.Owner().SetActive(false);
  // Enabling anew forgets the earlier position, so the jump to 10 is no sweep across 5.
  hero.Owner().SetActive(true);
  MoveTo(hero, {0, 0, 10});
  EXPECT_EQ(hero.heard, "");
}

TEST_F(ContactTest, CallbacksMayDisableAndDestroy) {
  Feeler& hero = Hero();
  Feeler& first = Sheet("A", 2);
  Object& second = Sheet("B", 4).Owner();
  // C destroys its own object and so leaves no end in the log.
  Sheet("C", 6).onBegin = [](const Contact& contact) { contact.own.Owner().DestroyNow(); };
  // Seen from D, other is the hero's collider: switching it off ends D and keeps E from being
  // touched.
  Sheet("D", 8).onBegin = [](const Contact& contact) { contact.other.SetEnabled(false); };
  Sheet("E", 10);
  hero.onBegin = [&](const Contact& contact) {
    // Acts at A only: A is switched off and still gets its end, and B is gone before it is
    // reached.
    if (&contact.OtherObject() != &first.Owner()) return;
    contact.other.SetEnabled(false);
    second.DestroyNow();
  };
  MoveTo(hero, {0, 0, 12});
  EXPECT_EQ(hero.heard, "+A-A+C+D-D");
  EXPECT_EQ(first.heard, "+H-H");
}

TEST_F(ContactTest, AContactNeedsABodyAndReachesItsObjectToo) {
  Feeler& pad = Sheet("Pad", 0);
  Feeler& root = Place("Root", "children: [{name: Hand, layer: Ally, BoxCollider: {}}]");
  Feeler& hand = root.Owner().Child(0)->Add<Feeler>();
  RunSeconds(0.1f);
  EXPECT_EQ(pad.heard, "");

  // With the Body on Root, the child's collider makes contacts: Root hears of them along with
  // Hand, while the pad is told the collider's object.
  root.Owner().Add<Body>().SetKinematic(true);
  RunSeconds(0.1f);
  EXPECT_EQ(pad.heard, "+Hand");
  EXPECT_EQ(hand.heard, "+Pad");
  EXPECT_EQ(root.heard, "+Pad");
}

}  // namespace
