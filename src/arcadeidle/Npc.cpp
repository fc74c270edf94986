/*
 * Animates a townsperson with a state machine: it grows into view, strolls between random points
 * with pauses, and turns to the character when that comes near. Enabling the object hides the
 * model and starts again from `Appearing`. The base state restarts the clock and sets the
 * animator's trigger before it calls `Begin`, so the states themselves hold only their own timing
 * and movement. Contacts merely set `_isPlayerInsideTrigger`, which the states poll.
 */
#include "arcadeidle/Npc.h"

#include "arcadeidle/AI_Foothold.h"
#include "battle/flow/BattleManager.h"
#include "battle/player/Player.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/render/Particles.h"

using namespace Engine;

namespace Quorbit::ArcadeIdle {
namespace {

using enum Npc::E_NpcState;

Vec3 RandomPointOnDisc(float radius) {
  Random& random = Random::Shared();
  // The square root spreads the points evenly over the disc; without it they would crowd at the
  // centre. With radius 4, a value of 0.25 gives a distance of 2, the circle that holds a quarter
  // of the area.
  const float distance = radius * std::sqrt(random.Value());
  return AngleAxis(random.Range(0.0f, 360.0f), UP) * FORWARD * distance;
}

}  // namespace

/// What the states share: their townsperson, their clock, and the animator's trigger that shows them.
template <Npc::E_NpcState Key>
class Npc::NpcState : public Korvel::Util::SimpleFSM::KeyedState<Key> {
 protected:
  explicit NpcState(std::string_view trigger = {}) : _trigger(trigger) {}

  virtual void Begin() = 0;
  float Elapsed() const { return static_cast<float>(Time::Now() - _startTime); }
  void LookIfPlayerIsNear() {
    if (_npc->_isPlayerInsideTrigger) this->ChangeState(Looking);
  }

  Ref<Npc> _npc;

 private:
  void Init_(const std::any& initParam) final {
    // The pointer form of `any_cast` gives null on another type instead of throwing. The parameter
    // must be exactly an `Npc*`.
    const auto* npc = std::any_cast<Npc*>(&initParam);
    _npc = npc ? *npc : nullptr;
    if (!_npc) Log::Error("{}State: _npc 가 없습니다", EnumName(Key));
  }
  void Start_(E_NpcState, const std::any&) final {
    _startTime = Time::Now();
    if (!_trigger.empty()) _npc->_animator->SetTrigger(_trigger);
    Begin();
  }
  void Finish_(E_NpcState) final {
    // Clears a trigger that may still be pending, so that it cannot fire in a later state.
    if (!_trigger.empty()) _npc->_animator->ResetTrigger(_trigger);
  }

  std::string_view _trigger;
  double _startTime = 0;
};

class Npc::AppearingState final : public NpcState<Appearing> {
  static constexpr float APPEAR_RANDOM_DELAY = 0.5f;
  static constexpr float APPEAR_DURATION = 0.5f;

  void Begin() override { _appearTime = Random::Shared().Range(0.0f, APPEAR_RANDOM_DELAY); }

  void Update_() override {
    // With a delay of 0.2 s, progress is 0.5 at 0.45 s. It is negative until the delay has passed,
    // and the model stays hidden for that long.
    const float progress = (Elapsed() - _appearTime) / APPEAR_DURATION;
    if (progress <= 0) return;
    if (!std::exchange(_isAppeared, true)) _npc->_modelParent->SetActive(true);
    // At the end the scale is exactly 1, whatever the curve's last value.
    _npc->_modelParent->SetLocalScale(Vec3(progress < 1 ? _npc->_appearScaleCurve.Evaluate(progress) : 1));
    if (progress >= 1) ChangeState(_npc->_isPlayerInsideTrigger ? Looking : Moving);
  }

  float _appearTime = 0;  // Seconds into the state.
  bool _isAppeared = false;
};

class Npc::MovingState final : public NpcState<Moving> {
 public:
  MovingState() : NpcState("walk") {}

 private:
  static constexpr float MOVEMENT_SPEED = 4;
  static constexpr float MIN_MOVE_DISTANCE = 2.5f;
  static constexpr int RANDOM_MAX_TRY = 10;
  static constexpr float WALK_ON_CHANCE = 0.25f;

  void Begin() override {
    _startLocalPosition = _npc->Owner().LocalPosition();
    _distance = 0;
    // Draws again while the point is too close. If ten tries fail, the last one stands: in an area
    // of radius 1 no two points are more than 2 apart, so the walk is simply short.
    for (int tries = 0; tries < RANDOM_MAX_TRY && _distance <= MIN_MOVE_DISTANCE; ++tries) {
      _endLocalPosition = _npc->_baseLocalPosition + RandomPointOnDisc(_npc->_moveAreaRadius);
      _distance = glm::distance(_startLocalPosition, _endLocalPosition);
    }
  }

  void Update_() override {
    LookIfPlayerIsNear();
    Object& walker = _npc->Owner();
    const float walked = Elapsed() * MOVEMENT_SPEED;
    // Tested before the division below, so a distance of 0 counts as arrived and never divides. A
    // quarter of the arrivals lead straight into another walk.
    if (walked >= _distance) {
      walker.SetLocalPosition(_endLocalPosition);
      return ChangeState(Random::Shared().Value() < WALK_ON_CHANCE ? Moving : Waiting);
    }
    walker.SetLocalPosition(Lerp(_startLocalPosition, _endLocalPosition, walked / _distance));
    // The walk is reckoned in the parent's space but the rotation in the world's. Without this
    // factor the townsperson would face the wrong way in a turned town.
    const Quat parentRotation = walker.Parent() ? walker.Parent()->Rotation() : NO_ROTATION;
    _npc->RotateTowards(parentRotation * (_endLocalPosition - _startLocalPosition), ROTATION_SPEED * Time::Delta());
  }

  Vec3 _startLocalPosition{0}, _endLocalPosition{0};
  float _distance = 0;
};

class Npc::WaitingState final : public NpcState<Waiting> {
 public:
  WaitingState() : NpcState("stand") {}

 private:
  static constexpr float WAIT_DURATION_MIN = 0.5f;
  static constexpr float WAIT_DURATION_MAX = 2.5f;

  void Begin() override { _waitDuration = Random::Shared().Range(WAIT_DURATION_MIN, WAIT_DURATION_MAX); }

  void Update_() override {
    LookIfPlayerIsNear();
    if (Elapsed() > _waitDuration) ChangeState(Moving);
  }

  float _waitDuration = 0;
};

class Npc::LookingState final : public NpcState<Looking> {
 public:
  LookingState() : NpcState("interact") {}

 private:
  static constexpr float LOOK_DURATION_MIN = 2;

  void Begin() override {
    _npc->ShowEmoticon();
    _npc->_animator->SetInteger("interactionType", Random::Shared().Range(0, INTERACTION_ANIMATION_COUNT));
  }

  void Update_() override {
    const Vec3 toPlayer = Battle().player->Owner().Position() - _npc->Owner().Position();
    // The height difference is dropped so that the townsperson turns without tipping up or down.
    _npc->RotateTowards({toPlayer.x, 0, toPlayer.z}, ROTATION_SPEED * Time::Delta());
    // Both conditions must hold: a character that leaves after 1 s is looked at for another
    // second, and one that stays is looked at until it goes.
    if (Elapsed() > LOOK_DURATION_MIN && !_npc->_isPlayerInsideTrigger) ChangeState(Waiting);
  }
};

void Npc::Describe(Fields<Npc>& field) {
  ENGINE_FIELDS(field, _animator, _modelParent, _emoticons, _appearScaleCurve, _moveAreaRadius);
}

void Npc::OnEnable() {
  _rigidBody = Owner().Get<Body>();
  if (!_rigidBody) Log::Error("Npc: Rigidbody가 없습니다");
  _modelParent->SetActive(false);
  Init();
}

void Npc::Init() {
  // Walks pick their ends around this point, so it must be taken before the states start moving
  // the object.
  _baseLocalPosition = Owner().LocalPosition();
  _stateMachine.Init(Machine::SetOf<AppearingState, MovingState, WaitingState, LookingState>(), this, this);
  _stateMachine.ChangeState(Appearing);
}

void Npc::OnContactBegin(const Contact& contact) {
  if (IsWithPlayer(contact)) _isPlayerInsideTrigger = true;
}

void Npc::OnContactEnd(const Contact& contact) {
  if (IsWithPlayer(contact)) _isPlayerInsideTrigger = false;
}

void Npc::ShowEmoticon() {
  if (!_emoticons.empty()) _emoticons[Random::Shared().Range(0, static_cast<int>(_emoticons.size()))]->Play();
}

void Npc::RotateTowards(Vec3 direction, float speed) {
  const Quat from = Owner().Rotation(), to = LookRotation(direction);
  // `abs` treats a quaternion and its negative as the same rotation, and the clamp keeps a
  // rounding error from taking `acos` out of its domain.
  const float degrees = 2 * std::acos(Clamp01(std::abs(glm::dot(from, to)))) * RAD_TO_DEG;
  // `speed` is the number of degrees allowed in this call. With 90 to go and 9 allowed, it covers
  // a tenth of the way; with no more left than allowed it lands on the target, which also avoids
  // dividing by 0.
  Owner().SetRotation(degrees > speed ? Slerp(from, to, speed / degrees) : to);
}

}  // namespace Quorbit::ArcadeIdle
