/*
 * Draws small scenes and checks the pixels that come back, along with camera geometry, draw
 * counts, emitters, trails and the grouping of batched quads. The fixture defines an unlit red
 * cube and a camera over black, so an expected colour can be compared exactly. Tests place
 * objects, then ask SeenAt, which draws a new frame, reads it back and projects a world point to a
 * pixel. Effects that last a frame or a time are advanced with RunFrames or RunSeconds between two
 * looks.
 */
#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Lines.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Particles.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

constexpr Pixel RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255}, BLACK{0, 0, 0, 255};

class DrawingTest : public EngineTest {
 protected:
  // The camera member is spawned before this body runs, so its description cannot refer to the
  // assets defined here.
  DrawingTest() {
    Resources::Define("Cube", "{asset: Model, shapes: [{box: 1}]}");
    Resources::Define("Red", "{asset: Material, isLit: false, _Color: '#FF0000'}");
    Resources::Define("RedCube", "ModelRenderer: {model: Cube, material: Red}");
  }

  Object& SpawnCube(Vec3 position) { return Resources::Template("RedCube")->Instantiate(nullptr, {position}); }

  /// What the screen shows at a point of the world.
  Pixel SeenAt(Vec3 point) {
    // An ASSERT cannot be used in a function that returns a value, so a failed draw is recorded
    // and the read still goes on.
    EXPECT_TRUE(host->Draw());
    const Bitmap frame = Graphics::ReadFrame();
    const Vec3 place = camera.WorldToScreen(point);
    // Screen height counts up from the bottom while bitmap rows count down from the top. In a
    // frame 100 high, a y of 0.5 falls in row 99.
    return frame.At(FloorToInt(place.x), frame.height - 1 - FloorToInt(place.y));
  }

  Camera& camera = *Spawn("{Camera: {background: black}, position: [0, 0, 1]}").Get<Camera>();
};

TEST_F(DrawingTest, ScreenPointsAndRaysAgree) {
  camera.Owner().SetLocalEuler({20, 30, 0});
  // Size 0 has to mean perspective here, since a flat view of no height could not place the point
  // right of and above the middle. Size 8 covers the orthographic case.
  for (const float orthographicSize : {0.f, 8.f}) {
    camera.orthographicSize = orthographicSize;
    const Ray ray = camera.ScreenToRay({500, 900});
    const Vec3 point = ray.origin + ray.direction * 10.f, seen = camera.Owner().ToLocal(point);
    EXPECT_TRUE(seen.x > 0 && seen.y > 0);
    // The z that WorldToScreen returns is the depth in the camera's own space, so it is compared
    // with the point taken through ToLocal.
    EXPECT_LT(glm::distance(camera.WorldToScreen(point), Vec3(500, 900, seen.z)), 0.1f);
  }
}

TEST_F(DrawingTest, OwnMaterialsLeaveTheSharedOneAlone) {
  const Vec3 left(-1, 2, 10), right(1, 2, 10);
  SpawnCube(left);
  Renderer& changed = *SpawnCube(right).Get<Renderer>();
  // Asking for an own material must detach this renderer before the shared one turns blue below.
  // Otherwise both cubes would end up blue.
  changed.OwnMaterial().SetColor("_Color", GREEN.ToColor());
  EXPECT_EQ(changed.SharedMaterial()->Name(), "Red");
  Resources::Load<Material>("Red")->SetColor("_Color", BLUE.ToColor());
  EXPECT_EQ(SeenAt(left), BLUE);
  EXPECT_EQ(SeenAt(right), GREEN);
}

TEST_F(DrawingTest, CopiesShareADrawAndWhatIsOutOfSightIsLeftOut) {
  for (int i = 0; i < 300; ++i) SpawnCube({0, 0, 10 + i});
  // These two must be culled: one lies far to the side, the other 899 units ahead of the camera.
  SpawnCube({50, 0, 10});
  SpawnCube({0, 0, 900});
  SpawnCube({0, 2, 10}).SetLayer(Layer::Named("Preview"));
  camera.cullingMask = ~LayerMask::Named("Preview");
  EXPECT_EQ(SeenAt({0, 2, 10}), BLACK);
  EXPECT_EQ(Graphics::LastFrame().drawCalls, 2);  // The near mesh and the far one.
  // A box has six faces of two triangles, so 3600 is used up by the row of 300 and leaves nothing
  // for the three extra cubes.
  EXPECT_EQ(Graphics::LastFrame().triangles, 300 * 12);
}

TEST_F(DrawingTest, TargetsAreUprightAndShowFrontFacesEvenWhenMirrored) {
  Resources::Define("Card", "{asset: Model, shapes: [{quad: 2, turn: [-90, 0, 0], at: [2, 2, 0]}]}");
  // A scale of -1 in x moves the card from x 2 to x -2 and reverses the winding of its triangles,
  // so culling has to allow for that or the card vanishes.
  Spawn("{ModelRenderer: {model: Card, material: Red}, position: [0, 0, 9], scale: [-1, 1, 1]}");
  EXPECT_EQ(SeenAt({-2, 2, 9}), RED);

  camera.target = std::make_shared<RenderTarget>(8, 8);
  // Half the view's height is 4, so the 8 by 8 target has one pixel per unit. The card spans y 1
  // to 3, which is rows 1 and 2 from the top. Upside down it would fill rows 5 and 6, which the
  // check at row 6 would catch.
  camera.orthographicSize = 4;
  camera.Render();
  const Bitmap picture = Bitmap::FromPng(camera.target->Read().ToPng());
  EXPECT_EQ(picture.At(2, 2), RED);
  EXPECT_EQ(picture.At(2, 6), BLACK);
}

TEST_F(DrawingTest, FogHidesTheFarAndTheLowOnceApplied) {
  const Vec3 near(0, 2, 10), low(0, -8, 20), far(5, 0, 60);
  for (const Vec3 place : {near, low, far}) SpawnCube(place);
  camera.background.reset();
  Fog& fog = camera.Owner().Add<Fog>();
  fog.distanceStart = 40, fog.distanceEnd = 50, fog.heightEnd = -5;
  // Both ends of a gradient have the same colour, so the result does not depend on where along it
  // the fog is sampled.
  fog.distanceGradient = {BLUE.ToColor(), BLUE.ToColor()};
  fog.heightGradient = {GREEN.ToColor(), GREEN.ToColor()};
  // Changed settings have no effect on the picture until Apply is called.
  EXPECT_NE(SeenAt(low), GREEN);
  fog.Apply();
  EXPECT_EQ(SeenAt(near), RED);
  EXPECT_EQ(SeenAt(low), GREEN);
  // The cube reaches 0.5 below its middle, so this point is still on its face. It is about 59
  // units from the camera, past the end distance of 50.
  EXPECT_EQ(SeenAt(far - UP * 0.3f), BLUE);
  fog.distanceIntensity = 0;
  fog.Apply();
  EXPECT_EQ(SeenAt(far), RED);
}

TEST_F(DrawingTest, ABakedPoseIsShownForOneFrame) {
  const Vec3 place(0, 2, 10);
  Object& cube = SpawnCube(place);
  const auto ghost = std::make_shared<Mesh>();
  // The baked vertices are already in world space, which is why the identity matrix below shows
  // the mesh at the cube's place. Baking has to come before the cube is destroyed.
  cube.Get<ModelRenderer>()->BakeInto(*ghost);
  cube.DestroyNow();
  DrawMeshThisFrame(ghost, Mat4(1), Resources::Load<Material>("Red"), {});
  EXPECT_EQ(SeenAt(place), RED);
  // The request lasts for the current frame, so moving on to the next is enough to drop the mesh.
  RunFrames();
  EXPECT_EQ(SeenAt(place), BLACK);
}

TEST_F(DrawingTest, ClearPixelsDoNotDarkenAPicturesEdge) {
  Bitmap half(2, 1);
  half.At(0, 0) = RED;
  camera.background = RED.ToColor();
  Spawn("{SpriteRenderer: {}, position: [0, 0, 4]}").Get<SpriteRenderer>()->picture = std::make_shared<Picture>(half);
  // The middle of the sprite is where the opaque and the clear pixel blend. If the clear one's
  // black were mixed in unweighted, red would be about 127 at half alpha over 255, or 191.
  EXPECT_GE(SeenAt({0, 0, 4}).r, 254);
}

TEST_F(DrawingTest, PicturesFirstDrawnTogetherEachShowTheirOwnPixels) {
  const Pixel colors[] = {RED, GREEN, BLUE, RED, GREEN};
  for (size_t i = 0; i < std::size(colors); ++i) {
    Bitmap plain(4, 4);
    std::ranges::fill(plain.pixels, colors[i]);
    // Sprites 0.5 wide at steps of 0.6 leave gaps, so neighbours cannot cover each other's middle.
    Object& sprite = Spawn(fmt::format("{{SpriteRenderer: {{size: 0.5}}, position: [{}, 0, 4]}}", i * 0.6f - 1.2f));
    sprite.Get<SpriteRenderer>()->picture = std::make_shared<Picture>(plain.ToPng());
  }
  // One draw before the first look makes the five pictures load in the same frame. SeenAt alone
  // would also draw them together, but its first result would be the first frame.
  ASSERT_TRUE(host->Draw());
  for (size_t i = 0; i < std::size(colors); ++i) EXPECT_EQ(SeenAt({i * 0.6f - 1.2f, 0, 4}), colors[i]) << i;
}

TEST_F(DrawingTest, AThumbnailIsTakenInTheMiddleOfAFrameAndFillsItsPicture) {
  Resources::Define("Tiny", "{ModelRenderer: {model: Cube}, position: [40, 0, 0], scale: 0.1}");
  Spawn(R"(
position: [0, 0, 4]
SpriteRenderer: {picture: {asset: Thumbnail, subject: Tiny, view: 0, silhouette: "#00FF00"}})");
  // The subject reaches 0.44 in the corner but stops short of 0.49 at the side, so it is centred
  // and fitted to the picture despite its offset of 40 and its scale of 0.1.
  EXPECT_EQ(SeenAt({0.44f, 0.44f, 4}), GREEN);
  EXPECT_EQ(SeenAt({0.49f, 0, 4}), BLACK);
}

TEST_F(DrawingTest, AThumbnailWarmedUpBetweenFramesShowsItsSubjectAsItWasThen) {
  Resources::Define("Tiny", "{ModelRenderer: {model: Cube}, position: [40, 0, 0], scale: 0.1}");
  Resources::Define("Snap", R"({asset: Thumbnail, subject: Tiny, view: 0, silhouette: "#00FF00"})");
  const auto snap = Resources::Load<Texture>("Snap");
  // No frame has been drawn yet, so graphics must be started by hand before the thumbnail can be
  // made.
  ASSERT_TRUE(Graphics::EnsureStarted());
  while (!Resources::WarmUpLoaded(1000)) {
  }
  // The new subject is ten times wider than high. Had the thumbnail been taken at draw time, its
  // corner would be black.
  Resources::Define("Tiny", "{ModelRenderer: {model: Cube}, scale: [0.1, 0.01, 0.1]}");
  Spawn("{position: [0, 0, 4], SpriteRenderer: {picture: Snap}}");
  EXPECT_EQ(SeenAt({0.44f, 0.44f, 4}), GREEN);
}

TEST_F(DrawingTest, EmittersKeepTimeAtAnyFrameRateAndLeaveTheGamesRandomNumbersAlone) {
  for (const float rate : {10.f, 120.f}) {
    framesPerSecond = rate;
    // This is a copy of the shared generator's state. If the emitter drew from the shared one, the
    // two next values at the end of the loop would differ.
    Random expected = Random::Shared();
    auto& emitter = *Spawn("ParticleEmitter: {burst: 5, rate: 50, lifetime: 2}").Get<ParticleEmitter>();
    RunSeconds(1.5f);
    // The burst of 5 and one second at 50 make 55, so emission has stopped by now. With a lifetime
    // of 2 the last particles die at about 3 seconds, before the check at 3.2.
    EXPECT_NEAR(emitter.ParticleCount(), 55, 1);
    RunSeconds(1.7f);
    EXPECT_FALSE(emitter.IsPlaying());
    emitter.Play();
    RunFrames();
    EXPECT_GE(emitter.ParticleCount(), 5);
    EXPECT_EQ(Random::Shared().Value(), expected.Value());
  }
}

TEST_F(DrawingTest, ATrailCoversTheWayAndThenFades) {
  Object& comet = Spawn("{TrailRenderer: {color: '#FF0000', duration: 0.5}, position: [-2, 0, 10]}");
  // The trail needs a frame at the starting point before the jump, or there would be no stretch
  // from -2 to 2 to cover the middle.
  RunFrames();
  comet.Translate({4, 0, 0});
  RunFrames();
  EXPECT_EQ(SeenAt({0, 0, 10}), RED);
  RunSeconds(0.6f);
  EXPECT_EQ(SeenAt({0, 0, 10}), BLACK);
}

TEST(BatchTest, GroupsShareDrawsWhileEachKeepsItsOrder) {
  DistanceField glyphs(1, 1);
  const Batch::State plate, text{.texture = &glyphs};
  const std::array<Batch::Vertex, 4> quad;
  Batch batch;
  for (int label = 0; label < 100; ++label) {
    batch.BeginGroup(Mat4(1));
    for (const Batch::State& state : {plate, text, text, plate}) batch.AddQuads(state, quad);
  }
  // A lower order puts this group in front of those added earlier.
  batch.BeginGroup(-1);
  batch.AddQuads(text, quad);

  std::vector<std::pair<bool, size_t>> runs;
  for (const Batch::Run& run : batch.SortedRuns()) runs.emplace_back(run.state == text, run.indices.size() / 6);
  // Plates cannot merge across the text between them, so 401 quads end in four runs: the early
  // text, 100 first plates, 200 texts and 100 last plates. A quad takes six indices.
  EXPECT_EQ(runs, (decltype(runs){{true, 1}, {false, 100}, {true, 200}, {false, 100}}));
}

}  // namespace
