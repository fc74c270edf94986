/*
 * Plays the states of an animation set on one object, with one playhead per layer. Each frame,
 * Update follows changed parameters, advances the playheads, raises the events they pass and
 * writes the pose. A channel per target holds the track that drives it and its own fade, so a
 * change of state redirects the affected channels without a jump. Event receivers may call back
 * into the animator at any point; _entryCount records every entry and disabling, so a running loop
 * can tell that its state is gone.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatedValue.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Roster.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

/// How far behind the viewer an object's origin may lie while some of it is still in sight.
constexpr float SEEN_BEHIND = 8;
/// How long an upper layer takes to hand back to the one below.
constexpr float LAYER_RELEASE = 0.12f;
/// Bounds the loops and follow-on states of one step, as states of no length may follow each other for ever.
constexpr int MAX_PASSES = 16;

Roster<Animator> animators;

void Raise(const AnimationState::Event& event, const Object& object) {
  // A receiver may add components.
  const auto& receivers = object.Components();
  for (size_t i = 0; i < receivers.size(); ++i) receivers[i]->Invoke(event.action, event.argument);
}

}  // namespace

/// A target, and the track that drives it now. Each cross-fades by itself, from wherever it stood.
struct Animator::Channel {
  AnimatedValue value;
  const AnimationTrack* track = nullptr;  // Null for the rest value.
  // The layer whose playhead times the track; -1 once AssignTracks finds no track.
  int layer = 0;
  bool isSettled = true;  // Back at rest, and free for others to move.
  float fadeLeft = 0, fadeLength = 0;
  Vec4 fadeFrom{0};
};

// Defined here, where Channel is a complete type.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Fields<Animator>& field) { ENGINE_FIELDS(field, animations, speed, unscaledTime, range); }

// Tries every target against the owner, and reports the first that cannot be found. An empty text
// means that all is well.
std::string Animator::Check() const {
  if (!animations) return {};
  for (const AnimationTarget& target : animations->Targets()) {
    if (!AnimatedValue(target, Owner()).Exists()) return fmt::format("the track '{}' finds no target", target.name);
  }
  return {};
}

// Rest values are taken here, before any state has moved the object. Channels stand in the order
// of the set's targets, so one index serves both.
void Animator::OnCreate() {
  if (!animations) return;
  _channels.reserve(animations->Targets().size());
  for (const AnimationTarget& target : animations->Targets()) _channels.push_back({AnimatedValue(target, Owner())});
}

void Animator::OnEnable() {
  animators.Add(*this);
  const AnimationState* first = animations ? animations->Default() : nullptr;
  // A state that was requested earlier stays; the default only fills an empty layer.
  if (first && !_playheads[first->layer].state) _playheads[first->layer] = {first};
  AssignTracks(0, 0);

  // Others, such as a ragdoll, may have moved anything meanwhile.
  for (Channel& channel : _channels) {
    // Makes the next pose write every channel, including those at rest, and without a fade.
    channel.isSettled = false;
    channel.fadeLeft = 0;
  }
}

void Animator::OnDisable() {
  animators.Remove(*this);
  // The playheads are emptied before any exit event is raised, so receivers already find the
  // animator without a state.
  const auto ended = std::exchange(_playheads, {});
  // Tells a RaiseEvents loop further up the call stack to stop, as its playhead has been cleared.
  ++_entryCount;
  ForgetChanges();

  // The values that are set lead back to their states once it is enabled again.
  for (Parameter& parameter : _parameters) parameter.hasChanged = parameter.value != 0;
  _haveParametersChanged = !_parameters.empty();

  if (IsEnabled()) return;  // The receivers are going away along with it.
  for (const Playhead& playhead : ended) RaiseExitEvents(playhead.state);
}

// States.

void Animator::Play(std::string_view name, float normalizedTime) {
  if (const AnimationState* state = StateToPlay(name)) Request(*state, state->fade, normalizedTime);
}

void Animator::CrossFade(std::string_view name, float seconds, float normalizedTime) {
  if (const AnimationState* state = StateToPlay(name)) Request(*state, seconds, normalizedTime);
}

// Takes the state of the base layer, else the default, else the first in the set, and starts it
// without a fade.
void Animator::Restart(float normalizedTime) {
  if (!animations || animations->States().empty()) return;
  const AnimationState* state = _playheads[0].state ? _playheads[0].state : animations->Default();
  Request(state ? *state : animations->States().front(), 0, normalizedTime);
}

void Animator::Stop() {
  for (int layer = 0; layer < LAYER_COUNT; ++layer) Enter(layer, nullptr, 0);
}

bool Animator::HasState(std::string_view state) const { return animations && animations->Find(state); }

std::string_view Animator::CurrentState(int layer) const {
  const AnimationState* state = _playheads.at(layer).state;
  return state ? std::string_view(state->name) : std::string_view();
}

// A state without length counts as finished and gives 1; no state at all gives 0.
float Animator::NormalizedTime(int layer) const {
  const Playhead& playhead = _playheads.at(layer);
  if (!playhead.state) return 0;
  return playhead.state->length > 0 ? Clamp01(playhead.time / playhead.state->length) : 1;
}

float Animator::Length(int layer) const {
  const AnimationState* state = _playheads.at(layer).state;
  // In seconds at the state's own speed: a length of 3 at speed 1.5 lasts 2. The animator's speed
  // is not included.
  return state ? state->length / state->speed : 0;
}

const AnimationState* Animator::StateToPlay(std::string_view name) const {
  const AnimationState* state = animations ? animations->Find(name) : nullptr;
  if (!state) Log::Error("[Animator.Play] {} has no state '{}'", Path(), name);
  return state;
}

void Animator::Request(const AnimationState& state, float fade, float normalizedTime) {
  // A direct request outranks parameter changes that are still waiting, which would otherwise
  // replace it in the next Update.
  ForgetChanges();
  // Starting at the very end means jumping to the final pose, so the fade is dropped.
  Enter(state.layer, &state, normalizedTime < 1 ? fade : 0, normalizedTime);
}

// Replaces a layer's state, or empties the layer when given null. The exit events come last
// because a receiver may itself start a state, and must find playhead and channels already
// consistent.
void Animator::Enter(int layer, const AnimationState* state, float fade, float normalizedTime) {
  Playhead& playhead = _playheads[layer];
  const AnimationState* ended = std::exchange(playhead, {state}).state;
  if (state) {
    playhead.time = Clamp01(normalizedTime) * state->length;
    // Skips the events before the starting point. As they are sorted, their count is the index of
    // the next one; an event exactly at the start is still raised.
    playhead.nextEvent = std::ranges::count_if(state->events, [&](auto& event) { return event.time < playhead.time; });
  }
  ++_entryCount;
  AssignTracks(layer, fade);
  RaiseExitEvents(ended);
}

// Gives each target to the highest layer whose state has a track for it, or to its rest value when
// there is none.
void Animator::AssignTracks(int changedLayer, float fade) {
  for (size_t target = 0; target < _channels.size(); ++target) {
    const AnimationTrack* track = nullptr;
    int layer = LAYER_COUNT;
    while (!track && --layer >= 0) {
      if (const AnimationState* state = _playheads[layer].state) track = state->TrackOf(target);
    }

    Channel& channel = _channels[target];
    // A channel whose driver stays the same keeps its running fade. The same track on the changed
    // layer is a re-entry, so that one fades anew.
    if ((track == channel.track && layer != changedLayer) || !channel.value.Exists()) continue;
    channel.track = track;
    channel.layer = layer;
    channel.isSettled = false;
    channel.fadeLeft = channel.fadeLength = fade;
    // Reads the value as it stands now, even in the middle of a fade, so the new fade starts
    // without a jump.
    channel.fadeFrom = channel.value.Read();
  }
  _isPoseStale = true;
}

// Triggers and parameters.

void Animator::SetTrigger(std::string_view name) {
  Parameter& trigger = DeclareParameter(name);
  trigger.value = 1;
  // Marked even if the trigger was already set, unlike an integer, which has to take a different
  // value.
  trigger.isTrigger = trigger.hasChanged = _haveParametersChanged = true;
}

void Animator::ResetTrigger(std::string_view name) {
  Parameter& trigger = DeclareParameter(name);
  trigger.value = 0;
  trigger.hasChanged = false;
}

void Animator::SetInteger(std::string_view name, int value) {
  Parameter& parameter = DeclareParameter(name);
  if (std::exchange(parameter.value, value) != value) parameter.hasChanged = _haveParametersChanged = true;
}

int Animator::GetInteger(std::string_view name) const {
  const Parameter* parameter = FindParameter(name);
  return parameter ? parameter->value : 0;
}

const Animator::Parameter* Animator::FindParameter(std::string_view name) const {
  const auto parameter = std::ranges::find(_parameters, name, &Parameter::name);
  return parameter == _parameters.end() ? nullptr : &*parameter;
}

Animator::Parameter& Animator::DeclareParameter(std::string_view name) {
  const auto parameter = std::ranges::find(_parameters, name, &Parameter::name);
  return parameter == _parameters.end() ? _parameters.emplace_back(Parameter{std::string(name)}) : *parameter;
}

// All conditions must hold and at least one of their parameters must have changed, so a state is
// not entered again each frame while its values stay put. A state without conditions is not
// reached this way.
bool Animator::IsCalledFor(const AnimationState& state) const {
  bool hasAnyChanged = false;
  for (const auto& [name, wanted] : state.conditions) {
    if (GetInteger(name) != wanted) return false;
    const Parameter* parameter = FindParameter(name);
    hasAnyChanged |= parameter && parameter->hasChanged;
  }
  return hasAnyChanged;
}

void Animator::ForgetChanges() {
  for (Parameter& parameter : _parameters) {
    // Triggers are used up, while integers keep their value and lose only the mark.
    if (parameter.isTrigger) parameter.value = 0;
    parameter.hasChanged = false;
  }
  _haveParametersChanged = false;
}

// The frame.

void Animator::UpdateAll(const Object* viewer) {
  animators.ForEach([viewer](Animator& animator) { animator.Update(viewer); });
}

void Animator::Update(const Object* viewer) {
  if (!animations) return;
  // Runs before the playheads move, so a newly entered state already gets this frame's time.
  if (_haveParametersChanged) FollowParameters();
  const float seconds = (unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * speed;
  for (int layer = 0; layer < LAYER_COUNT; ++layer) Advance(layer, seconds);
  // Time and events go on out of range; only the writing waits, and the pose stays stale until it
  // can be done. The check follows Advance because receivers have run by then.
  if (_isPoseStale && IsLive() && IsInRange(viewer)) ApplyPose(seconds);
}

void Animator::FollowParameters() {
  for (const AnimationState& state : animations->States()) {
    if (IsCalledFor(state)) Enter(state.layer, &state, state.fade);
  }
  // Cleared after the loop, so that one trigger can start states on several layers.
  ForgetChanges();
}

void Animator::Advance(int layer, float seconds) {
  Playhead& playhead = _playheads[layer];
  for (int pass = 0; pass < MAX_PASSES && playhead.state; ++pass) {
    const AnimationState& state = *playhead.state;
    // At time 1.9 of a state of length 2 and speed 1, a step of 0.3 reaches 2.2: the playhead
    // stops at 2, raises the events up to there, and carries 0.2 seconds on.
    const float reached = playhead.time + seconds * state.speed;
    const float time = std::min(reached, state.length);
    _isPoseStale |= std::exchange(playhead.time, time) != time;
    if (!RaiseEvents(playhead) || reached < state.length) return;

    // Divided by the speed to get back to seconds, since the following state may run at another
    // speed.
    seconds = (reached - state.length) / state.speed;
    if (state.loops) {
      // Resets the time and the next event without going through Enter, so a loop causes neither a
      // fade nor exit events.
      playhead = {&state};
    } else if (state.next) {
      Enter(layer, state.next, state.next->fade);
    } else {
      // A finished upper layer gives its targets back to those below, while the base layer holds
      // its last pose.
      if (layer > 0) Enter(layer, nullptr, LAYER_RELEASE);
      return;
    }
  }
}

/// False when a receiver has changed the state or disabled the animator.
bool Animator::RaiseEvents(Playhead& playhead) {
  const auto& events = playhead.state->events;
  const unsigned entryCount = _entryCount;
  while (playhead.nextEvent < events.size() && events[playhead.nextEvent].time <= playhead.time) {
    // The index moves on before the call, because the receiver may put a new state into this same
    // playhead.
    Raise(events[playhead.nextEvent++], Owner());
    if (_entryCount != entryCount) return false;
  }
  return true;
}

void Animator::RaiseExitEvents(const AnimationState* state) {
  if (!state) return;
  for (const AnimationState::Event& event : state->exitEvents) Raise(event, Owner());
}

bool Animator::IsInRange(const Object* viewer) const {
  // A range of zero or less means no limit, and without a viewer nothing can be ruled out.
  if (range <= 0 || !viewer) return true;
  const Vec3 offset = Owner().Position() - viewer->Position();
  const Vec3 ahead(viewer->WorldMatrix()[2]);
  // Compares squares to avoid a root. For an unscaled viewer, an object 5 behind passes the second
  // test and one 10 behind does not.
  return glm::dot(offset, offset) < range * range && glm::dot(offset, ahead) > -SEEN_BEHIND;
}

void Animator::ApplyPose(float seconds) {
  // Cleared first, as any channel still fading sets it again for the next frame.
  _isPoseStale = false;
  for (Channel& channel : _channels) {
    if (channel.isSettled || !channel.value.Exists()) continue;
    const AnimatedValue& value = channel.value;
    Vec4 pose = channel.track ? value.Sample(*channel.track, _playheads[channel.layer].time) : value.Rest();

    channel.fadeLeft = std::max(channel.fadeLeft - seconds, 0.0f);
    if (channel.fadeLeft > 0) {
      // With a fade of 0.2 and 0.15 left, the pose is a quarter of the way. fadeLength cannot be
      // zero here, since time is still left of it.
      pose = value.Blend(channel.fadeFrom, pose, 1 - channel.fadeLeft / channel.fadeLength);
      _isPoseStale = true;
    }
    // Only a channel without a track settles, and the write below still puts it exactly at rest.
    // After that, others may move the value freely.
    channel.isSettled = !channel.track && channel.fadeLeft == 0;
    value.Write(pose);
  }
}

}  // namespace Engine
