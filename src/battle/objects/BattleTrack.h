#pragma once

#include "battle/units/BattleObject.h"

namespace Quorbit {

/// A piece of track that notices the character. The `BaseTrackAI` beside it says what then happens.
class BattleTrack final : public BattleObject {
 public:
  static void Describe(Engine::Fields<BattleTrack>& field);

  void CollisionProc();

  bool AllowRecollision = false;  // Otherwise only the first touch counts.

 private:
  void OnFirstFrame() override { objectType = BattleObjectType::TRACK; }

  bool _isUsed = false;
};

class BaseTrackAI : public Engine::Component {
 public:
  virtual void CollisionProc() {}
};

/// A note in a wave on the kind of track that follows. The hub hides its object.
class BattleTrackMaker final : public Engine::Component {
 public:
  enum class E_TrackType { NONE, WALL_R, WALL_L, LINE, BLANK, TWOWAY, HEIGHT, WATER };

  static void Describe(Engine::Fields<BattleTrackMaker>& field);

  E_TrackType trackType = E_TrackType::NONE;
};

}  // namespace Quorbit
