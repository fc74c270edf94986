/*
 * Answers app-open loads with an ad object that shows itself as a card. Load and Show both act a
 * frame later, and the outcome comes through the callback or the ad's events.
 */
#include "sdk/AppOpenAds.h"
#include "sdk/local/AdNetwork.h"
#include "sdk/local/AdPlaceholders.h"
#include "sdk/local/Later.h"

namespace Sdk {
namespace Local {
namespace {

class CardAd final : public AppOpenAd, public std::enable_shared_from_this<CardAd> {
 public:
  void Show() override {
    // The captured pointer keeps the ad alive if the caller lets go of it, which requires that it
    // be owned by a shared_ptr.
    Later([self = shared_from_this()] { self->Present(); });
  }

 private:
  void Present() {
    const auto onClosed = [self = shared_from_this()](bool) { self->dismissed.Raise(); };
    if (!AdCard::Open(AdCard::Kind::AppOpen, onClosed)) return failedToPresent.Raise("The ad could not be displayed.");
    presented.Raise();
    impressionRecorded.Raise();
    paid.Raise({"USD", 0});
  }
};

class LocalAppOpenAds final : public AppOpenAds {
 public:
  void Load(const Request& request, LoadCallback onAnswer) override {
    Later([request, onAnswer] {
      // A failed load answers with null and a message, and the missing id is reported ahead of
      // missing fill.
      if (request.adUnitId.empty()) return onAnswer(nullptr, "There is no ad unit id.");
      if (!AdNetwork::HasFill()) return onAnswer(nullptr, "The network has no ad to offer.");
      onAnswer(std::make_shared<CardAd>(), "");
    });
  }
};

}  // namespace
}  // namespace Local

std::unique_ptr<AppOpenAds> AppOpenAds::MakeStandIn() { return std::make_unique<Local::LocalAppOpenAds>(); }

}  // namespace Sdk
