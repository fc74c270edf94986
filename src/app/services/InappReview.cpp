/*
 * Logs an analytics event and runs the store's review prompt through two callbacks: `Show`
 * requests the flow, `OnRequested` hands the returned info on to launch it, and `OnLaunched` logs
 * the end.
 */
#include "app/services/InappReview.h"

#include "app/analytics/Analytics.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "sdk/StoreReview.h"

using namespace Engine;
using Sdk::StoreReview;

namespace Korvel::Core {
namespace {

void OnLaunched(StoreReview::Error error) {
  Log::Info("Review - LaunchReviewFlow - complete");
  if (error == StoreReview::Error::ErrorLaunchingFlow) Log::Info("Review - LaunchReviewFlow - ErrorLaunchingFlow");
}

void OnRequested(StoreReview::Error error, const StoreReview::Info& info) {
  Log::Info("Review - Complete");
  // An error ends the chain here, and no prompt is launched.
  if (error != StoreReview::Error::NoError) return Log::Info("Review - ErrorCode : ${}", EnumName(error));
  Log::Info("Review - LaunchReviewFlow");
  StoreReview::Get().LaunchFlow(info, OnLaunched);
}

}  // namespace

void InappReview::Show() {
  Analytics::LogFirebase(EnumName(Analytics::FB_EVENT::prompt_ratings));
  Log::Info("Review - Request");
  StoreReview::Get().RequestFlow(OnRequested);
  Log::Info("Review - Wait");
}

}  // namespace Korvel::Core
