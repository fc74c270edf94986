#include "engine/physics/Simulation.h"

#include <map>

#include "engine/physics/Bullet.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Space.h"

namespace Engine {
namespace {

constexpr float MIN_HALF_SIZE = 0.01f;

std::unique_ptr<btCollisionShape> MakeShape(const Shape& shape) {
  const Vec3 half = shape.halfSize;
  if (shape.radius == 0) return std::make_unique<btBoxShape>(ToBullet(glm::max(half, MIN_HALF_SIZE)));
  const float radius = std::max(shape.radius, MIN_HALF_SIZE);
  if (half.x > 0) return std::make_unique<btCapsuleShapeX>(radius, 2 * half.x);
  if (half.y > 0) return std::make_unique<btCapsuleShape>(radius, 2 * half.y);
  if (half.z > 0) return std::make_unique<btCapsuleShapeZ>(radius, 2 * half.z);
  return std::make_unique<btSphereShape>(radius);
}

btTransform PlaceOf(const Shape& shape) { return ToBullet(shape.center, shape.rotation); }
Vec3 Freedom(Axes frozen) { return {!frozen.x, !frozen.y, !frozen.z}; }
int Bits(LayerMask layers) { return static_cast<int>(layers.bits); }

/// A solid collider, as Bullet was told of it.
struct Solid {
  explicit Solid(const Proxy& proxy) : serial(proxy.serial), layer(proxy.layer), shape(proxy.shape) {}

  /// Whether the other is the same but for its place, and for a share `tolerance` of its size.
  bool Resembles(const Solid& other, float tolerance) const {
    const Vec3 size = shape.halfSize + shape.radius;
    const float change = glm::distance(size, other.shape.halfSize + other.shape.radius);
    return serial == other.serial && layer == other.layer && change <= tolerance * glm::length(size);
  }

  uint64_t serial;
  Layer layer;
  Shape shape;
};

/// Bullet's world and what it stands on.
struct Dynamics {
  static btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return pools;
  }

  Dynamics() { world.setForceUpdateAllAabbs(false); }

  PhysicsRules rules = PhysicsRules::Load();
  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

/// A solid collider that the simulation does not move.
class Obstacle {
 public:
  Obstacle(Dynamics& dynamics, const Solid& solid) : _world(dynamics.world), _solid(solid) {
    _object.setCollisionShape(_shape.get());
    _object.setWorldTransform(PlaceOf(solid.shape));
    // Both are multiplied by the body's, which thus decides alone.
    _object.setFriction(1);
    _object.setRestitution(1);
    _object.setActivationState(ISLAND_SLEEPING);
    _world.addCollisionObject(&_object, Bits(LayerMask::Of(solid.layer)),
                              Bits(dynamics.rules.blocks.PartnersOf(solid.layer)));
  }
  ~Obstacle() { _world.removeCollisionObject(&_object); }

  bool Resembles(const Solid& solid) const { return _solid.Resembles(solid, 0.001f); }

  /// False when it is there already.
  bool MoveTo(const Shape& shape) {
    if (shape.center == _solid.shape.center && shape.rotation == _solid.shape.rotation) return false;
    _solid.shape.center = shape.center;
    _solid.shape.rotation = shape.rotation;
    _object.setWorldTransform(PlaceOf(shape));
    _world.updateSingleAabb(&_object);
    return true;
  }

  bool isWanted = true;

 private:
  btDiscreteDynamicsWorld& _world;
  Solid _solid;
  std::unique_ptr<btCollisionShape> _shape = MakeShape(_solid.shape);
  btCollisionObject _object;
};

/// Where an object is in the world.
struct Place {
  static Place Of(const Object& object) { return {object.Position(), object.Rotation()}; }
  bool operator==(const Place&) const = default;

  Vec3 position;
  Quat rotation;
};

int DepthOf(const Object& object) { return object.Parent() ? 1 + DepthOf(*object.Parent()) : 0; }

}  // namespace

/// A dynamic body's twin in Bullet. The simulation has the true place; the object only shows it, and whatever else is
/// seen to move the object moves the true place by as much.
class SimulatedBody {
 public:
  SimulatedBody(Dynamics& dynamics, Body& body)
      : depth(DepthOf(body.Owner())), _dynamics(dynamics), _body(body), _object(body.Owner()) {
    Restart();
  }
  ~SimulatedBody() { Dismantle(); }

  bool IsWithin(const Object& root) const { return _object.IsWithin(root); }

  void Restart() {
    NoteShown();
    _previous = _present = _shown;
    _isDisplaced = true;
  }

  void FollowObject() {
    if (_object.TransformVersion() == _shownVersion) return;
    const Place before = _shown;
    NoteShown();
    if (_shown == before) return;
    for (Place* place : {&_previous, &_present}) {
      place->position += _shown.position - before.position;
      place->rotation = glm::normalize(_shown.rotation * glm::conjugate(before.rotation) * place->rotation);
    }
    _isDisplaced = true;
  }

  void AddSolid(const Solid& solid) { _solids.push_back(solid); }

  /// Hands Bullet the solids added since the last step, and whatever the game has changed.
  void BeforeStep() {
    // A piece that shrinks away is not built anew at every step.
    const auto resembles = [](const Solid& built, const Solid& solid) { return built.Resembles(solid, 0.1f); };
    std::ranges::sort(_solids, {}, &Solid::serial);
    if (!_rigid || !std::ranges::equal(_builtSolids, _solids, resembles)) Build();
    _solids.clear();

    if (std::exchange(_isDisplaced, false)) {
      _rigid->setCenterOfMassTransform(ToBullet(_present.position, _present.rotation) * _center);
      Wake();
    }
    const Vec3 velocity = _body._velocity * Freedom(_body.freezePosition);
    const Vec3 spin = _body._angularVelocity * Freedom(_body.freezeRotation);
    const Vec3 gravity = _body.gravity ? _dynamics.rules.gravity : Vec3(0);
    if (velocity != FromBullet(_rigid->getLinearVelocity()) || spin != FromBullet(_rigid->getAngularVelocity()) ||
        gravity != FromBullet(_rigid->getGravity())) {
      Wake();
    }
    _rigid->setLinearVelocity(ToBullet(velocity));
    _rigid->setAngularVelocity(ToBullet(spin));
    _rigid->setGravity(ToBullet(gravity));
    _rigid->setLinearFactor(ToBullet(Freedom(_body.freezePosition)));
    _rigid->setAngularFactor(ToBullet(Freedom(_body.freezeRotation)));
  }

  /// Once every body has had its `BeforeStep`.
  void Connect() {
    if (_constraint || !_joint || !_joint->IsLive()) return;
    const Body* partner = _joint->ConnectedBody();
    if (!partner || !partner->_simulated || partner == &_body) return;

    // Bullet twists a joint about its x axis.
    const Quat along = _present.rotation * LookRotation(_joint->axis) * Euler(0, -90, 0);
    const btTransform pivot = ToBullet(_present.position, along);
    btRigidBody& other = *partner->_simulated->_rigid;
    _constraint = std::make_unique<btConeTwistConstraint>(other, *_rigid, other.getWorldTransform().inverseTimes(pivot),
                                                          _rigid->getWorldTransform().inverseTimes(pivot));
    _constraint->setLimit(_joint->swing * DEG_TO_RAD, _joint->swing * DEG_TO_RAD, _joint->twist * DEG_TO_RAD);
    _constraint->setUserConstraintPtr(this);
    _dynamics.world.addConstraint(_constraint.get(), /*disableCollisionsBetweenLinkedBodies=*/true);
    _isCarried = IsWithin(partner->Owner());
  }

  void AfterStep() {
    _previous = _present;
    _body._velocity = FromBullet(_rigid->getLinearVelocity());
    _body._angularVelocity = FromBullet(_rigid->getAngularVelocity());
    if (!_rigid->isActive()) return;
    const btTransform place = _rigid->getWorldTransform() * _center.inverse();
    _present = {FromBullet(place.getOrigin()), FromBullet(place.getRotation())};
    _isShownAtRest = false;
  }

  /// After the bodies above it, which drag its object along.
  void Show(float fraction) {
    if (_isShownAtRest && _object.TransformVersion() == _shownVersion) return;
    if (!_body.interpolate) fraction = 1;
    // A bone stays on the one that carries it, so a blow that strains the joint never tears the figure.
    if (!_isCarried) _object.SetPosition(Lerp(_previous.position, _present.position, fraction));
    _object.SetRotation(Slerp(_previous.rotation, _present.rotation, fraction));
    _isShownAtRest = _previous == _present;
    NoteShown();
  }

  void Wake() {
    if (_rigid) _rigid->activate();
  }

  const int depth;

 private:
  void NoteShown() {
    _shown = Place::Of(_object);
    _shownVersion = _object.TransformVersion();
  }

  /// The first solid is the centre of mass. A body without any is a small ball that nothing stops.
  void Build() {
    Dismantle();
    _builtSolids = _solids;
    _joint = _object.Get<Joint>();
    const Shape first = _solids.empty() ? Shape{_shown.position, _shown.rotation, Vec3(0), 0.1f} : _solids[0].shape;
    _center = ToBullet(_shown.position, _shown.rotation).inverseTimes(PlaceOf(first));
    _shapes.push_back(MakeShape(first));
    if (_solids.size() > 1) JoinShapes();

    btRigidBody::btRigidBodyConstructionInfo recipe(_body.mass, nullptr, _shapes.back().get());
    _shapes.back()->calculateLocalInertia(_body.mass, recipe.m_localInertia);
    recipe.m_startWorldTransform = ToBullet(_present.position, _present.rotation) * _center;
    recipe.m_linearDamping = _body.damping;
    recipe.m_angularDamping = _body.angularDamping;
    recipe.m_friction = _body.friction;
    recipe.m_restitution = _body.bounce;
    recipe.m_linearSleepingThreshold = 0.2;
    _rigid = std::make_unique<btRigidBody>(recipe);

    // When it moves by more than its own thickness in a step, a ball inside it is swept so that it passes through
    // nothing.
    const float thickness = std::min({first.halfSize.x, first.halfSize.y, first.halfSize.z}) + first.radius;
    _rigid->setCcdMotionThreshold(thickness);
    _rigid->setCcdSweptSphereRadius(thickness / 2);

    const Layer layer = _solids.empty() ? Layer() : _solids[0].layer;
    const LayerMask blockers = _solids.empty() ? LayerMask() : _dynamics.rules.blocks.PartnersOf(layer);
    _dynamics.world.addRigidBody(_rigid.get(), Bits(LayerMask::Of(layer)), Bits(blockers));
  }

  void JoinShapes() {
    auto whole = std::make_unique<btCompoundShape>();
    whole->addChildShape(btTransform::getIdentity(), _shapes[0].get());
    for (const Solid& solid : std::span(_solids).subspan(1)) {
      _shapes.push_back(MakeShape(solid.shape));
      whole->addChildShape(PlaceOf(_solids[0].shape).inverseTimes(PlaceOf(solid.shape)), _shapes.back().get());
    }
    _shapes.push_back(std::move(whole));
  }

  void Disconnect() {
    _dynamics.world.removeConstraint(_constraint.get());
    _constraint.reset();
    _isCarried = false;
  }

  void Dismantle() {
    if (!_rigid) return;
    while (_rigid->getNumConstraintRefs() > 0) {
      static_cast<SimulatedBody*>(_rigid->getConstraintRef(0)->getUserConstraintPtr())->Disconnect();
    }
    _dynamics.world.removeRigidBody(_rigid.get());
    _rigid.reset();
    _shapes.clear();
  }

  Dynamics& _dynamics;
  Body& _body;
  Object& _object;
  Ref<Joint> _joint;

  Place _previous, _present;  // Before and after the last step.
  Place _shown;
  uint32_t _shownVersion = 0;
  bool _isShownAtRest = false;
  bool _isDisplaced = false;  // Bullet has not been told of `_present`.
  bool _isCarried = false;    // Jointed to a body above it.

  std::vector<Solid> _solids, _builtSolids;
  btTransform _center = btTransform::getIdentity();        // Of mass, from the object.
  std::vector<std::unique_ptr<btCollisionShape>> _shapes;  // The last is the whole.
  std::unique_ptr<btRigidBody> _rigid;
  std::unique_ptr<btConeTwistConstraint> _constraint;
};

namespace {

struct Scene {
  /// Keeps an obstacle for each of `fixedSolids` on these layers, and for nothing else.
  void PlaceObstacles(LayerMask layers) {
    bool hasChanged = false;
    for (const Solid& solid : fixedSolids) {
      if (!layers.Has(solid.layer)) continue;
      const auto known = obstacles.find(solid.serial);
      if (known != obstacles.end() && !known->second.Resembles(solid)) obstacles.erase(known);
      const auto [entry, isNew] = obstacles.try_emplace(solid.serial, dynamics, solid);
      entry->second.isWanted = true;
      hasChanged |= isNew || entry->second.MoveTo(solid.shape);
    }
    fixedSolids.clear();
    hasChanged |= std::erase_if(obstacles, [](const auto& entry) { return !entry.second.isWanted; }) > 0;
    for (auto& [serial, obstacle] : obstacles) obstacle.isWanted = false;

    if (!hasChanged) return;
    for (const auto& body : bodies) body->Wake();  // One may have been resting on it.
  }

  Dynamics dynamics;
  std::vector<Solid> fixedSolids;
  std::map<uint64_t, Obstacle> obstacles;              // By serial.
  std::vector<std::unique_ptr<SimulatedBody>> bodies;  // Parents before their children.
};

std::unique_ptr<Scene> scene;

}  // namespace

void Simulation::Refresh(Body& body) {
  const bool isDynamic = body.IsLive() && !body.kinematic;
  if (isDynamic == (body._simulated != nullptr)) return;

  if (isDynamic) {
    if (!scene) scene = std::make_unique<Scene>();
    auto twin = std::make_unique<SimulatedBody>(scene->dynamics, body);
    body._simulated = twin.get();
    const auto place = std::ranges::upper_bound(scene->bodies, twin->depth, {}, &SimulatedBody::depth);
    scene->bodies.insert(place, std::move(twin));
  } else {
    std::erase_if(scene->bodies, [&body](const auto& twin) { return twin.get() == body._simulated; });
    body._simulated = nullptr;
    if (scene->bodies.empty()) scene.reset();
  }
}

void Simulation::Step(float seconds) {
  if (!scene) return;
  for (const auto& body : scene->bodies) body->FollowObject();

  LayerMask blockers;
  for (Proxy& proxy : Space::Proxies()) {
    if (proxy.collider->IsTrigger()) continue;
    proxy.Refresh();
    if (SimulatedBody* twin = proxy.body ? proxy.body->_simulated : nullptr) {
      twin->AddSolid(Solid(proxy));
      blockers = blockers | scene->dynamics.rules.blocks.PartnersOf(proxy.layer);
    } else {
      scene->fixedSolids.emplace_back(proxy);
    }
  }
  scene->PlaceObstacles(blockers);

  for (const auto& body : scene->bodies) body->BeforeStep();
  for (const auto& body : scene->bodies) body->Connect();
  scene->dynamics.world.stepSimulation(seconds, /*maxSubSteps=*/0);
  for (const auto& body : scene->bodies) {
    body->AfterStep();
    body->Show(1);
  }
}

void Simulation::Show(float fraction) {
  if (!scene) return;
  for (const auto& body : scene->bodies) body->FollowObject();
  for (const auto& body : scene->bodies) body->Show(fraction);
}

void Simulation::Restart(const Object& root) {
  if (!scene) return;
  for (const auto& body : scene->bodies) {
    if (body->IsWithin(root)) body->Restart();
  }
}

}  // namespace Engine
