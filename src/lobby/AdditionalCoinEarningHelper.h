#pragma once

#include <functional>

namespace Quorbit::Lobby {

struct AdditionalCoinEarningHelper {
  /// The extra coins: once a stage, a video pays twice what the last run did.
  struct InLobby {
    static constexpr const char* KEY_LCEFI = "aceh_lcefi";
    static constexpr const char* KEY_LAES = "aceh_laes";

    /// The last result screen's total, before any multiplier.
    static int LastCoinEarnedFromIngame();
    static void SetLastCoinEarnedFromIngame(int coin);
    /// The stage of the last claim.
    static int LastAdditionalEarnedStage();
    static void SetLastAdditionalEarnedStage(int stage);
    static int AdditionalCoinAmount();

    /// Shows the video, pays, and reports whether it did.
    static void TryEarnAdditionalCoin(const std::function<void(bool)>& doneCallback);
  };
};

}  // namespace Quorbit::Lobby
