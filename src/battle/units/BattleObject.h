#pragma once

#include "battle/Forward.h"
#include "engine/scene/Object.h"

namespace Quorbit {

enum class BattleObjectType { NONE, PLAYER, ENEMY, BULLET, ITEM, TRACK };

/// A side of the track.
enum class E_DIR { UNKNOWN, LEFT, RIGHT };

/// Anything on the track that takes part in contacts.
class BattleObject : public Engine::Component {
 public:
  static void Describe(Engine::Fields<BattleObject>& field);

  BattleObjectType objectType = BattleObjectType::NONE;
};

}  // namespace Quorbit
