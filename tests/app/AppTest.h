#pragma once

#include <gmock/gmock.h>

#include "app/Register.h"
#include "engine/resources/Resources.h"
#include "foundation/Register.h"
#include "sdk/Register.h"
#include "support/EngineTest.h"

/// The engine with the floors up to the app registered. The app keeps its state for the life of the process, so each of
/// these tests needs a process of its own.
class AppTest : public EngineTest {
 protected:
  AppTest() {
    Sdk::RegisterSdk();
    Korvel::RegisterFoundation();
    Quorbit::RegisterApp();
  }
};
