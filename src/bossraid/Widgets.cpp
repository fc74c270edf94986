/*
 * Draws a health bar by scaling it along x and picks a boss's large picture by name.
 */
#include "bossraid/Widgets.h"

#include "app/statics/CampaignRows.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "foundation/util/tessel/Transforms.h"

using namespace Engine;

namespace Quorbit::Lobby::UI::BossRaid {

void SetGuage(Rect& bar, float rate) { tesselExtension::SetScaleX(bar.Owner(), rate); }

void SetBossPicture(Image& image, const Korvel::Statics::Boss& boss, bool isUnlocked) {
  // Both thumbnail names get the same suffix, so a boss needs a large texture for its locked and
  // its unlocked look.
  image.SetPicture(Resources::Load<Texture>((isUnlocked ? boss.thumbnail_unlocked : boss.thumbnail_locked) + "_big"));
}

}  // namespace Quorbit::Lobby::UI::BossRaid
