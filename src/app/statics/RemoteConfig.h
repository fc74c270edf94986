#pragma once

#include "app/statics/DataBase.h"

namespace Korvel::Statics {

/// A tunable value. The table holds its default, which `App` overwrites when the remote configuration arrives.
struct RemoteConfig final : Data {
  static void Describe(Engine::Fields<RemoteConfig>& field);

  std::string value;

#define KEY(name) static constexpr const char* name = #name
  KEY(AB_BOSS);
  KEY(AB_HARD);
  KEY(AB_MOBILE_PUSH);
  KEY(AB_STARTLV);
  KEY(BATTLECONFIG_BOSSKILL_BONUS_DIA);
  KEY(BATTLECONFIG_ENDGAME_CONST_VALUE);
  KEY(BATTLECONFIG_ENDGAME_MAX_MUL);
  KEY(BOSS_CRITICAL_COIN);
  KEY(BOSS_LAST_STAGE_COUNT);
  KEY(BOSS_LEVEL_INCREASE);
  KEY(BOSS_LEVEL_MIN);
  KEY(BOSS_STAGE_MAX);
  KEY(BOSS_TUTORIAL_OPEN_STAGE);
  KEY(ENABLE_INTERSTITIAL);
  KEY(ENABLE_SNS_POPUP);
  KEY(ENABLE_SOUND);
  KEY(IDLE_COIN_AD_REWARD);
  KEY(INAPP_REVIEW_APPEAR_LEVEL);
  KEY(INTERSTIAL_INTERVAL);
  KEY(INTERSTIAL_N_SEC_N_SHOW);
  KEY(INTERSTIAL_START_LEVEL);
  KEY(IR_STAGE_INTERVAL);
  KEY(IR_START_STAGE);
  KEY(IS_C_UPGRADE);
  KEY(IS_P_SHOP);
  KEY(IS_P_UPGRADE);
  KEY(KR_BOSSTICKET_AMOUNT);
  KEY(SHOP_COST_GROUP_BASIC);
  KEY(SHOP_SKIN_ADS_REWARDCOIN);
  KEY(SHOP_WEAPON_ADS_REWARDCOIN);
  KEY(SR_INC_VAL);
  KEY(SR_MORE_PER);
  KEY(STARTERPACK_COLOR);
  KEY(STARTERPACK_SKIN);
  KEY(STARTERPACK_WEAPON);
  KEY(START_BOOST_DURATION);
  KEY(START_BOOST_SPEED_UP);
  KEY(START_BOOST_STAGE_MIN);
  KEY(START_BOOST_WAIT);
  KEY(TIME_REWARD_COUNT);
  KEY(TIME_REWARD_SECONDS);
  KEY(TIME_REWRAD_COIN_MULTIPLE);
  KEY(TRANSCEND_LEVEL_INTERVAL);
  KEY(UPGRADE_OPEN_STAGE);
  KEY(WARMSTART);
#undef KEY
};

inline namespace RemoteConfigExtension {

/// Empty for a key without a row.
std::string GetRemoteConfigValue(std::string_view key);
/// The value as a finite number; 0 when it is none.
int GetRemoteConfigInt(std::string_view key);
float GetRemoteConfigFloat(std::string_view key);

}  // namespace RemoteConfigExtension
}  // namespace Korvel::Statics
