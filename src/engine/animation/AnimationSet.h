#pragma once

#include <map>
#include <optional>

#include "engine/animation/AnimationTrack.h"
#include "engine/core/Asset.h"
#include "engine/core/Node.h"

namespace Engine {

template <class T>
class Fields;

/// What a track moves, relative to the animator's object.
struct AnimationTarget {
  enum class Property { Position, Rotation, Scale, Active, Field };

  std::string name;  // As the tracks spell it.
  std::string path;  // Empty for the animator's own object.
  Property property = Property::Field;
  std::string component = {}, field = {};
};

/// A state of an `AnimationSet`, ready to play.
struct AnimationState {
  struct Event {
    float time;
    std::string action;
    Node argument;
  };
  struct Condition {
    std::string parameter;
    int value;
  };

  /// Null when the state leaves that target of the set alone.
  const AnimationTrack* TrackOf(size_t target) const {
    return target < tracks.size() && tracks[target] ? &*tracks[target] : nullptr;
  }

  std::string name;
  int layer = 0;
  float length = 0, speed = 1, fade = 0;
  bool loops = false;
  const AnimationState* next = nullptr;
  std::vector<std::optional<AnimationTrack>> tracks;  // By target.
  std::vector<Event> events;                          // In order of time.
  std::vector<Event> exitEvents;
  std::vector<Condition> conditions;
};

/// Named states, shared by all the animators that play them; see docs/animation.md.
class AnimationSet final : public Asset {
 public:
  static void Describe(Fields<AnimationSet>& field);

  const AnimationState* Find(std::string_view name) const;
  const AnimationState* Default() const { return Find(_default.ToText()); }
  const std::vector<AnimationState>& States() const { return _states; }
  /// Everything that any state moves.
  const std::vector<AnimationTarget>& Targets() const { return _targets; }

  void OnLoaded() override;

 private:
  /// A state as it is written.
  struct Source {
    static void Describe(Fields<Source>& field);

    Node like, next, when, events, onExit;
    std::optional<float> length, fade;
    std::optional<bool> loop;
    std::string ease;
    float speed = 1;
    int layer = 0;
    std::map<std::string, Node> tracks;
  };

  Source WithInherited(Source source, size_t depth = 0) const;
  void Build(AnimationState& state, const Source& source);
  size_t DeclareTarget(const std::string& name, const Node& where);
  const AnimationState* Resolve(const Node& name) const;

  Node _default;
  float _fade = 0;
  std::map<std::string, Source> _sources;

  std::vector<AnimationState> _states;
  std::vector<AnimationTarget> _targets;
};

}  // namespace Engine
