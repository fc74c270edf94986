/*
 * Each show starts its own coroutine on the app, so overlapping requests are answered separately
 * and neither the placement nor the time-out changes the result.
 */
#include "app/ads/EditorAdapter.h"

#include "app/startup/App.h"

using namespace Engine;

namespace Korvel::Ads::Adapter {
namespace {

constexpr float SHOW_SECONDS = 1;

// Callback and outcome are taken by value, because the coroutine outlives the call that starts it.
template <class Outcome>
Routine Co_Answer(std::function<void(Outcome)> callback, Outcome outcome) {
  co_await Seconds(SHOW_SECONDS);
  if (callback) callback(outcome);
}

}  // namespace

void EditorAdapter::ShowInterstitial(AdManager::InterstitialCallback callback, const std::string&, bool, float) {
  Core::App::Coroutine(Co_Answer(std::move(callback), true));
}

void EditorAdapter::ShowRewardedVideo(AdManager::RewardedCallback callback, const std::string&, bool, float) {
  Core::App::Coroutine(Co_Answer(std::move(callback), AdManager::Code::REWARED));
}

}  // namespace Korvel::Ads::Adapter
