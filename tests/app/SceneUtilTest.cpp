/*
 * Checks that a complete scene load destroys even an object marked to survive scene changes, while
 * the object that carries the App stays alive and active.
 */
#include "app/startup/SceneUtil.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Scenes.h"
#include "support/EngineTest.h"

using namespace Engine;

using SceneUtilTest = EngineTest;

TEST_F(SceneUtilTest, ACompleteLoadKeepsOnlyTheApp) {
  const Ref<Object> app = Spawn("App: {}");
  const Ref<Object> manager = Spawn("{}");
  manager->KeepAcrossScenes();

  Korvel::Util::SceneUtil::LoadSceneCompletely("EmptyScene");
  RunFrames();
  EXPECT_EQ(Scenes::Current(), "EmptyScene");
  EXPECT_FALSE(manager);
  EXPECT_TRUE(app && app->IsActive());
}
