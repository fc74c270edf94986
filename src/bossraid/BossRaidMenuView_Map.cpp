/*
 * Builds and shows the scrolling map of bosses. CreateBossMap makes the elements once, during
 * Init, and sets their pictures, texts and places; ShowBossMap later renews only the texts and the
 * scroll position. `bossMap[i]` belongs to `bosses[i]`, so the two lists have to keep the same
 * order.
 */
#include "app/localize/LocaleHelper.h"
#include "app/statics/CampaignRows.h"
#include "bossraid/BossRaidMenuView.h"
#include "bossraid/Widgets.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/util/tessel/Transforms.h"

using namespace Engine;
using Korvel::Localize::LocaleHelper;

namespace Quorbit::Lobby::UI::BossRaid {
namespace {

constexpr Color OPEN_ROAD = Color::FromRgb(0xEFDE4A);
constexpr Color LOCKED_OUTLINE{0.37f, 0.37f, 0.37f, 1};
constexpr float LOCK_SCALE = 0.6f;

}  // namespace

void BossMapElement_Base::Describe(Fields<BossMapElement_Base>& field) {
  ENGINE_FIELDS(field, IMG_MapRoad, IMG_Bg, IMG_BossThumnnail, IMG_BossNameBg, IMG_ClearCheck, IMG_Outline,
                TMP_BossName, TMP_BossNum, RTF_BossNameAlign);
}

// SetBossMapLook indexes these lists with 0 or 1 and no test of its own, so each needs exactly two
// entries.
std::string BossRaidMenuView::Check() const {
  const bool hasBothLooks = bossMapbg.size() == 2 && bossMapNamebg.size() == 2 && bossMapClearCheck.size() == 2;
  return hasBothLooks ? "" : "each of the map's picture lists needs an unlocked and a locked look";
}

void BossRaidMenuView::CreateBossMap() {
  if (bosses.empty()) return Log::Error("[BossRaidMenuView.CreateBossMap()] Boss가 없습니다.");
  _lastUnlockedStageNum = FindLastUnlockedStageNum();
  // With `diffY` at 155 the first boss stands at 310 and the second at 465; three bosses give a
  // content height of 775, one step beyond the last at 620.
  const auto heightOf = [this](ptrdiff_t index) { return diffY * static_cast<float>(2 + index); };
  // Without a closing row the search ends at the end of the table, and every row is drawn.
  const ptrdiff_t count = std::ranges::find(bosses, Boss::NONE, &Boss::stageNum) - bosses.begin();

  Rect& content = scrollRect->Content();
  for (ptrdiff_t i = 0; i < count; ++i) {
    BossMapElement& element = Instantiate(i % 2 == 0 ? *bossMapElementLeft : *bossMapElementRight, &content.Owner());
    bossMap.emplace_back(element);
    tesselExtension::Reset(element.Owner()).Get<Rect>()->SetAnchoredPosition({0, heightOf(i)});
    // The content is shifted by the opposite of the element's offset; if no row matches, `startY`
    // keeps its 0.
    if (bosses[i]->stageNum == _lastUnlockedStageNum) startY = {0, -heightOf(i)};
    SetBossMapText(element, *bosses[i]);
    SetBossMapLook(element, *bosses[i], i + 1 < count ? bosses[i + 1] : nullptr);
  }
  content.SetSize({1, heightOf(count)});
}

// `next` is null for the last boss drawn, which therefore has no road. A road takes the open
// colour only when the bosses at both its ends are unlocked.
void BossRaidMenuView::SetBossMapLook(BossMapElement& element, const Boss& boss, const Boss* next) const {
  const bool isUnlocked = GetIsUnlocked(boss);
  const size_t look = isUnlocked ? 0 : 1;
  SetBossPicture(*element.IMG_BossThumnnail, boss, isUnlocked);
  element.IMG_Bg->SetPicture(bossMapbg[look]);
  element.IMG_BossNameBg->SetPicture(bossMapNamebg[look]);
  element.IMG_ClearCheck->SetPicture(bossMapClearCheck[look]);
  Engine::Show(element.IMG_MapRoad, next);

  if (isUnlocked) {
    Engine::Show(element.IMG_ClearCheck, GetBossFightInfo(boss).killCount > 0);
    if (next && GetIsUnlocked(*next)) element.IMG_MapRoad->SetColor(OPEN_ROAD);
    return;
  }
  // A locked boss uses the clear-check image as its lock: it takes the size of the locked picture,
  // then shrinks, so 50 by 50 appears as 30 by 30.
  element.IMG_Outline->SetColor(LOCKED_OUTLINE);
  Object& lock = element.IMG_ClearCheck->Owner();
  if (bossMapClearCheck[look]) lock.Get<Rect>()->SetSize(bossMapClearCheck[look]->Size());
  lock.SetLocalScale(Vec3(LOCK_SCALE));
}

void BossRaidMenuView::SetBossMapText(BossMapElement& element, const Boss& boss) {
  if (!GetIsUnlocked(boss)) {
    element.TMP_BossNum->SetText("");
    return element.TMP_BossName->SetText("?????");
  }
  element.TMP_BossNum->SetText(fmt::format("{}. ", boss.stageNum));
  LocaleHelper::Localize(element.TMP_BossName, boss.title);
  Layout::Rebuild(element.RTF_BossNameAlign->Owner());
}

void BossRaidMenuView::ShowBossMap() {
  Engine::Show(CLS_BossMap.GO_Self, true);
  for (size_t i = 0; i < bossMap.size(); ++i) SetBossMapText(*bossMap[i], *bosses[i]);
  scrollRect->Content().SetAnchoredPosition(startY);
}

void BossRaidMenuView::HideBossMap() { Engine::Show(CLS_BossMap.GO_Self, false); }

}  // namespace Quorbit::Lobby::UI::BossRaid
