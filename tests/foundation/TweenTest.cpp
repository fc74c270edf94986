/*
 * Moves one target object between named poses and checks where it is after a given stretch of
 * simulated time. A single scene, built afresh for each test, holds the poses, the curves and
 * three components that look both up by key: one bound to its target, one that is told the target
 * at each call, and one for the camera. A shared counter records how often the completion callback
 * ran.
 */
#include "engine/render/Camera.h"
#include "foundation/FoundationTest.h"
#include "foundation/tween/SimpleTransformer.h"
#include "foundation/tween/SimpleTransformer2.h"
#include "foundation/util/CameraController.h"

using namespace Engine;
using namespace Korvel::Util::SimpleCC;
using namespace Korvel::Util::SimpleTF;

namespace {

using enum SimpleTransformer2::EOption;
using EUpdateOption = SimpleTransformer2::EUpdateOption;

class Tween : public FoundationTest {
 protected:
  // Some keys are listed twice, and the later entry wins: "even" is linear for the second
  // transformer, and the camera's "far" is the pose of Far. A bare number as a curve is a
  // constant, so "beyond" gives 2 at any time.
  Object& root = Spawn(R"(
    SimpleTransformer:
      _target: Target
      _infos: [Near, Far]
      _curves: [{Key: even, Curve: linear}, {Key: beyond, Curve: 2}]
    SimpleTransformer2:
      _infos: [Near, Far]
      _curves: [{Key: even, Curve: 0}, {Key: even, Curve: linear}, {Key: beyond, Curve: 2}]
    CameraController:
      _cameraInfos: [{Key: far, Transform: Near}, {Key: far, InfoCollector: Far}, {Key: near, Transform: Near}]
      _curveInfos: [{Key: quarter, Curve: 0.25}]
    children:
      - {name: Target, Camera: {}}
      - {name: Near, position: [0, 4, 0], SimpleTransformInfo: {Key: near}}
      - name: Far
        position: [10, 0, 0]
        rotation: [0, 90, 0]
        scale: 3
        SimpleTransformInfo: {Key: far}
        CameraInfo: {_fieldOfView: 40})");
  Object& target = *root.FindChild("Target");
  SimpleTransformer& single = *root.Get<SimpleTransformer>();
  SimpleTransformer2& keyed = *root.Get<SimpleTransformer2>();
  CameraController& cameras = *root.Get<CameraController>();
  int doneCount = 0;
  std::function<void()> done = [this] { ++doneCount; };
};

TEST_F(Tween, ChangesWhatIsAskedAndFollowsAMovingEnd) {
  keyed.Change(&target, Position | Rotation, 1, "far", "even", done);
  RunSeconds(0.5f);
  EXPECT_THAT(target.Position(), IsAt(5, 0, 0));
  EXPECT_THAT(target.LocalEuler(), IsAt(0, 45, 0));

  // The end pose is read while the change runs, so the target arrives at 20 and not at the 10 that
  // held when the change began.
  root.FindChild("Far")->SetPosition({20, 0, 0});
  RunSeconds(0.6f);
  EXPECT_THAT(target.Position(), IsAt(20, 0, 0));
  EXPECT_THAT(target.LocalScale(), IsAt(1, 1, 1));
  EXPECT_EQ(doneCount, 1);
}

TEST_F(Tween, OvershootsOnlyWhenUnclamped) {
  // The first step is applied within the call, so the pose can be checked after Stop without a
  // frame. With the factor 2, x is 0 + 2 * 10 = 20 and y is 4 + 2 * (0 - 4) = -4; clamped to 1, it
  // is the end pose.
  keyed.Change(&target, Position, 1, "near", "far", "beyond", {}, false).Stop();
  EXPECT_THAT(target.Position(), IsAt(20, -4, 0));
  keyed.Change(&target, Position, 1, "near", "far", "beyond", {}, true);
  EXPECT_THAT(target.Position(), IsAt(10, 0, 0));
}

// Callers may wait for the callback, so it must come in each of the five cases: no duration, no
// such curve, nothing to change, no middle pose, and a target destroyed on the way.
TEST_F(Tween, CallsBackWhateverHappens) {
  keyed.Change(&target, Scale, 0, "far", "even", done);
  EXPECT_THAT(target.LocalScale(), IsAt(3, 3, 3));
  keyed.Change(&target, Scale, 1, "nowhere", "far", "", done);
  ExpectError("[SimpleTransformer2.Change] 커브 정보의 키가 없습니다.");
  keyed.Change(&target, {}, 1, "far", "even", done);
  ExpectError("option: 0");
  keyed.ChangePositionBezier(&target, EUpdateOption::Frame, 1, "nowhere", "far", "even", done);
  ExpectError("[SimpleTransformer2.ChangeBezier] 중간 정보를 찾을 수 없습니다. key: nowhere");
  keyed.Change(&target, Position, 1, "far", "even", done);
  target.Destroy();
  RunFrames(2);
  EXPECT_EQ(doneCount, 5);
}

TEST_F(Tween, FliesPastTheMiddlePose) {
  keyed.ChangePositionBezier(&target, EUpdateOption::Frame, 1, "near", "far", "even");
  RunSeconds(0.5f);
  // A quadratic curve from the origin by (0, 4) to (10, 0): at one half the weights are 0.25, 0.5
  // and 0.25, so x is 0.25 * 10 = 2.5 and y is 0.5 * 4 = 2.
  EXPECT_THAT(target.Position(), IsAt(2.5f, 2, 0));
  RunSeconds(0.6f);

  keyed.ChangeRangePositionBezier(&target, EUpdateOption::PhysicsStep, 1, "far", Vec3(0), "near", {0, 0, 2}, "even",
                                  done);
  RunSeconds(0.9f);
  EXPECT_EQ(doneCount, 0);
  RunSeconds(0.2f);
  EXPECT_EQ(doneCount, 1);
  EXPECT_EQ(Vec2(target.Position()), Vec2(0, 4));
  // The range of 2 is spread around the end pose, which leaves at most 1 to either side.
  EXPECT_THAT(std::abs(target.Position().z), testing::AllOf(testing::Gt(0), testing::Le(1)));
}

TEST_F(Tween, ShakesOutAndBack) {
  for (const auto& [toSmall, reach] : {std::pair{true, 4}, {false, 2}}) {
    keyed.Shake(&target, 1, 1, 4, 0.5f, toSmall);
    RunSeconds(1);
    // The first swing reaches the full 4 when toSmall is set, and 4 * 0.5 = 2 when it is not.
    EXPECT_NEAR(glm::length(target.Position()), reach, 0.1f);
    EXPECT_NEAR(target.Position().y, 0, 0.001f);
    RunSeconds(1.1f);
    // The equality is exact: the second round needs the target back at the origin, with no
    // remainder.
    EXPECT_EQ(target.Position(), Vec3(0));
  }
}

TEST_F(Tween, ASingleTargetsChangeReplacesOnlyItsOwnKind) {
  single.ChangePosition("far", "even", 0, 1);
  single.ChangeLocalScale("far", "even", 0, 1);
  RunSeconds(0.5f);
  // An immediate change of the local position also ends the running change of the world position,
  // or the target would be at (10, 0, 0) after the next run. The scale goes on to 3.
  single.ChangeLocalPositionImmediate("near");
  RunSeconds(0.6f);
  EXPECT_THAT(target.Position(), IsAt(0, 4, 0));
  EXPECT_THAT(target.LocalScale(), IsAt(3, 3, 3));

  single.ChangeLocalRotation("far", "wavy", 0, 1);
  ExpectError("[SimpleTF.SimpleTransformer.ChangeLocalRotation] 해당 키의 커브를 찾을 수 없습니다. key: wavy");
  single.ChangeRotationImmediate("nowhere");
  ExpectError("ChangeRotationImmediate] 해당 키의 정보를");
}

TEST_F(Tween, ADelayedChangeBeginsWhereTheTargetWasAtTheCall) {
  single.ChangePosition("far", "even", 0.5f, 100);
  target.SetPosition({0, 9, 0});
  RunSeconds(0.4f);
  EXPECT_THAT(target.Position(), IsAt(0, 9, 0));
  RunSeconds(0.15f);
  // The start is kept from the call, so the target jumps back from (0, 9, 0) once the delay is
  // over. At a duration of 100 the progress since then is too small to matter.
  EXPECT_THAT(target.Position(), IsAt(0, 0, 0));
}

TEST_F(Tween, TheCameraFollowsTheCurveButZoomsEvenly) {
  cameras.CameraMoveTo("far", "quarter", 1);
  RunSeconds(0.5f);
  EXPECT_THAT(target.Position(), IsAt(2.5f, 0, 0));
  // The field of view ignores the curve: halfway from 60 to 40 it is 50, while the constant 0.25
  // holds the position at a quarter of the way.
  EXPECT_NEAR(Camera::Main()->fieldOfView, 50, 0.01f);

  cameras.CameraMoveTo("near", "wavy", 1);
  ExpectError("curve: wavy");
  RunSeconds(1);
  // A missing curve is logged, but the move is still made. The new move also ends the zoom, which
  // stays at 50 because the near pose has no CameraInfo.
  EXPECT_THAT(target.Position(), IsAt(0, 4, 0));
  EXPECT_NEAR(Camera::Main()->fieldOfView, 50, 0.01f);

  cameras.CameraMoveToImmediate("nowhere");
  ExpectError("nowhere");
}

TEST_F(Tween, KeysWhoseHashCodesMeetStayApart) {
  // "Aa" and "BB" have the same 32-bit hash code under the usual multiply-by-31 hash of a text.
  Object& poses = Spawn(R"(
    SimpleTransformer2: {_infos: [Aa, BB], _curves: [{Key: Aa, Curve: 0}, {Key: BB, Curve: 1}]}
    children:
      - {name: Aa, position: [1, 0, 0], SimpleTransformInfo: {Key: Aa}}
      - {name: BB, position: [2, 0, 0], SimpleTransformInfo: {Key: BB}})");
  SimpleTransformer2& both = *poses.Get<SimpleTransformer2>();
  EXPECT_THAT(both.GetPosition("Aa"), IsAt(1, 0, 0));
  EXPECT_THAT(both.GetPosition("BB"), IsAt(2, 0, 0));
  EXPECT_EQ(both.GetCurve("Aa")->Evaluate(0.5f), 0);
  EXPECT_EQ(both.GetCurve("BB")->Evaluate(0.5f), 1);
}

}  // namespace
