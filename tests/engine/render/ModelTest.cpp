/*
 * Checks models built from written shape descriptions, through the meshes and errors they produce.
 * Load defines a description as a resource and loads it back, so a test can go from text to mesh
 * in one step. Closed shapes are checked by their signed volume, skinned pieces by baking a
 * renderer, and bad descriptions by the error they log.
 */
#include <gmock/gmock.h>

#include "engine/render/Model.h"
#include "engine/render/ModelRenderer.h"
#include "engine/resources/Resources.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class ModelTest : public EngineTest {
 protected:
  std::shared_ptr<Model> Load(const std::string& shapes, const std::string& path = "Model") {
    // The shapes stand on the second line of the text, which is the line the fault messages are
    // expected to name. Defining the same path again replaces the earlier model.
    Resources::Define(path, "asset: Model\nshapes: [" + shapes + "]");
    return Resources::Load<Model>(path);
  }
};

/// Right only for a closed surface whose triangles all face outward, wherever it stands.
float Volume(const Mesh& mesh) {
  double volume = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    // The shift leaves the volume of a closed surface unchanged but alters that of one with a
    // hole, so gaps show up as a wrong result.
    const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]].position + Vec3(3, 5, 7); };
    // A triangle and the origin span a tetrahedron whose signed volume is this sixth. Parts
    // outside the body cancel, and faces turned inward make the sum too small or negative.
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return static_cast<float>(volume);
}

TEST_F(ModelTest, ShapesAreClosedAndFaceOutward) {
  // The expected values follow from plain geometry. Rounding a box of 2 by 5 is held to half its
  // side, which leaves a unit sphere. The capsule of radius 1 and height 4 is a cylinder of 2π
  // plus a sphere of 4π/3. The last box is repeated 2, 3 and 2 times, making 12.
  const std::pair<std::string, float> volumes[] = {
      {"sphere: 1", 4 * PI / 3},
      {"sphere: 1, flat: true, scale: [-1, 2, 1]", 8 * PI / 3},
      {"dome: 1", 2 * PI / 3},
      {"box: [1, 2, 3]", 6},
      {"box: 2, round: 5", 4 * PI / 3},
      {"capsule: [1, 4]", 10 * PI / 3},
      {"capsule: 1, from: [1, 0, 0], to: [1, -2, 0]", 10 * PI / 3},
      {"cylinder: [1, 2], round: 0.05", 2 * PI},
      {"cylinder: [1, 2], arc: 90", PI / 2},
      {"cone: [1, 3]", PI},
      {"torus: [2, 0.5], arc: 180", PI * PI / 2},
      {"lathe: [[0, 3], [1, 0], [0, 0]]", PI},
      {"extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 2, round: 0.02", 6},
      {"tube: [[0, 0, 0], [0, 1, 0], [0, 2, 0]], radius: 1", 10 * PI / 3},
      {"box: 1, at: [5, 0, 0], repeat: {count: 2, step: [0, 2, 0]}, ring: 3, mirror: true", 12},
  };
  for (const auto& [shape, volume] : volumes) {
    // Flat facets only approximate a curved body, hence the two percent.
    EXPECT_NEAR(Volume(Load("{detail: 3, " + shape + "}")->GetMesh()), volume, volume * 0.02f) << shape;
  }
}

TEST_F(ModelTest, IncludedPiecesAreRecolouredMirroredAndFollowTheirBones) {
  Load("{box: 0.01, at: [1, 0, 0], color: red}", "Glove");
  Load("{model: Glove, bone: HandL, mirror: true, recolor: {red: '#00FF00'}}");
  Object& figure = Spawn("{ModelRenderer: {model: Model}, children: [{name: HandL}, {name: HandR}]}");
  const ModelRenderer& renderer = *figure.Get<ModelRenderer>();
  const Vec3 thrown(0, 40, 0);
  // The hand moves after spawning, so baking must read the bones as they stand at the call.
  figure.FindChild("HandR")->SetLocalPosition(thrown);

  Mesh baked;
  renderer.BakeInto(baked);
  // The box's corners are under 0.009 from its middle, so any vertex will do. The mirrored copy
  // comes last and hangs on the opposite hand.
  EXPECT_LT(glm::distance(baked.vertices.front().position, RIGHT), 0.01f);
  EXPECT_LT(glm::distance(baked.vertices.back().position, thrown - RIGHT), 0.01f);
  EXPECT_EQ(baked.vertices.back().color, Pixel(0, 255, 0, 255));
  // Bounds that ignored the moved bone would let the piece be culled while in view.
  EXPECT_GE(renderer.Bounds().radius, glm::distance(renderer.Bounds().center, thrown - RIGHT));
}

TEST_F(ModelTest, FaultsNameFileAndLine) {
  const std::pair<std::string, std::string> faults[] = {
      {"{blob: 1}", "blob"},
      {"{sphere: 1, colour: red}", "colour"},
      {"{sphere: 1, color: reddish}", "reddish"},
      {"{sphere: 1, scale: 0}", "scale"},
      {"{sphere: 1, ring: 0}", "count"},
      {"{tube: [[0, 0, 0]], radius: 1}", "points"},
      {"{extrude: [[0, 0], [1, 0], [0, 1]]}", "depth"},
      {"{model: Nowhere}", "Nowhere"},
  };
  for (const auto& [shape, word] : faults) {
    // Building the mesh comes before reading the errors, so faults met on the way are included. A
    // faulty model gives an empty mesh, not a null one.
    EXPECT_TRUE(Load(shape)->GetMesh().indices.empty());
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Model.yaml:2"), HasSubstr(word)))) << shape;
  }
  // The shape itself is valid here. The error arises because the object has no child named Tail to
  // serve as the bone.
  Spawn("ModelRenderer: {model: {shapes: [{sphere: 1, bone: Tail}]}}");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Tail")));
}

}  // namespace
