/*
 * Pays extra lobby coins for a watched video. The last run's coins and the last claimed stage are
 * kept in `Prefs`, while the payment goes to `User`. A claim passes two checks before the video,
 * and the callback hears the outcome on each path.
 */
#include "lobby/AdditionalCoinEarningHelper.h"

#include "app/ads/AdsHelper.h"
#include "app/save/User.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/storage/Prefs.h"

using namespace Engine;
using Korvel::Core::User;
using KorvelAssets::Common::AdsHelper;

namespace Quorbit::Lobby {

using ExtraCoins = AdditionalCoinEarningHelper::InLobby;

int ExtraCoins::LastCoinEarnedFromIngame() { return Prefs::GetInt(KEY_LCEFI); }
void ExtraCoins::SetLastCoinEarnedFromIngame(int coin) { Prefs::SetInt(KEY_LCEFI, coin); }
// With nothing stored this gives 1, so stage 1 counts as already claimed.
int ExtraCoins::LastAdditionalEarnedStage() { return Prefs::GetInt(KEY_LAES, 1); }
void ExtraCoins::SetLastAdditionalEarnedStage(int stage) { Prefs::SetInt(KEY_LAES, stage); }
// Saturates, so a huge total can't wrap to a negative amount and be refused.
int ExtraCoins::AdditionalCoinAmount() { return SaturatingMultiply(2, LastCoinEarnedFromIngame()); }

void ExtraCoins::TryEarnAdditionalCoin(const std::function<void(bool)>& doneCallback) {
  if (AdditionalCoinAmount() <= 0) {
    Log::Error("[AddtionalCoinEarningHelper.TryEarnAdditionalCoin] 지급할 코인이 없습니다.");
    return doneCallback(false);
  }
  if (LastAdditionalEarnedStage() == User::Stage()) {
    Log::Error("[AddtionalCoinEarningHelper.TryEarnAdditionalCoin] 이미 받은 보상입니다. stage: {0}", User::Stage());
    return doneCallback(false);
  }
  // The callback is captured by copy, as the caller's may be gone when the video ends.
  AdsHelper::ShowRewardedVideo_LobbyAdditionalCoin([doneCallback](bool isRewarded) {
    if (isRewarded) {
      SetLastAdditionalEarnedStage(User::Stage());
      User::AddCoin(AdditionalCoinAmount());
      User::Save();
    }
    doneCallback(isRewarded);
  });
}

}  // namespace Quorbit::Lobby
