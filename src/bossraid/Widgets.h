#pragma once

#include "battle/Forward.h"
#include "engine/scene/Object.h"

namespace Korvel::Statics {
struct Boss;
}

/// What the raid's screens share.
namespace Quorbit::Lobby::UI::BossRaid {

/// What every sub-panel of a raid screen begins with.
struct Panel {
  static void Describe(Engine::Fields<Panel>& field);

  Engine::Ref<Engine::Object> GO_Self;
  Engine::Ref<Engine::Rect> RTF_Self;
};

/// Fills a bar, whose pivot is its left end, to a share of its length.
void SetGuage(Engine::Rect& bar, float rate);
/// Shows the large picture of a boss; a silhouette while it is locked.
void SetBossPicture(Engine::Image& image, const Korvel::Statics::Boss& boss, bool isUnlocked);

}  // namespace Quorbit::Lobby::UI::BossRaid
