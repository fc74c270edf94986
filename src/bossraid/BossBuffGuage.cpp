/*
 * Draws two buff gauges by scaling their images upright. Both start empty on the first frame, and
 * the setters go through Fill, which bounds the value.
 */
#include "bossraid/BossBuffGuage.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "foundation/util/tessel/Transforms.h"

using namespace Engine;

namespace Quorbit::Lobby::UI::BossRaid {

void BossBuffGuage_Base::Guage::Describe(Fields<Guage>& field) {
  field.Base<SubPanel>();
  ENGINE_FIELDS(field, IMG_Guage);
}

void BossBuffGuage_Base::Describe(Fields<BossBuffGuage_Base>& field) {
  ENGINE_FIELDS(field, CLS_AtkBuffGuage, CLS_DefBuffGuage);
}

BossBuffGuage* BossBuffGuage::Shared() {
  if (!_shared) Log::Error("BossBuffGuage instance does not exist");
  return _shared;
}

void BossBuffGuage::OnFirstFrame() {
  SetAtkGuage(0);
  SetDefGuage(0);
}

// A value of 130 shows as 100 at full scale, and 25 gives a scale of 0.25. The setters store the
// returned value, so an excess is not saved up.
float BossBuffGuage::Fill(const Guage& guage, float value) {
  const float shown = std::clamp(value, 0.0f, maxGuage);
  tesselExtension::SetScaleY(guage.IMG_Guage->Owner(), shown / maxGuage);
  return shown;
}

}  // namespace Quorbit::Lobby::UI::BossRaid
