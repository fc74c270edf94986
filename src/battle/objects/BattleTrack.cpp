/*
 * Passes the character's touch on to the BaseTrackAI on the same object, if there is one.
 */
#include "battle/objects/BattleTrack.h"

#include "engine/core/Fields.h"

using namespace Engine;

namespace Quorbit {

void BattleTrack::Describe(Fields<BattleTrack>& field) {
  field.Base<BattleObject>();
  ENGINE_FIELDS(field, AllowRecollision);
}

void BattleTrack::CollisionProc() {
  // The first touch is recorded in either case; AllowRecollision just lets later ones through.
  if (std::exchange(_isUsed, true) && !AllowRecollision) return;
  if (auto* behaviour = Owner().Get<BaseTrackAI>()) behaviour->CollisionProc();
}

void BattleTrackMaker::Describe(Fields<BattleTrackMaker>& field) { ENGINE_FIELDS(field, trackType); }

}  // namespace Quorbit
