/*
 * Covers how shared and copied objects live: singletons, object pools, prefab copies, searches
 * through a hierarchy and scene reloads. Singletons and pools outlast a single test, so their
 * fixtures clear them on the way out. Most failures are expected as a null result together with a
 * logged error, and the tests read those errors right after the call that causes them.
 */
#include "engine/scene/Lifecycle.h"
#include "foundation/FoundationTest.h"
#include "foundation/pool/ObjectPoolingManager.h"
#include "foundation/singleton/MonoSingleton.h"
#include "foundation/ui/UIComponentUtil.h"
#include "foundation/util/Hierarchy.h"
#include "foundation/util/ObjectUtil.h"
#include "foundation/util/SimpleRotation.h"
#include "foundation/util/tessel/Children.h"
#include "foundation/util/tessel/SceneReload.h"

using namespace Engine;
using namespace Korvel::Util;
using namespace Quorbit;
using testing::ElementsAre;

namespace Sample {

// The namespace is part of what is tested: the owner object and the rival error both use the name
// Sample.Manager.
class Manager final : public MonoSingleton<Manager> {
 public:
  int initCount = 0;

 private:
  void InitSingleton() override { ++initCount; }
};

}  // namespace Sample

namespace {

using Sample::Manager;

class Singleton : public FoundationTest {
 protected:
  Singleton() { Register<Manager>(); }
  ~Singleton() override {
    // Deleting logs an error of its own, which has to be taken here so that it is not left over.
    Manager::DeleteShared();
    ExpectError("!!!DeleteShared!!!");
  }
};

TEST_F(Singleton, IsMadeOnceAndOutlivesScenesAndRivals) {
  const Ref<Manager> first = Manager::Shared();
  EXPECT_EQ(first->Owner().Name(), "Sample.Manager");

  Resources::Define("Scenes/Rival", "children: [{name: Second, Manager: {}}]");
  Scenes::Load("Rival");
  RunFrames();
  ExpectError("Another instance of Sample.Manager");
  // The rival component is removed, but the object that carried it stays in the scene.
  EXPECT_TRUE(Object::World().FindChild("Second")->Components().empty());
  EXPECT_EQ(Manager::Shared(), first);
  EXPECT_EQ(first->initCount, 1);
}

TEST_F(Singleton, IsGoneAfterQuittingUntilItIsDeleted) {
  const Ref<Manager> first = Manager::Shared();
  Lifecycle::NotifyQuit();
  EXPECT_EQ(Manager::Shared(), nullptr);

  // Deleting also lifts the block set by quitting, so the next request makes a fresh manager that
  // is initialised once.
  Manager::DeleteShared();
  TakeErrors();
  EXPECT_NE(Manager::Shared(), first);
  EXPECT_EQ(Manager::Shared()->initCount, 1);
}

class Pools : public FoundationTest {
 protected:
  Pools() { Resources::Define("Effects/Spark", "{position: 3, scale: 2}"); }
  // The pooling manager is shared by the whole program, so pools left behind would make a later
  // CreatePool for the same prefab fail.
  ~Pools() override { pools.ReleasePool(); }

  bool Create(int size, int max) { return pools.CreatePool(Resources::Template("Effects/Spark"), size, max, &layer); }

  ObjectPoolingManager& pools = ObjectPoolingManager::Instance();
  Object& layer = Spawn("position: [0, 5, 0]");
};

TEST_F(Pools, GrowOnDemandAndReuseTheFirstFreeCopy) {
  // The pool starts with one copy and a maximum of 0 does not limit it, so the second request
  // below adds another.
  EXPECT_TRUE(Create(1, 0));
  EXPECT_FALSE(Create(5, 0));
  Object* first = pools.GetObject("Spark");
  Object* second = pools.GetObject("Spark");
  EXPECT_EQ(layer.ChildCount(), 2);
  EXPECT_TRUE(first->IsActive() && second->IsActive());
  // A copy is put at the world's origin, although its prefab stands at 3 and its parent at height
  // 5. The prefab's scale is kept.
  EXPECT_THAT(second->Position(), IsAt(0, 0, 0));
  EXPECT_THAT(second->LocalScale(), IsAt(2, 2, 2));

  // Resetting must also bring back copies that were moved to another parent, not just switch them
  // off.
  first->SetParent(nullptr);
  pools.ResetAllPooledObjects();
  EXPECT_EQ(first->Parent(), &layer);
  EXPECT_FALSE(second->IsActiveSelf());
  EXPECT_EQ(pools.GetObject("Spark"), first);
  EXPECT_EQ(pools.GetObject("Smoke"), nullptr);
}

TEST_F(Pools, CountDestroyedCopiesAgainstTheirLimit) {
  Create(2, 2);
  pools.GetObject("Spark")->DestroyNow();
  EXPECT_NE(pools.GetObject("Spark"), nullptr);
  // The destroyed copy still holds slot 0. The search reports it and goes on to the free copy in
  // slot 1.
  ExpectError("풀: Spark,  index: 0");
  EXPECT_EQ(pools.GetObject("Spark"), nullptr);
  // Both slots still count, one destroyed and one in use, so the limit of 2 forbids a replacement.
  // The limit message comes after the report about slot 0.
  EXPECT_EQ(TakeErrors().back(), "maxPoolSize(2) <= pooledObjects.Count(2)");
}

TEST_F(FoundationTest, CopiesTakeTheGivenPlacement) {
  Resources::Define("Top", "{position: 3, scale: 4, SimpleRotation: {}}");
  Object& parent = Spawn("scale: 2");
  const Ref<SimpleRotation> top = ObjectUtil::LoadAndInstantiate<SimpleRotation>("Top", &parent, Vec3(1, 0, 0));
  // The given position is local to the parent: 1 under a scale of 2 is 2 in the world. Leaving out
  // the scale gives 1, not the prefab's 4.
  EXPECT_THAT(top->Owner().Position(), IsAt(2, 0, 0));
  EXPECT_THAT(top->Owner().LocalScale(), IsAt(1, 1, 1));
  EXPECT_THAT(ObjectUtil::Instantiate(top, nullptr, {Vec3(0), Vec3(5)})->Owner().LocalScale(), IsAt(5, 5, 5));
}

TEST_F(FoundationTest, WhatCannotBeCopiedIsLogged) {
  EXPECT_EQ(ObjectUtil::LoadAndInstantiate<SimpleRotation>("Nowhere", nullptr), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre());
  EXPECT_EQ(ObjectUtil::Instantiate(Ref<SimpleRotation>(), nullptr), nullptr);
  EXPECT_THAT(TakeErrors(),
              ElementsAre(testing::HasSubstr("프리팹을"), testing::EndsWith("Korvel.Util.SimpleRotation")));

  Object& parent = Spawn("{}");
  EXPECT_EQ(ObjectUtil::Instantiate<SimpleRotation>(&Spawn("{}"), &parent), nullptr);
  ExpectError("해당 컴포넌트를 찾을 수 없습니다");
  // The copy is made before its component is looked for, so it remains under the parent even
  // though the call returns null.
  EXPECT_EQ(parent.ChildCount(), 1);
}

TEST_F(FoundationTest, PrefabsAreFoundByNumber) {
  Resources::Define("Tops/Top_7", "SimpleRotation: {}");
  PrefabLoader loader;
  // Types and paths must match in number. On a mismatch nothing is registered, so the lookup that
  // follows finds no format.
  loader.AddResourcePathes({typeid(SimpleRotation)}, {"Tops/Top_{0}", "one too many"});
  ExpectError("매개변수");
  EXPECT_EQ(loader.GetPrefab<SimpleRotation>(7), nullptr);
  ExpectError("pathFormat");

  loader.AddResourcePathes({typeid(SimpleRotation)}, {"Tops/Top_{0}"});
  EXPECT_EQ(loader.GetPrefab<SimpleRotation>(7), Resources::Template<SimpleRotation>("Tops/Top_7"));
  EXPECT_EQ(loader.GetPrefab<SimpleRotation>(8), nullptr);
  ExpectError("type: SimpleRotation,  path: Tops/Top_8");
}

TEST_F(FoundationTest, EachSearchHasItsOwnOrder) {
  Object& root = Spawn(R"(
    name: X
    children:
      - {name: Slot_A, active: false, children: [{name: X}, {name: Y}]}
      - {name: X}
      - {name: Slot_B, children: [{name: Y}, {name: Slot_B}]})");
  root.SetName("X");
  // The searches differ in where they begin and how they go down. GetChild tries the root itself
  // and passes over the Y under the inactive Slot_A. FindDeepChild leaves out the root and takes
  // nearer levels first, while FindRecursive follows a branch to its end before the next.
  EXPECT_EQ(tesselExtension::GetChild(root, "X"), &root);
  EXPECT_EQ(tesselExtension::GetChild(root, "Y"), root.FindChild("Slot_B/Y"));
  EXPECT_EQ(tesselExtension::FindDeepChild(root, "X"), root.Child(1));
  EXPECT_EQ(ComponentExtensions::FindRecursive(&root, "X"), root.FindChild("Slot_A/X"));
  EXPECT_EQ(GetChildWith(root, "Y"), root.FindChild("Slot_A/Y"));
  // The prefix is cut from the results, and the Slot_B nested inside the other is not listed.
  EXPECT_THAT(GetChildNames(root, "Slot_", false), ElementsAre("A", "B"));
  EXPECT_THAT(GetChildsWithName(root, "X", true), ElementsAre(&root, root.Child(1)));

  // A path that exists but lacks the component gives null quietly. A path that leads nowhere logs
  // an error, and Y is not a direct child of the root.
  EXPECT_EQ(Korvel::UIv2::UIComponentUtil::FindComponent<SimpleRotation>(&root, "Slot_B/Y"), nullptr);
  EXPECT_EQ(Korvel::UIv2::UIComponentUtil::FindComponent<SimpleRotation>(&root, "Y"), nullptr);
  ExpectError("FindComponent<SimpleRotation>] 오브젝트를 찾지 못했습니다. path: Y");

  SetLayerWithChildren(&root, "Enemy");
  EXPECT_EQ(root.FindChild("Slot_A/Y")->GetLayer().Name(), "Enemy");
}

TEST_F(FoundationTest, LookingAboutTheVerticalIgnoresHeight) {
  Object& watcher = Spawn("rotation: [30, 0, 10]");
  ComponentExtensions::LookAt_OnlyYAxis(watcher, Spawn("position: [-3, 5, 0]"));
  // The target is 5 higher, yet the watcher ends up level, so its former tilt of 30 degrees is
  // dropped too.
  EXPECT_THAT(watcher.Forward(), IsAt(-1, 0, 0));
}

TEST_F(FoundationTest, AReloadGoesThroughTheEmptySceneWithTimeStopped) {
  Resources::Define("Scenes/Next", "children: [{name: New}]");
  const Ref<Object> old = Spawn("{}");
  EXPECT_EQ(tesselExtension::LoadSceneAsync(""), nullptr);

  Time::SetScale(0.5f);
  tesselExtension::LoadSceneAsync("Next");
  // Two frames lead to the empty scene and two more to the one asked for. Time stands still in
  // between.
  RunFrames(2);
  EXPECT_EQ(Scenes::Current(), "EmptyScene");
  EXPECT_FALSE(old);
  EXPECT_EQ(Time::Scale(), 0);
  RunFrames(2);
  EXPECT_EQ(Scenes::Current(), "Next");
  // The scale goes to 1 and not back to the 0.5 set before, even when the scene cannot be loaded,
  // as below.
  EXPECT_EQ(Time::Scale(), 1);

  tesselExtension::LoadSceneAsync("Nowhere");
  RunFrames(4);
  ExpectError("Nowhere");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(FoundationTest, AReloadLetsGoOfAssetsThatAWholeSceneHasNotUsed) {
  const auto load = [](const char* path) { return Resources::Load<TextAsset>(path); };
  for (const char* path : {"Held", "Asked", "Forgotten"}) Resources::Define(path, "[]", ".json");
  const auto held = load("Held");
  // Weak pointers watch the assets without keeping them alive. Asked survives because it is
  // requested again before each reload.
  const std::weak_ptr asked = load("Asked"), forgotten = load("Forgotten");

  // One reload is not enough to prove disuse, so a second round lets a whole scene pass without a
  // request for Forgotten.
  for (int scene = 0; scene < 2; ++scene) {
    load("Asked");
    tesselExtension::LoadSceneAsync("EmptyScene");
    RunFrames(4);
  }
  EXPECT_EQ(load("Held"), held);
  EXPECT_FALSE(asked.expired());
  EXPECT_TRUE(forgotten.expired());
  EXPECT_EQ(load("Forgotten")->text, "[]");
}

}  // namespace
