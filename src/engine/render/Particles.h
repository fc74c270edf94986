#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Random.h"
#include "engine/render/Sprites.h"

namespace Engine {

class Model;

/// Emits pictures or small models. A particle's state is a formula of its age, so one that is not drawn costs nothing.
/// A `Vec2` field is a range that each particle draws from; in content one number stands for both ends.
class ParticleEmitter final : public FlatRenderer {
 public:
  static void Describe(Fields<ParticleEmitter>& field);

  /// Starts this emitter and those below it from the beginning. Particles in flight stay.
  void Play();
  /// They emit no more; particles in flight stay.
  void Stop();
  /// Removes their particles.
  void Clear();
  /// Whether this one has particles, or is still to emit some.
  bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }

  Sphere Bounds() const override;
  void Draw(DrawList& list) const override;
  void OnEnable() override;
  void OnDisable() override;
  void OnAfterUpdate() override;
  std::string Check() const override;

  // When.
  bool playsOnEnable = true;
  bool loops = false;
  float delay = 0;
  float duration = 1;
  int burst = 0;   ///< At the start of each loop.
  float rate = 0;  ///< A second, for the duration.

  // Where, in the object's space.
  Vec3 box{0};     ///< Born anywhere in a box of this size,
  Vec2 radius{0};  ///< and this far along the direction they fly in.
  Vec3 direction = UP;
  Vec2 spread{0, 180};   ///< Degrees from `direction`: [0, 180] is all round, 90 a flat ring.
  bool isLocal = false;  ///< They move with the object.

  // How they move.
  Vec2 lifetime{0.5f};
  Vec2 speed{0};
  float gravity = 0;  ///< Downward; negative rises.
  float drag = 0;     ///< The share of its speed that a particle loses, as a rate a second.
  Vec2 angle{0};
  Vec2 spin{0};  ///< Degrees a second.

  // How they look.
  std::shared_ptr<Model> model;  ///< Tumbles in place of the picture, drawn with the material.
  Facing facing = Facing::Camera;
  Vec2 size{0.5f};
  float aspect = 1;           ///< Width over height.
  float stretch = 0;          ///< Above 0 the picture's top points along the flight, longer by this many seconds of it.
  float flutter = 0;          ///< Turns a second about its own width, like confetti.
  std::vector<Color> colors;  ///< Each takes one of these.
  Curve sizeOverLife = Curve::Constant(1);
  Gradient colorOverLife;

 private:
  struct Particle {
    Vec3 origin, velocity;
    double birth;
    float lifetime, size, angle, spin, phase;
    Color color;
  };
  struct Moment;

  void ForEachBelow(auto&& visit);
  void Restart();
  void EmitDue(float seconds);
  float Pick(Vec2 range) { return _random.Range(range.x, range.y); }
  void Emit(double birth, Vec3 shift);
  Moment MomentOf(const Particle& particle) const;
  void DrawPictures(DrawList& list) const;
  void DrawModels(DrawList& list) const;

  std::vector<Particle> _particles;
  Random _random;
  Vec3 _lastPosition{0};
  double _clock = 0;
  double _loopStart = 0;
  float _owed = 0;  // The fraction of a particle that the rate has added up to.
  bool _isEmitting = false;
  bool _isBurstDue = false;
  bool _hasLastPosition = false;
};

}  // namespace Engine
