#pragma once

#include <gmock/gmock.h>

#include "app/statics/ItemRows.h"
#include "shop/PurchaseManager.h"
#include "support/game/GameTest.h"

/// The game with the shipped reward tables, and remote values that the tests can count on.
class RewardsTest : public GameTest {
 protected:
  using enum Korvel::Statics::EShopMainCategory;

  RewardsTest() {
    SeedRemoteConfig({{"SR_INC_VAL", "25"},
                      {"SR_MORE_PER", "10"},
                      {"IR_START_STAGE", "3"},
                      {"IR_STAGE_INTERVAL", "4"},
                      {"KR_BOSSTICKET_AMOUNT", "5"}});
  }

  static Quorbit::Shop::PurchaseManager& Purchases() { return Quorbit::Shop::PurchaseManager::Instance(); }
};
