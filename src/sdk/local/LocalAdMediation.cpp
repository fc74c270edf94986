/*
 * Plays the ad network with placeholders: two full-screen formats, each with its own state, and
 * one banner. Calls change state and queue work through Later, so results come back as events on
 * later frames. A full-screen ad goes through Load, the loaded event, Show and hidden, and needs a
 * new Load after that. Queued work holds a bare pointer to its ad object, which therefore has to
 * outlive it.
 */
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "sdk/AdMediation.h"
#include "sdk/local/AdNetwork.h"
#include "sdk/local/AdPlaceholders.h"
#include "sdk/local/Later.h"

using namespace Engine;

namespace Sdk {
namespace Local {
namespace {

constexpr int BANNER_RETRY_FRAMES = 600;

AdInfo PlaceholderAd(const std::string& adUnitId, std::string_view format, const std::string& placement = {}) {
  return {.adUnitId = adUnitId, .format = std::string(format), .networkName = "placeholder", .placement = placement};
}

AdError NoFill() { return {AdError::Code::NoFill, "The network has no ad to offer."}; }

/// Holds one ad at a time, and shows it as a card.
class CardAds final : public FullScreenAds {
 public:
  explicit CardAds(AdCard::Kind kind) : _kind(kind) {}

  void Load(const std::string& adUnitId) override {
    // Ignored without an event while an ad is loading, showing or ready. An ad that was loaded
    // before fill ran out isn't ready, so it may be loaded again.
    if (_state == State::Loading || _state == State::Showing || IsReady(adUnitId)) return;
    _state = State::Loading;
    Later([this, adUnitId] { FinishLoad(adUnitId); });
  }

  // The unit id plays no part: there is one slot, whichever id loaded it.
  bool IsReady(const std::string&) const override { return _state == State::Loaded && AdNetwork::HasFill(); }

  void Show(const std::string& adUnitId, const std::string& placement) override {
    if (!IsReady(adUnitId))
      return Later([this] { displayFailed.Raise({AdError::Code::NotReady, "No ad is loaded."}); });
    // Set now rather than in Present, so a second Show before the card opens is answered with
    // NotReady.
    _state = State::Showing;
    Later([this, ad = PlaceholderAd(adUnitId, EnumName(_kind), placement)] { Present(ad); });
  }

 private:
  enum class State { Empty, Loading, Loaded, Showing };

  void FinishLoad(const std::string& adUnitId) {
    // Fill is judged when the load ends, not when it was asked for. The state is settled before
    // the events, so a listener can call Load or Show straight away.
    _state = AdNetwork::HasFill() ? State::Loaded : State::Empty;
    if (_state == State::Empty) return loadFailed.Raise(NoFill());
    loaded.Raise(PlaceholderAd(adUnitId, EnumName(_kind)));
  }

  void Present(const AdInfo& ad) {
    // A refused card uses up the ad: the state returns to Empty and another Load is needed.
    if (!AdCard::Open(_kind, [this, ad](bool isEarned) { Close(ad, isEarned); })) {
      _state = State::Empty;
      return displayFailed.Raise({AdError::Code::DisplayFailed, "The ad could not be displayed."});
    }
    displayed.Raise(ad);
    revenuePaid.Raise(ad);
  }

  void Close(const AdInfo& ad, bool isEarned) {
    // Emptied first, so a listener to either event can load the next ad. The reward comes before
    // hidden, so whoever resumes on hidden already knows of it.
    _state = State::Empty;
    if (isEarned) rewardReceived.Raise({"reward", 1});
    hidden.Raise(ad);
  }

  AdCard::Kind _kind;
  State _state = State::Empty;
};

/// The strip is on screen while it is both loaded and wanted.
class StripAds final : public BannerAds {
 public:
  void Create(const std::string& adUnitId, Position position) override {
    // A second Create is ignored, even with another unit or position, until Destroy.
    if (_banner) return;
    _banner = std::make_shared<Banner>(Banner{PlaceholderAd(adUnitId, "Banner"), position});
    LoadIn(1);
  }

  void Show(const std::string&) override { SetWanted(true); }
  void Hide(const std::string&) override { SetWanted(false); }
  void Destroy(const std::string&) override {
    // Must come before the banner is dropped, because SetWanted does nothing without one and the
    // strip would stay on screen.
    SetWanted(false);
    _banner = nullptr;
  }

 private:
  struct Banner {
    AdInfo ad;
    Position position;
    bool isLoaded = false;
    bool isWanted = false;
  };

  // The weak pointer ties the load to this banner: after Destroy it has expired, and a banner
  // created since isn't finished by the old load.
  void LoadIn(int frames) {
    Later(
        [this, banner = std::weak_ptr(_banner)] {
          if (!banner.expired()) FinishLoad();
        },
        frames);
  }

  void FinishLoad() {
    if (!AdNetwork::HasFill()) {
      // Queued before the event, so the retry belongs to this banner even if a listener replaces
      // it. Without fill, the tries come 1, 601 and 1201 frames after Create.
      LoadIn(BANNER_RETRY_FRAMES);
      return loadFailed.Raise(NoFill());
    }
    _banner->isLoaded = true;
    // Opens the strip now if Show was called before the load finished.
    SetWanted(_banner->isWanted);
    loaded.Raise(AdInfo(_banner->ad));  // A copy: a listener may destroy the banner.
  }

  void SetWanted(bool isWanted) {
    if (!_banner) return;
    _banner->isWanted = isWanted;
    if (_strip && !isWanted) _strip->Owner().DestroyNow();
    if (_strip || !isWanted || !_banner->isLoaded) return;
    _strip = AdStrip::Open(_banner->position);
    // Revenue is raised for each strip opened, so hiding and showing the banner again raises it
    // again. A missing template raises nothing.
    if (_strip) Later([this, ad = _banner->ad] { revenuePaid.Raise(ad); });
  }

  std::shared_ptr<Banner> _banner;
  Ref<AdStrip> _strip;
};

/// Serves placeholders, so it needs no key, has nothing to be verbose about and collects nothing to consent to.
class LocalAdMediation final : public AdMediation {
 public:
  void SetSdkKey(const std::string&) override {}
  void Initialize() override {
    Later([this] { initialized.Raise(); });
  }
  void SetVerboseLogging(bool) override {}
  void SetConsent(Consent) override {}
  void ShowDebugger() override {
    Log::Info("[AdMediation] Placeholders only; network: {}", EnumName(AdNetwork::behaviour));
  }

  FullScreenAds& Interstitial() override { return _interstitial; }
  FullScreenAds& Rewarded() override { return _rewarded; }
  BannerAds& Banner() override { return _banner; }

 private:
  CardAds _interstitial{AdCard::Kind::Interstitial};
  CardAds _rewarded{AdCard::Kind::Rewarded};
  StripAds _banner;
};

}  // namespace
}  // namespace Local

std::unique_ptr<AdMediation> AdMediation::MakeStandIn() { return std::make_unique<Local::LocalAdMediation>(); }

}  // namespace Sdk
