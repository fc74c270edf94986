/*
 * Places the player's stage within the campaign and draws the group of stages around it: the
 * current boss, the next one, and a point for each stage. `Init` runs the steps in order, because
 * `FindCurrentBoss` sets the stage, the bosses and the length of a round that the later steps
 * read. The campaign repeats, so bosses are looked up by the stage within a round, while the
 * points show the full stage number.
 */
#include "lobby/ProgressBar.h"

#include <algorithm>

#include "app/localize/LocaleHelper.h"
#include "app/localize/LocaleKey.h"
#include "app/save/User.h"
#include "app/statics/CampaignRows.h"
#include "app/statics/ItemRows.h"
#include "battle/stage/BattleBossSkin.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "rewards/TrialRewardManager.h"

using namespace Engine;
using namespace Korvel::Statics;
using Korvel::Core::User;
using Korvel::Localize::LocaleHelper;

namespace Quorbit::Lobby::UI {
namespace {

constexpr float CLEARED_SCALE = 0.6f;
constexpr float AHEAD_SCALE = 0.8f;

}  // namespace

void ProgressBar_Base::Point::Describe(Fields<Point>& field) {
  field.Base<SubPanel>();
  ENGINE_FIELDS(field, GO_Reward_Weapon, GO_Reward_Skin, IMG_Stage, IMG_CheckIcon, TMP_Stage);
}

void ProgressBar_Base::CurrentBoss::Describe(Fields<CurrentBoss>& field) {
  field.Base<SubPanel>();
  ENGINE_FIELDS(field, IMG_CurrenttBossBackground, IMG_CurrenttBoss);
}

void ProgressBar_Base::NextBoss::Describe(Fields<NextBoss>& field) {
  field.Base<SubPanel>();
  ENGINE_FIELDS(field, IMG_NextBossBackground, IMG_NextBoss, IMG_NewSign, TMP_NewText);
}

void ProgressBar_Base::Describe(Fields<ProgressBar_Base>& field) {
  ENGINE_FIELDS(field, LIST_CLS_Point, CLS_CurrentBoss, CLS_NextBoss);
}

void ProgressBar::Describe(Fields<ProgressBar>& field) {
  field.Base<ProgressBar_Base>();
  ENGINE_FIELDS(field, _stageClear, _stageCurrent, _stageUnlock, _progressSlider);
}

void ProgressBar::Init() {
  if (BattleBossSpawnManager* bosses = BattleBossSpawnManager::Shared()) _bossInfoArray = bosses->GetBossData();
  // Two rows are the least that give the distance between bosses.
  if (_bossInfoArray.size() < 2) {
    Log::Error("[LobbyUI.ProgressBar.Init] 스태틱 데이터를 찾을 수 없습니다.");
    return Hide();
  }
  LocaleHelper::Localize(CLS_NextBoss.TMP_NewText, LocaleKey::PROGRESSBAR_NEW);
  // The first two bosses set the size of every group: appearing at stages 1 and 6, they give 5.
  _stageCount = SaturatingSubtract(_bossInfoArray[1]->appear_stage, _bossInfoArray[0]->appear_stage);
  Show();
  if (!FindCurrentBoss()) {
    Log::Error("[LobbyUI.ProgressBar.FindCurrentBoss] 스테이지가 정상적이지 않습니다. stage: {0}", _stage);
    return Hide();
  }
  SetBossSprite();
  // One is taken off first so that the last stage of a group stays in it. With groups of 5, stage
  // 5 gives 4 / 5 + 1 = 1 and stage 6 gives 2.
  SetStageNum(SaturatingSubtract(_stage, 1) / _stageCount + 1);
}

int ProgressBar::GetMaxPhase() const {
  // The index of the first row whose `stageNum` is `NONE` is the number of rows before it. Without
  // such a row, all of them count.
  return static_cast<int>(std::ranges::find(_bossInfoArray, Boss::NONE, &Boss::stageNum) - _bossInfoArray.begin());
}

bool ProgressBar::FindCurrentBoss() {
  _stage = User::Stage();
  _bossStageMax = SaturatingMultiply(GetMaxPhase(), _stageCount);
  // Also catches a group size of zero, which would otherwise be a divisor here and in `Init`.
  if (_bossStageMax <= 0) return false;

  const int stageInRound = _stage % _bossStageMax;
  for (size_t i = 0; i + 1 < _bossInfoArray.size(); ++i) {
    const Boss* boss = _bossInfoArray[i];
    const Boss* following = _bossInfoArray[i + 1];
    const bool isLast = following->appear_stage == Boss::NONE;
    // With bosses at 1, 6 and 11 and a closing row, a round has 15 stages. Stage 22 becomes 7 and
    // finds the second boss. Stage 15 becomes 0, which is below the first boss, so the search runs
    // on to the last one, whose stage it is.
    if (isLast || (boss->appear_stage <= stageInRound && stageInRound < following->appear_stage)) {
      _currentBoss = boss;
      // After the last boss the round starts over with the first.
      _nextBoss = isLast ? _bossInfoArray.front() : following;
      return true;
    }
  }
  return false;
}

void ProgressBar::SetBossSprite() {
  const auto current = Resources::Load<Texture>(_currentBoss->thumbnail_unlocked);
  const auto next = Resources::Load<Texture>(_nextBoss->thumbnail_locked);
  if (!current || !next) {
    Log::Error("[LobbyUI.ProgressBar.ShowProgressBar] 보스 스태틱 데이터를 찾을 수 없습니다.");
    return Hide();
  }
  CLS_CurrentBoss.IMG_CurrenttBoss->SetPicture(current);
  CLS_NextBoss.IMG_NextBoss->SetPicture(next);
  // With 15 stages in groups of 5 this holds from stage 11, where the next boss is the first one
  // again. The sign then stays off.
  if (_stage > _bossStageMax - _stageCount) _newSignOn = false;  // The player has met them all.
  Engine::Show(CLS_NextBoss.IMG_NewSign, _newSignOn);
}

void ProgressBar::SetStageNum(int currentPhase) {
  // The slider's maximum is taken as the length of one step, so it is read before the range is
  // widened. A maximum of 1 with 5 stages becomes 6.
  const float step = _progressSlider->MaxValue();
  _progressSlider->SetRange(_progressSlider->MinValue(), step * (static_cast<float>(_stageCount) + 1));
  // The last stage of the group before. For phase 2 with groups of 5 it is 5, so the points show 6
  // to 10, and at stage 8 the slider moves three steps.
  int stage = (currentPhase - 1) * _stageCount;
  for (const Point& point : LIST_CLS_Point) {
    stage = SaturatingAdd(stage, 1);
    ShowPoint(point, stage);
    if (stage <= _stage) _progressSlider->SetValue(_progressSlider->Value() + step);
  }
}

void ProgressBar::ShowPoint(const Point& point, int stage) const {
  const bool isCleared = stage<_stage, isAhead = stage> _stage;
  // Only the current stage and those ahead are looked up; a null reward leaves both reward icons
  // hidden.
  const ShopItem* reward =
      isCleared ? nullptr : TrialReward::TrialRewardManager::Instance().TryGetSelectedReward(stage);

  point.IMG_Stage->SetPicture((isCleared ? _stageClear : isAhead ? _stageUnlock : _stageCurrent)->Picture());
  point.GO_Self->SetLocalScale(Vec3(isCleared ? CLEARED_SCALE : isAhead ? AHEAD_SCALE : 1));
  // The number gives way to the check mark or to the reward.
  point.TMP_Stage->SetText(isCleared || reward ? "" : std::to_string(stage));
  Engine::Show(point.IMG_CheckIcon, isCleared);
  Engine::Show(point.GO_Reward_Weapon, reward && reward->MainCategoryEnum == EShopMainCategory::Weapon);
  Engine::Show(point.GO_Reward_Skin, reward && reward->MainCategoryEnum == EShopMainCategory::Skin);
}

}  // namespace Quorbit::Lobby::UI
