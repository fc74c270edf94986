#include "sdk/StoreReview.h"
#include "sdk/local/Later.h"

namespace Sdk {
namespace Local {
namespace {

/// A store that always decides not to ask the player.
class LocalStoreReview final : public StoreReview {
 public:
  void RequestFlow(std::function<void(Error, const Info&)> onDone) override {
    Later([onDone] { onDone(Error::NoError, {}); });
  }
  void LaunchFlow(const Info&, std::function<void(Error)> onDone) override {
    Later([onDone] { onDone(Error::NoError); });
  }
};

}  // namespace
}  // namespace Local

std::unique_ptr<StoreReview> StoreReview::MakeStandIn() { return std::make_unique<Local::LocalStoreReview>(); }

}  // namespace Sdk
