/*
 * Checks picture scaling, screenshots written as PNG, and the sprite animator. Scaled turns a list
 * of red values into a picture and back, so whole results can be compared as numbers. The animator
 * tests share one object whose sprites and names run in parallel, and step time to see which
 * picture is shown.
 */
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "foundation/FoundationTest.h"
#include "foundation/util/ScreenShotUtil.h"
#include "foundation/util/SpriteAnimator.h"
#include "foundation/util/TextureScaleUtil.h"

using namespace Engine;
using namespace Korvel::Util;
using testing::ElementsAre;

namespace {

/// The red of each pixel, from the top left, once a picture of the given reds is scaled.
std::vector<int> Scaled(int sourceWidth, std::vector<uint8_t> reds, int width, int height, bool useBilinear) {
  // The height follows from the number of reds, which must be a multiple of the width.
  Bitmap source(sourceWidth, static_cast<int>(reds.size()) / sourceWidth);
  for (size_t i = 0; i < reds.size(); ++i) source.pixels[i] = {reds[i], 0, 0, 255};
  Picture picture(source);
  TextureScaleUtil::ChangeScale(&picture, width, height, useBilinear);

  std::vector<int> result;
  for (const Pixel pixel : picture.Read().pixels) result.push_back(pixel.r);
  return result;
}

TEST_F(FoundationTest, ScalingSamplesFromTheBottomLeft) {
  // The list runs from the top, but sampling starts at the bottom left and takes every second
  // column and row. The bottom row 12 to 15 gives 12 and 14, and the row two above it gives 4 and
  // 6.
  EXPECT_THAT(Scaled(4, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 2, 2, false),
              ElementsAre(4, 6, 12, 14));
  // Bilinear steps are (2 - 1) / 2 = 0.5 of a source pixel even at equal size, so the lower left
  // stays 0 and the upper right is the mean of all four, 100.
  EXPECT_THAT(Scaled(2, {100, 200, 0, 100}, 2, 2, true), ElementsAre(50, 100, 0, 50));
}

TEST_F(FoundationTest, ScalingStaysInsideAThinSourceAndFillsEveryRow) {
  EXPECT_THAT(Scaled(1, {7}, 3, 101, true), testing::AllOf(testing::SizeIs(303), testing::Each(7)));
  // The step is (2 - 1) / 4, so the last sample stops at 75 and does not reach 100.
  EXPECT_THAT(Scaled(2, {0, 100}, 4, 1, true), ElementsAre(0, 25, 50, 75));
}

TEST_F(FoundationTest, ScalingRefusesSizesThatAreNotPositive) {
  // On a bad size the picture keeps its old pixels and the error names the side at fault.
  EXPECT_THAT(Scaled(1, {7}, 0, 2, true), ElementsAre(7));
  ExpectError("width");
  EXPECT_THAT(Scaled(1, {7}, 2, -2, true), ElementsAre(7));
  ExpectError("height");
}

TEST_F(FoundationTest, AScreenshotIsASquarePng) {
  Camera* camera = Spawn("Camera: {background: '#FF0000'}").Get<Camera>();
  ScreenShotUtil::SaveScene(Files::Folder() + "/", "shot", camera, 32);
  const Bitmap shot = Bitmap::FromPng(Files::Read("shot.png").value());
  EXPECT_EQ(shot.pixels.size(), 32u * 32);
  EXPECT_EQ(shot.At(16, 16), Pixel(255, 0, 0, 255));
  // The camera must get its former target back, here none, or it would go on drawing off screen.
  EXPECT_EQ(camera->target, nullptr);

  ScreenShotUtil::SaveScene(Files::Folder() + "/shots", "", camera, 32);
  ExpectError("파일 이름");
  // The folder is created even though the empty name is refused. A folder inside the name, as
  // below, is not created.
  EXPECT_TRUE(Files::Exists("shots"));
  ScreenShotUtil::SaveScene(Files::Folder(), "missing/shot", camera, 32);
  ExpectError("cannot write");
}

class Sprites : public FoundationTest {
 protected:
  std::string_view Shown() const { return object.Get<Image>()->Picture()->Name(); }

  Object& object = Spawn(R"(
    Rect: {}
    Image: {}
    SpriteAnimator:
      m_Sprites: [Pictures/UI/Pill, Pictures/UI/Band, Pictures/UI/Spinner]
      m_Names: [pill, Band, Spinner]
      m_Image: .
      m_Interval: 0.5
      m_SetNativeSize: true
      playOnAwake: true)");
  SpriteAnimator& animator = *object.Get<SpriteAnimator>();
};

TEST_F(Sprites, SortOneWayAndThenTheOther) {
  EXPECT_EQ(animator.GetSortSymbol(), "");
  animator.Sort();
  // Case is ignored, as a plain comparison of characters would put Spinner before pill. The
  // sprites must move along with their names.
  EXPECT_THAT(animator.m_Names, ElementsAre("Band", "pill", "Spinner"));
  EXPECT_EQ(animator.GetSortSymbol(), " ▲");
  animator.Sort();
  EXPECT_EQ(animator.m_Sprites.front()->Name(), "Spinner");
  EXPECT_EQ(animator.GetSortSymbol(), " ▼");
}

TEST_F(Sprites, PlayOnceOrInALoop) {
  // At 0.5 a picture, 0.75 seconds is in the second one. Played once, it stays on the last.
  RunSeconds(0.75f);
  EXPECT_EQ(Shown(), "Band");
  EXPECT_EQ(object.Get<Rect>()->Size(), animator.GetSprite("Band")->Size());
  RunSeconds(1);
  EXPECT_EQ(Shown(), "Spinner");

  animator.Play(true);
  RunSeconds(1.75f);
  // By 1.75 seconds three intervals have passed, so the loop is back at the first of three
  // pictures.
  EXPECT_EQ(Shown(), "Pill");
  animator.m_Sprites.clear();
  animator.Play(true);  // Must return.
}

}  // namespace
