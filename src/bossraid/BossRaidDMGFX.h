#pragma once

#include "battle/Forward.h"
#include "engine/scene/Object.h"

/// A damage number of the tap fight, in its burst. It animates each time it is activated.
class BossRaidDMGFX final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<BossRaidDMGFX>& field);

  void SetCoinAmount(int coins);
  /// Pops up anew, at an anchored position.
  void Pop(int damage, bool isCritical, Engine::Vec2 position);

 private:
  Engine::Ref<Engine::Image> IMG_Hit, IMG_Hit_Crit;
  Engine::Ref<Engine::Text> TMP_Damage, TMP_Damage_Crit, TMP_CoinAmount;
  Engine::Ref<Engine::Object> GemUI;  // The coins that a critical hit pays.
};
