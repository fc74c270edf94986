#pragma once

#include "battle/Forward.h"
#include "engine/scene/Object.h"
#include "foundation/ui/UIBase.h"

namespace Quorbit::Lobby::UI::BossRaid {

class BossMapElement_Base : public Korvel::UIv2::UIBase {
 public:
  static void Describe(Engine::Fields<BossMapElement_Base>& field);

  Engine::Ref<Engine::Image> IMG_MapRoad;  // To the next boss.
  Engine::Ref<Engine::Image> IMG_Bg, IMG_BossThumnnail, IMG_BossNameBg, IMG_ClearCheck, IMG_Outline;
  Engine::Ref<Engine::Text> TMP_BossName, TMP_BossNum;
  Engine::Ref<Engine::Rect> RTF_BossNameAlign;
};

/// One boss on the map; the menu fills it in. It serves both sides of the road.
class BossMapElement final : public BossMapElement_Base {};

// The same widgets, for a side of the road that needs a class of its own.
using BossMapElementLeft_Base = BossMapElement_Base;
using BossMapElementRight_Base = BossMapElement_Base;
class BossMapElementLeft final : public BossMapElementLeft_Base {};
class BossMapElementRight final : public BossMapElementRight_Base {};

}  // namespace Quorbit::Lobby::UI::BossRaid
