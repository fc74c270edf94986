#pragma once

#include "battle/Forward.h"

namespace Korvel::Statics {
struct Boss;
}

/// What the raid's screens share.
namespace Quorbit::Lobby::UI::BossRaid {

/// Fills a bar, whose pivot is its left end, to a share of its length.
void SetGuage(Engine::Rect& bar, float rate);
/// Shows the large picture of a boss; a silhouette while it is locked.
void SetBossPicture(Engine::Image& image, const Korvel::Statics::Boss& boss, bool isUnlocked);

}  // namespace Quorbit::Lobby::UI::BossRaid
