/*
 * Emits particles and draws them as pictures or models without moving them step by step: a
 * particle stores only how it was born, and `MomentOf` computes where it is and how it looks from
 * its age. `OnAfterUpdate` advances `_clock`, drops what has outlived its lifetime, and has
 * `EmitDue` add what the burst and the rate call for. Origins and velocities are in the object's
 * space if `isLocal` and in world space otherwise, so code that reads them has to check that flag.
 */
#include "engine/render/Particles.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

constexpr size_t MAX_PARTICLES = 1000;  // Of one emitter.
constexpr float SIZE_HEADROOM = 3;      // For culling: how far `sizeOverLife` and `aspect` may enlarge a particle.

// Counted up at each restart, so that emitters started together get different seeds.
uint64_t nextSeed = 1;

/// How far a unit speed and a unit acceleration carry in `age` seconds against `drag`.
Vec2 Travel(float age, float drag) {
  // Without drag the formula would divide by 0, so the plain one takes over: 2 seconds give 2 and
  // 2. With drag 1, 1 second gives about 0.63 and 0.37.
  if (drag < 0.01f) return {age, age * age / 2};
  const float coasted = (1 - std::exp(-drag * age)) / drag;
  return {coasted, (age - coasted) / drag};
}

}  // namespace

/// A particle as it is now, in world space.
struct ParticleEmitter::Moment {
  Vec3 position, velocity;
  float age, size, degrees;
  Color color;
};

void ParticleEmitter::Describe(Fields<ParticleEmitter>& field) {
  field.Base<FlatRenderer>();
  ENGINE_FIELDS(field, playsOnEnable, loops, delay, duration, burst, rate, box, radius, direction, spread, isLocal,
                lifetime, speed, gravity, drag, angle, spin, model, facing, size, aspect, stretch, flutter, colors,
                sizeOverLife, colorOverLife);
  field.Action("Play", &ParticleEmitter::Play);
  field.Action("Stop", &ParticleEmitter::Stop);
}

void ParticleEmitter::ForEachBelow(auto&& visit) {
  Owner().ForEachInTree([&](const Object& object) {
    for (const auto& component : object.Components()) {
      if (auto* emitter = dynamic_cast<ParticleEmitter*>(component.get())) visit(*emitter);
    }
  });
}

void ParticleEmitter::Play() {
  ForEachBelow([](ParticleEmitter& emitter) { emitter.Restart(); });
}

void ParticleEmitter::Stop() {
  ForEachBelow([](ParticleEmitter& emitter) { emitter._isEmitting = false; });
}

void ParticleEmitter::Clear() {
  ForEachBelow([](ParticleEmitter& emitter) { emitter._particles.clear(); });
}

void ParticleEmitter::OnEnable() {
  FlatRenderer::OnEnable();
  if (playsOnEnable) Restart();
}

// The particles go at once, so enabling the emitter again does not bring old ones back. Without
// `playsOnEnable` it then waits for `Play`.
void ParticleEmitter::OnDisable() {
  FlatRenderer::OnDisable();
  _isEmitting = false;
  _particles.clear();
}

// Leaves `_clock` alone, since the particles in flight measure their age by it. `_hasLastPosition`
// is reset so that the stream does not stretch back to where the emitter last played.
void ParticleEmitter::Restart() {
  _random = Random(nextSeed++);
  _loopStart = _clock + delay;
  _owed = 0;
  _isEmitting = _isBurstDue = true;
  _hasLastPosition = false;
}

void ParticleEmitter::OnAfterUpdate() {
  // The clock stands still while nothing plays. Only differences of its values are used, so the
  // gap does not show.
  if (!IsPlaying()) return;
  _clock += Time::Delta();
  // Done before emitting, to make room under the limit.
  std::erase_if(_particles, [this](const Particle& particle) { return _clock - particle.birth >= particle.lifetime; });
  if (_isEmitting && _clock >= _loopStart) EmitDue(Time::Delta());
}

void ParticleEmitter::EmitDue(float seconds) {
  if (std::exchange(_isBurstDue, false)) {
    for (int i = 0; i < burst && _particles.size() < MAX_PARTICLES; ++i) Emit(_clock, Vec3(0));
  }

  // A steady stream is spread over the frame, and over the way the emitter came in it.
  const Vec3 position = Owner().Position();
  // Points from here to where the emitter was a frame ago; zero in the first frame after a
  // restart.
  const Vec3 back = std::exchange(_hasLastPosition, true) ? _lastPosition - position : Vec3(0);
  _lastPosition = position;
  const float due = rate * seconds;
  // With 3 due and 0.5 carried over, `_owed` counts 3.5, 2.5, 1.5, which puts the births 0.83, 0.5
  // and 0.17 of a frame back and leaves 0.5. At rate 0 `_owed` stays below 1, so nothing is
  // divided by 0.
  for (_owed += due; _owed >= 1 && _particles.size() < MAX_PARTICLES; --_owed) {
    const float ago = Clamp01((_owed - 1) / due);
    Emit(_clock - ago * seconds, back * ago);
  }
  // Whole particles that found no room are dropped, so they do not pour out once there is room
  // again.
  _owed = std::fmod(_owed, 1.f);

  if (_clock - _loopStart < duration) return;
  // Counted from the planned start and not from the present, so late frames do not delay the
  // loops: with duration 1, a loop begun at 0 and ended at 1.03 is followed by one begun at 1.
  _loopStart += duration;
  _isEmitting = _isBurstDue = loops;
}

void ParticleEmitter::Emit(double birth, Vec3 shift) {
  // Drawing the cosine evenly, rather than the angle, spreads the directions evenly over a sphere
  // instead of crowding them at its poles. A spread of 0 to 180 degrees gives cosines from 1 to
  // -1.
  const float along = Pick({std::cos(spread.x * DEG_TO_RAD), std::cos(spread.y * DEG_TO_RAD)});
  const float across = std::sqrt(std::max(0.f, 1 - along * along)), around = Pick({0, 2 * PI});
  const Vec3 heading = LookRotation(direction) * Vec3(across * std::cos(around), across * std::sin(around), along);
  const Vec3 inBox{_random.Value(), _random.Value(), _random.Value()};

  // Braces evaluate their members in order, so reordering these changes which random number each
  // one gets.
  Particle particle{.origin = box * (inBox - 0.5f) + heading * Pick(radius),
                    .velocity = heading * Pick(speed),
                    .birth = birth,
                    .lifetime = Pick(lifetime),
                    .size = Pick(size),
                    .angle = Pick(angle),
                    .spin = Pick(spin),
                    .phase = Pick({0, 2 * PI}),
                    .color = colors.empty() ? Color() : colors[_random.Range(0, static_cast<int>(colors.size()))]};
  if (!isLocal) {
    // The shift moves the birth back along the emitter's way. Local particles go without it, since
    // they move with the object anyway.
    particle.origin = Owner().ToWorld(particle.origin) + shift;
    particle.velocity = Owner().WorldMatrix() * Vec4(particle.velocity, 0);
  }
  _particles.push_back(particle);
}

ParticleEmitter::Moment ParticleEmitter::MomentOf(const Particle& particle) const {
  const Mat4& matrix = Owner().WorldMatrix();
  const float scale = LargestScale(matrix);
  const float age = static_cast<float>(_clock - particle.birth), life = Clamp01(age / particle.lifetime);
  const Vec3 origin = isLocal ? Owner().ToWorld(particle.origin) : particle.origin;
  const Vec3 launch = isLocal ? Vec3(matrix * Vec4(particle.velocity, 0)) : particle.velocity;
  // Gravity points down in the world even for local particles, and grows with the object's scale,
  // as their size does.
  const Vec3 pull = -UP * gravity * scale;
  const Vec2 travel = Travel(age, drag);
  return {.position = origin + launch * travel.x + pull * travel.y,
          .velocity = launch * (1 - drag * travel.x) + pull * travel.x,
          .age = age,
          .size = particle.size * scale * sizeOverLife.Evaluate(life),
          .degrees = particle.angle + particle.spin * age,
          .color = particle.color * colorOverLife.Evaluate(life)};
}

// Estimates the reach from the fields instead of visiting each particle: half the box's diagonal,
// the far end of the radius, the longest flight, and the size with its headroom. Both ends of
// `speed` count, as a negative one flies too.
Sphere ParticleEmitter::Bounds() const {
  if (_particles.empty()) return {};
  const Vec2 travel = Travel(lifetime.y, drag);
  const float flight = std::max(std::abs(speed.x), std::abs(speed.y)) * travel.x + std::abs(gravity) * travel.y;
  const float reach = glm::length(box) / 2 + radius.y + flight + size.y * SIZE_HEADROOM;
  Sphere bounds = Sphere{.radius = reach}.Transformed(Owner().WorldMatrix());
  // Particles in world space stay behind when the emitter moves on, so the sphere grows by the way
  // back to the first one still alive.
  if (!isLocal) bounds.radius += glm::distance(bounds.center, _particles.front().origin);
  return bounds;
}

void ParticleEmitter::Draw(DrawList& list) const { model ? DrawModels(list) : DrawPictures(list); }

void ParticleEmitter::DrawPictures(DrawList& list) const {
  const auto [planeRight, planeUp] = Axes(facing, list.GetView());
  const Color tint = Tint();
  for (const Particle& particle : _particles) {
    const Moment now = MomentOf(particle);
    // The direction of the picture's top, along `planeRight` and `planeUp`: 0 degrees gives (0,
    // 1), 90 gives (1, 0).
    Vec2 top(std::sin(now.degrees * DEG_TO_RAD), std::cos(now.degrees * DEG_TO_RAD));
    float height = now.size;
    // A particle that flies straight along the view has no flight in the plane and no direction to
    // point in, so it keeps its angle.
    if (const Vec2 flight(glm::dot(now.velocity, planeRight), glm::dot(now.velocity, planeUp));
        stretch > 0 && flight != Vec2(0)) {
      top = Normalized(flight);
      height += glm::length(flight) * stretch;
    }
    // The height shrinks to nothing and turns negative, which flips the picture over. The phase
    // keeps particles from turning in step.
    if (flutter != 0) height *= std::cos(particle.phase + 2 * PI * flutter * now.age);
    const Vec3 right = planeRight * top.y - planeUp * top.x, up = planeRight * top.x + planeUp * top.y;
    auto quad = QuadAround(now.position, right * (now.size * aspect / 2), up * (height / 2), tint * now.color);
    AddQuads(list, quad);
  }
}

void ParticleEmitter::DrawModels(DrawList& list) const {
  // Only one matrix is passed for each particle, so a model with several bones is not drawn;
  // `Check` reports it.
  if (model->Bones().size() > 1) return;
  for (const Particle& particle : _particles) {
    const Moment now = MomentOf(particle);
    // Comes from the phase alone, so a particle keeps its axis for life while others tumble about
    // theirs.
    const Vec3 axis = Normalized(Vec3(std::cos(particle.phase), 0.6f, std::sin(particle.phase)));
    const Mat4 matrix = Pose{now.position, AngleAxis(now.degrees, axis), Vec3(now.size)}.Matrix();
    list.AddMesh(model->GetMesh(Model::Level::Far), *SharedMaterial(), {&matrix, 1}, {now.position}, color * now.color);
  }
}

std::string ParticleEmitter::Check() const {
  return model && model->Bones().size() > 1 ? "a particle's model cannot have bones" : "";
}

}  // namespace Engine
