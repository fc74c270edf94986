/*
 * Fills in the chest's offer and turns a tap on its button into a rewarded video. The view pays
 * nothing itself: a video watched to its reward only puts the town into Stack, and the box whose
 * foothold the character stands on pays from there.
 */
#include "arcadeidle/TreasureBoxView.h"

#include "app/ads/AdsHelper.h"
#include "app/ads/WatchVideo.h"
#include "app/localize/LocaleHelper.h"
#include "arcadeidle/ArcadeIdleManager.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace Engine;
using Korvel::Localize::LocaleHelper;
using Korvel::Statics::LocaleKey;
using KorvelAssets::Common::AdsHelper;

namespace Quorbit::ArcadeIdle::UI {

void TreasureBoxView_Base::Describe(Fields<TreasureBoxView_Base>& field) {
  ENGINE_FIELDS(field, BTN_Get, TMP_RewardAmount, TMP_GET);
}

void TreasureBoxView::Describe(Fields<TreasureBoxView>& field) { field.Base<TreasureBoxView_Base>(); }

void TreasureBoxView::Init(int rewardAmount) {
  LocaleHelper::Localize(TMP_GET, LocaleKey::ARCADE_REWARD_GET);
  // A reward of 200 reads "+200".
  TMP_RewardAmount->SetText(fmt::format("+{0}", rewardAmount));
}

void TreasureBoxView::OnButtonEvent(Button& button) {
  if (&button != BTN_Get) return;
  WatchVideo(*this, AdsHelper::ShowRewardedVideo_IdleTreasureBox, [](bool isRewarded) {
    // Without a reward the town's state stays as it is, and the offer remains open for another
    // try.
    if (isRewarded) Town().ChangeState(GameStates::Stack);
  });
}

}  // namespace Quorbit::ArcadeIdle::UI
