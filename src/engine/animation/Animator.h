#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class AnimationSet;
class AnimationTrack;
struct AnimationState;

/// Plays the named states of an `AnimationSet` on its object and those below it; see docs/animation.md.
///
/// What is asked of it shows at the frame's animation step. It may be asked while inactive: that state then takes the
/// place of the default one. Disabling it forgets the states and leaves everything as it stands.
class Animator final : public Component {
 public:
  static constexpr int LAYER_COUNT = 2;

  static void Describe(Fields<Animator>& field);
  /// For the frame loop. Animators with a `range` are posed only near `viewer`, if there is one.
  static void UpdateAll(const Object* viewer);

  Animator();
  ~Animator() override;

  /// Starts the state anew on its own layer, `normalizedTime` of the way through; from 1 it is at its end at once. It
  /// overrules what this frame's triggers and parameters would have started. An unknown state is logged as an error.
  void Play(std::string_view state, float normalizedTime = 0);
  /// The same with another length of cross-fade than the state's own.
  void CrossFade(std::string_view state, float seconds, float normalizedTime = 0);
  /// Plays the current state again; without one, the default state, or else any state of the set.
  void Restart(float normalizedTime = 0);
  /// Ends all states: everything returns to rest.
  void Stop();

  bool HasState(std::string_view state) const;
  /// Empty when nothing plays on the layer.
  std::string_view CurrentState(int layer = 0) const;
  /// How far the current state has come, 0..1.
  float NormalizedTime(int layer = 0) const;
  /// The seconds that the current state takes at speed 1.
  float Length(int layer = 0) const;

  /// A trigger counts for the next animation step only.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value) { SetInteger(name, value); }
  bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;

  float Speed() const { return speed; }
  /// Never below 0.
  void SetSpeed(float value) { speed = value > 0 ? value : 0; }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  std::string Check() const override;

 private:
  struct Channel;
  struct Playhead {
    const AnimationState* state = nullptr;
    float time = 0;
    size_t nextEvent = 0;
  };
  struct Parameter {
    std::string name;
    int value = 0;
    bool isTrigger = false;
    bool hasChanged = false;
  };

  const AnimationState* StateToPlay(std::string_view name) const;
  void Request(const AnimationState& state, float fade, float normalizedTime);
  void Enter(int layer, const AnimationState* state, float fade, float normalizedTime = 0);
  void AssignTracks(int changedLayer, float fade);

  const Parameter* FindParameter(std::string_view name) const;
  Parameter& DeclareParameter(std::string_view name);
  bool IsCalledFor(const AnimationState& state) const;
  void ForgetChanges();

  void Update(const Object* viewer);
  void FollowParameters();
  void Advance(int layer, float seconds);
  bool RaiseEvents(Playhead& playhead);
  void RaiseExitEvents(const AnimationState* state);
  bool IsInRange(const Object* viewer) const;
  void ApplyPose(float seconds);

  std::shared_ptr<AnimationSet> animations;
  float speed = 1;
  bool unscaledTime = false;
  float range = 0;  // 0 for any distance

  std::array<Playhead, LAYER_COUNT> _playheads;
  std::vector<Channel> _channels;  // One for each target of the set.
  std::vector<Parameter> _parameters;
  unsigned _entryCount = 0;  // Tells whether an event's receiver has changed the state.
  bool _haveParametersChanged = false;
  bool _isPoseStale = false;
};

}  // namespace Engine
