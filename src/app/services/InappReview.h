#pragma once

namespace Korvel::Core {

struct InappReview {
  /// Asks the store for its review prompt. Whether one shows is up to the store.
  static void Show();
};

}  // namespace Korvel::Core
