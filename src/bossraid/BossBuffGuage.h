#pragma once

#include "battle/Forward.h"
#include "foundation/ui/UIBase.h"
#include "lobby/SubPanel.h"

namespace Quorbit::Lobby::UI::BossRaid {

class BossBuffGuage_Base : public Korvel::UIv2::UIBase {
 public:
  struct Guage : SubPanel {
    static void Describe(Engine::Fields<Guage>& field);

    Engine::Ref<Engine::Image> IMG_Guage;
  };

  static void Describe(Engine::Fields<BossBuffGuage_Base>& field);

 protected:
  Guage CLS_AtkBuffGuage, CLS_DefBuffGuage;
};

/// Two upright gauges, for an attack and a defence buff, each from 0 to `maxGuage`. No raid has buffs yet.
class BossBuffGuage final : public BossBuffGuage_Base {
 public:
  static constexpr float maxGuage = 100;

  /// Null, with an error line, when the scene has none.
  static BossBuffGuage* Shared();

  float AtkGuage() const { return _atkGuage; }
  float DefGuage() const { return _defGuage; }
  void SetAtkGuage(float value) { _atkGuage = Fill(CLS_AtkBuffGuage, value); }
  void SetDefGuage(float value) { _defGuage = Fill(CLS_DefBuffGuage, value); }
  void AddAtkGuage(float _amount) { SetAtkGuage(_atkGuage + _amount); }
  void AddDefGuage(float _amount) { SetDefGuage(_defGuage + _amount); }

 private:
  void OnCreate() override { _shared = this; }
  void OnFirstFrame() override;

  /// Gives the value as it is shown, within its bounds.
  static float Fill(const Guage& guage, float value);

  static inline Engine::Ref<BossBuffGuage> _shared;

  float _atkGuage = 0, _defGuage = 0;
};

}  // namespace Quorbit::Lobby::UI::BossRaid
