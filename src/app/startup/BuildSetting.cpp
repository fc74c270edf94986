/*
 * Answers questions about the build from one asset, which `singleton()` asks `Resources` for at
 * each call. The ad-unit getters choose between the `_aos` and `_ios` fields by a constant fixed
 * at compile time.
 */
#include "app/startup/BuildSetting.h"

#include "engine/core/Fields.h"
#include "engine/host/Host.h"
#include "engine/resources/Resources.h"

using namespace Engine;

namespace Korvel::BuildTools {
namespace {

#ifdef __ANDROID__
constexpr bool IS_ANDROID = true;
#else
// Each platform other than Android, a desktop included, takes the `_ios` units.
constexpr bool IS_ANDROID = false;
#endif

}  // namespace

void BuildSetting::Describe(Fields<BuildSetting>& field) {
  ENGINE_FIELDS(field, _dev, _code, _adjust, _adjust_secret, _slack, _interstitial_aos, _banner_aos, _rewardedVideo_aos,
                _appopen_ads_aos, _appopen_ads_ios, _interstitial_ios, _banner_ios, _rewardedVideo_ios, _statics_host,
                _online_probe_url, _slack_host, _slack_token, _ad_sdk_key);
}

const BuildSetting& BuildSetting::singleton() {
  // Static because a reference to it is returned, which a local would not outlive.
  static const BuildSetting EMPTY;
  const auto asset = Resources::Load<BuildSetting>("Korvel/BuildSetting");
  return asset ? *asset : EMPTY;
}

// Either source is enough; without the asset `_dev` is false and the host alone decides.
bool BuildSetting::IS_DEV() { return singleton()._dev || Host::IsDeveloperBuild(); }

std::string BuildSetting::INTERSTITIAL_AD_ID() {
  return IS_ANDROID ? singleton()._interstitial_aos : singleton()._interstitial_ios;
}

std::string BuildSetting::BANNER_AD_ID() { return IS_ANDROID ? singleton()._banner_aos : singleton()._banner_ios; }

std::string BuildSetting::REWARDED_AD_ID() {
  return IS_ANDROID ? singleton()._rewardedVideo_aos : singleton()._rewardedVideo_ios;
}

std::string BuildSetting::APPOPEN_AD_ID() {
  return IS_ANDROID ? singleton()._appopen_ads_aos : singleton()._appopen_ads_ios;
}

}  // namespace Korvel::BuildTools
