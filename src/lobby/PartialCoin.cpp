/*
 * Moves, scales and fades a single coin on behalf of the code that animates it. Without a
 * transform the getters give zero and the setters do nothing, and without a group the glow is left
 * alone.
 */
#include "lobby/PartialCoin.h"

#include "engine/core/Fields.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

using namespace Engine;

void PartialCoin::Describe(Fields<PartialCoin>& field) {
  field.Base<UIMono>();
  ENGINE_FIELDS(field, m_AdditiveGroup);
}

void PartialCoin::Initialize() {
  constexpr Vec2 FAR_AWAY{100000, 0};
  SetLocalScale({1, 1, 0});
  SetAnchoredPosition(FAR_AWAY);
  SetAdditiveAlpha(0);
}

Vec2 PartialCoin::AnchoredPosition() const { return m_Transform ? m_Transform->AnchoredPosition() : Vec2(0); }

void PartialCoin::SetAnchoredPosition(Vec2 position) {
  if (m_Transform) m_Transform->SetAnchoredPosition(position);
}

Vec3 PartialCoin::LocalScale() const { return m_Transform ? m_Transform->Owner().LocalScale() : Vec3(0); }

void PartialCoin::SetLocalScale(Vec3 scale) {
  if (m_Transform) m_Transform->Owner().SetLocalScale(scale);
}

void PartialCoin::SetAdditiveAlpha(float progress) {
  // Held within 0 and 1, so a progress that overshoots to 1.2 gives full alpha.
  if (m_AdditiveGroup) m_AdditiveGroup->alpha = Clamp01(progress);
}
