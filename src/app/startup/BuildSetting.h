#pragma once

#include "engine/core/Asset.h"

namespace Engine {
template <class T>
class Fields;
}

namespace Korvel::BuildTools {

/// What differs from one build to another: the asset "Korvel/BuildSetting". Without it every text is empty.
class BuildSetting final : public Engine::Asset {
 public:
  static void Describe(Engine::Fields<BuildSetting>& field);

  /// Good until the next scene load.
  static const BuildSetting& singleton();

  /// A developer build: set in the asset, or asked for on the command line.
  static bool IS_DEV();
  /// The game's short code.
  static std::string CODE() { return singleton()._code; }
  /// The base address of the static-data server.
  static std::string FIREBASE_URL() { return singleton()._statics_host + "/statics"; }
  /// A page that answers whenever the device is online.
  static std::string ONLINE_PROBE_URL() { return singleton()._online_probe_url; }
  /// The chat channel of the remote logger.
  static std::string SLACK() { return singleton()._slack; }
  /// The chat service's address, such as "https://example.org", and the bot token. Never log the token.
  static std::string SLACK_HOST() { return singleton()._slack_host; }
  static std::string SLACK_TOKEN() { return singleton()._slack_token; }
  /// Identifies the publisher to the ad mediation. Never log it.
  static std::string AD_SDK_KEY() { return singleton()._ad_sdk_key; }
  /// The attribution service's app token and secret.
  static std::string ADJUST_KEY() { return singleton()._adjust; }
  static std::string ADJUST_SECRET() { return singleton()._adjust_secret; }

  // The ad units of the running platform.

  static std::string INTERSTITIAL_AD_ID();
  static std::string BANNER_AD_ID();
  static std::string REWARDED_AD_ID();
  static std::string APPOPEN_AD_ID();

 private:
  bool _dev = false;
  std::string _code;
  std::string _adjust;
  std::string _adjust_secret;
  std::string _slack;
  std::string _interstitial_aos;
  std::string _banner_aos;
  std::string _rewardedVideo_aos;
  std::string _appopen_ads_aos;
  std::string _appopen_ads_ios;
  std::string _interstitial_ios;
  std::string _banner_ios;
  std::string _rewardedVideo_ios;
  std::string _statics_host;
  std::string _online_probe_url;
  std::string _slack_host;
  std::string _slack_token;
  std::string _ad_sdk_key;
};

}  // namespace Korvel::BuildTools
