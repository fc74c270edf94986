/*
 * Checks the stand that shows a reward's model: it holds one model at most, and each silhouette in
 * the reward table lies wholly in the picture and reports its own foot and top. No stored image is
 * needed, because Outline renders the stand's camera and measures the box of drawn pixels.
 */
#include "RewardsTest.h"
#include "battle/player/CharacterLooks.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "rewards/ShadowRewardSkinRoot.h"

using namespace Engine;
using namespace Korvel::Statics;
using Quorbit::Common::ShopModel;
using Quorbit::Ingame::ShadowRewardSkinRoot;

namespace {

class SkinRootTest : public RewardsTest {
 protected:
  SkinRootTest() { AddContent("Scenes/GameScene.yaml", "children: [{from: Prefabs/UI/Rewards/ShadowRewardSkinRoot}]"); }

  static ShadowRewardSkinRoot& Root() {
    return *Object::World().GetInChildren<ShadowRewardSkinRoot>(Object::Include::Inactive);
  }
  /// The corners of what the root's camera sees, as shares of its picture from the bottom left.
  static std::pair<Vec2, Vec2> Outline() {
    Camera& camera = *Root().Owner().GetInChildren<Camera>();
    camera.Render();
    const Bitmap picture = camera.target->Read();
    // Starts inside out so that the first drawn pixel sets both corners. A picture with nothing in
    // it keeps least at 1 and most at 0.
    Vec2 least(1), most(0);
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        if (picture.At(x, y).a == 0) continue;
        // Row 0 is the top of the bitmap, so y is turned over: in a picture 100 high, row 0 gives
        // 1 and row 99 gives 0.01.
        const Vec2 share = Vec2(x, picture.height - y) / Vec2(picture.width, picture.height);
        least = glm::min(least, share);
        most = glm::max(most, share);
      }
    }
    return {least, most};
  }
};

TEST_F(SkinRootTest, HoldsAtMostOneModel) {
  PlayLoaded([](Driver&) {
    const auto models = [] { return Root().Owner().GetAllInChildren<ShopModel>(Object::Include::Inactive).size(); };
    EXPECT_TRUE(Root().TryShow(Skin, 2) && Root().TryShow(Weapon, 2));
    // An unknown category leaves the present model alone, whereas a missing id in a known
    // category, as below, clears it.
    EXPECT_FALSE(Root().TryShow(Unknown, 2));
    EXPECT_EQ(models(), 1u);
    EXPECT_FALSE(Root().TryShow(Skin, 999));
    EXPECT_EQ(models(), 0u);
    EXPECT_TRUE(Root().Owner().IsActive());
  });
}

TEST_F(SkinRootTest, EachSilhouetteIsWhollyInThePictureAndFillsFromItsFootToItsTop) {
  PlayLoaded([](Driver& game) {
    for (const ShadowRewardOrder* row : DataBase::GetValues<ShadowRewardOrder>()) {
      SCOPED_TRACE(testing::Message() << "row " << row->id);
      const auto* model = Root().TryShow(row->ItemTypeEnum, row->item_id);
      ASSERT_TRUE(model);
      game.Wait(0.5);
      const auto [least, most] = Outline();
      EXPECT_GT(std::min(least.x, least.y), 0.01f);
      EXPECT_LT(std::max(most.x, most.y), 0.99f);
      constexpr float SLACK = 0.02f;  // Outward, for the model moves.
      // The tolerance is one-sided in effect: with the lowest pixel at 0.10, the reported foot may
      // be from 0.06 to 0.10, and with the highest at 0.90, the top from 0.90 to 0.94.
      EXPECT_NEAR(model->ShadowRewardHeightNormalMin(), least.y - SLACK, SLACK);
      EXPECT_NEAR(model->ShadowRewardHeightNormalMax(), most.y + SLACK, SLACK);
    }
  });
}

}  // namespace
