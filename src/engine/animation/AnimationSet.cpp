/*
 * Turns the written states of an animation asset into states that animators can play. OnLoaded
 * creates the named states, merges what each inherits, and builds its events, conditions and
 * tracks. Tracks are stored by target index, and all states of a set share one list of targets, so
 * an animator can keep one channel per target. Broken references, wrong order and impossible
 * values stop the load, which lets playback do without such checks.
 */
#include "engine/animation/AnimationSet.h"

#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"

namespace Engine {
namespace {

using Property = AnimationTarget::Property;

constexpr std::pair<std::string_view, Property> OBJECT_PROPERTIES[] = {{"position", Property::Position},
                                                                       {"rotation", Property::Rotation},
                                                                       {"scale", Property::Scale},
                                                                       {"active", Property::Active}};

AnimationTarget ParseTarget(const std::string& name, const Node& where) {
  // Splits at the last space, so a path may contain spaces itself: "Left Arm rotation" gives the
  // path "Left Arm" and the property "rotation".
  const size_t space = name.rfind(' ');
  const bool hasPath = space != name.npos;
  const std::string property = hasPath ? name.substr(space + 1) : name;
  AnimationTarget target{name, hasPath ? name.substr(0, space) : ""};
  for (const auto& [spelling, known] : OBJECT_PROPERTIES) {
    if (property == spelling) target.property = known;
  }
  if (target.property != Property::Field) return target;

  // Anything but the four object properties must name a component and a field: "Image.color" gives
  // "Image" and "color".
  const size_t dot = property.find('.');
  if (dot == property.npos) where.Fail(fmt::format("'{}' cannot be animated", property));
  target.component = property.substr(0, dot);
  target.field = property.substr(dot + 1);
  return target;
}

// A plain text is one call without an argument; otherwise each member is a call, named by its key
// and with its value as the argument.
void ReadCalls(const Node& calls, float time, std::vector<AnimationState::Event>& events) {
  if (calls.IsText()) return events.push_back({time, calls.Text(), {}});
  for (const Node& call : calls.Members()) events.push_back({time, call.Key(), call});
}

std::vector<AnimationState::Event> ReadEvents(const Node& source) {
  std::vector<AnimationState::Event> events;
  for (const Node& moment : source.Members()) {
    const float time = ReadKeyTime(moment);
    // Animator walks the events with a single index, so they must not go back in time. Equal times
    // are allowed.
    if (!events.empty() && time < events.back().time) moment.Fail("events must be in order of time");
    ReadCalls(moment, time, events);
  }
  return events;
}

std::vector<AnimationState::Condition> ReadConditions(const Node& source) {
  // A bare name waits for the value 1, which is what Animator::SetTrigger stores.
  if (source.IsText()) return {{source.Text(), 1}};
  std::vector<AnimationState::Condition> conditions;
  for (const Node& value : source.Members()) {
    conditions.push_back({value.Key(), value.IsBool() ? value.Bool() : value.Int()});
  }
  return conditions;
}

float EndOfContents(const AnimationState& state) {
  float end = state.events.empty() ? 0 : state.events.back().time;
  for (const auto& track : state.tracks) {
    if (track) end = std::max(end, track->EndTime());
  }
  return end;
}

}  // namespace

void AnimationSet::Source::Describe(Fields<Source>& field) {
  ENGINE_FIELDS(field, like, next, when, events, onExit, length, fade, loop, ease, speed, layer, tracks);
}

void AnimationSet::Describe(Fields<AnimationSet>& field) {
  field("default", &AnimationSet::_default);
  field("fade", &AnimationSet::_fade);
  field("states", &AnimationSet::_sources);
}

const AnimationState* AnimationSet::Find(std::string_view name) const {
  const auto state = std::ranges::find(_states, name, &AnimationState::name);
  return state == _states.end() ? nullptr : &*state;
}

void AnimationSet::OnLoaded() {
  // All the states exist before any is built, so that they can point at each other.
  for (const auto& [name, source] : _sources) _states.emplace_back().name = name;
  // _states must not grow from here on, because each `next` is a pointer into it.
  for (AnimationState& state : _states) Build(state, WithInherited(_sources.at(state.name)));
  // The result is not needed; the call makes an unknown default state fail at load.
  Resolve(_default);
}

// Only tracks, length, loop and ease are inherited. The source's own values win, since merge
// leaves keys that are already there untouched.
AnimationSet::Source AnimationSet::WithInherited(Source source, size_t depth) const {
  if (!Resolve(source.like)) return source;
  // A chain of more steps than there are states must have come back to one of them.
  if (depth > _sources.size()) source.like.Fail("a state cannot be like itself");

  Source base = WithInherited(_sources.at(source.like.Text()), depth + 1);
  source.tracks.merge(base.tracks);
  if (!source.length) source.length = base.length;
  if (!source.loop) source.loop = base.loop;
  if (source.ease.empty()) source.ease = base.ease;
  return source;
}

void AnimationSet::Build(AnimationState& state, const Source& source) {
  // Animator divides by the speed, so zero must not get through.
  if (source.layer < 0 || source.layer >= Animator::LAYER_COUNT || source.speed <= 0) {
    throw std::runtime_error(fmt::format("the state '{}' has an impossible layer or speed", state.name));
  }
  state.layer = source.layer;
  state.speed = source.speed;
  state.fade = source.fade.value_or(_fade);
  state.next = Resolve(source.next);
  state.events = ReadEvents(source.events);
  ReadCalls(source.onExit, 0, state.exitEvents);
  state.conditions = ReadConditions(source.when);

  for (const auto& [label, keys] : source.tracks) {
    const bool isRelative = label.ends_with('+');
    // Drops the plus sign, as the bool counts as 1, so relative and absolute tracks of one thing
    // share a target.
    const size_t target = DeclareTarget(label.substr(0, label.size() - isRelative), keys);
    // DeclareTarget may just have added a target. States built earlier keep shorter lists, which
    // TrackOf allows for.
    state.tracks.resize(_targets.size());
    state.tracks[target].emplace(keys, source.ease, isRelative);
  }

  // Needs the events and tracks read above, as they give the length when none is written.
  state.length = std::max(source.length.value_or(EndOfContents(state)), 0.0f);
  // A loop of no length would start over without using up any time.
  state.loops = source.loop.value_or(false) && state.length > 0;
  for (auto& track : state.tracks) {
    // CloseLoop can add keys beyond the end, so the length has to be settled first.
    if (track && state.loops) track->CloseLoop(state.length);
  }
}

// Returns the index of a target already known by that spelling, or adds it at the end, so indices
// handed out earlier stay valid.
size_t AnimationSet::DeclareTarget(const std::string& name, const Node& where) {
  const size_t index = std::ranges::find(_targets, name, &AnimationTarget::name) - _targets.begin();
  if (index == _targets.size()) _targets.push_back(ParseTarget(name, where));
  return index;
}

// An absent name is fine and gives null; a name that matches no state is an error.
const AnimationState* AnimationSet::Resolve(const Node& name) const {
  if (name.IsNull()) return nullptr;
  const AnimationState* state = Find(name.Text());
  if (!state) name.Fail(fmt::format("no state '{}'", name.Text()));
  return state;
}

}  // namespace Engine
