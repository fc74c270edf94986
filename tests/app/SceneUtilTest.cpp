#include "app/startup/SceneUtil.h"

#include "app/AppTest.h"
#include "engine/resources/Scenes.h"

using namespace Engine;

TEST_F(AppTest, ACompleteLoadKeepsOnlyTheApp) {
  const Ref<Object> app = Spawn("App: {}");
  const Ref<Object> manager = Spawn("{}");
  manager->KeepAcrossScenes();

  Korvel::Util::SceneUtil::LoadSceneCompletely("EmptyScene");
  RunFrames();
  EXPECT_EQ(Scenes::Current(), "EmptyScene");
  EXPECT_FALSE(manager);
  EXPECT_TRUE(app && app->IsActive());
}
