/*
 * Puts up the placeholder ads as copies of templates: a card that covers the game, and a strip
 * that does not. Opening a card spawns the copy, fills in its captions and makes it the host's
 * cover, after which covered frames run its countdown. Closing it queues the callback and destroys
 * the card, and destruction gives the cover back.
 */
#include "sdk/local/AdPlaceholders.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/AdCaptions.h"
#include "sdk/local/AdNetwork.h"
#include "sdk/local/Later.h"

using namespace Engine;

namespace Sdk::Local {
namespace {

void Caption(Text& text, std::string_view key, int number = 0) {
  if (localizeAdCaption) localizeAdCaption(text, key, number);
}

/// A copy of a template that, like a real ad, is no part of the scene beneath it.
template <class T>
T* Spawn(std::string_view path) {
  const T* original = Resources::Template<T>(path);
  if (!original) {
    Log::Error("[AdPlaceholders.Spawn] There is no template {}", path);
    return nullptr;
  }
  T& copy = Instantiate(*original);
  copy.Owner().KeepAcrossScenes();
  return &copy;
}

}  // namespace

void AdCard::Describe(Fields<AdCard>& field) {
  ENGINE_FIELDS(field, BTN_Close, TMP_Title, TMP_Message, TMP_Countdown, TMP_Earned, TMP_TapToClose, GO_Reward,
                IMG_Progress);
}

bool AdCard::Open(Kind kind, ClosedCallback onClosed) {
  // Checked before spawning, so a refusal leaves no copy behind. On false the callback is dropped
  // without being called, and the caller has to report the failure.
  if (Host::CurrentCover() || AdNetwork::behaviour == AdNetwork::Behaviour::FailToShow) return false;
  AdCard* card = Spawn<AdCard>("Prefabs/UI/Ads/AdCard");
  if (card) card->Begin(kind, std::move(onClosed));
  return card != nullptr;
}

AdCard* AdCard::Current() { return dynamic_cast<AdCard*>(Host::CurrentCover()); }

void AdCard::Begin(Kind kind, ClosedCallback onClosed) {
  _isRewarded = kind == Kind::Rewarded;
  _secondsLeft = _isRewarded ? REWARD_SECONDS : 0;
  _onClosed = std::move(onClosed);

  Caption(*TMP_Title, "AD_PLACEHOLDER_TITLE");
  Caption(*TMP_Message, "AD_PLACEHOLDER_MESSAGE");
  Caption(*TMP_Earned, "AD_REWARD_EARNED");
  Caption(*TMP_TapToClose, "AD_TAP_TO_CLOSE");
  GO_Reward->SetActive(_isRewarded);
  ShowProgress();
  Host::SetCover(this);
}

void AdCard::OnCoveredFrame(float realSeconds) {
  // Back closes the card even during the countdown, without the reward. Return at once, since
  // Close destroys this card.
  if (Input::KeyDown(Key::Back)) return Close();
  if (!IsCountingDown()) return;
  _secondsLeft -= realSeconds;
  ShowProgress();
}

void AdCard::ShowProgress() {
  // With 1.5 of 3 seconds left the fill is 0.5. A card without a reward starts at 0 seconds, so
  // its bar is full and its tap hint shows from the start.
  IMG_Progress->SetFillAmount(1 - _secondsLeft / REWARD_SECONDS);
  TMP_Countdown->Owner().SetActive(IsCountingDown());
  TMP_Earned->Owner().SetActive(!IsCountingDown());
  TMP_TapToClose->Owner().SetActive(!IsCountingDown());
  // Rounded up, so 2.1 seconds reads as 3 and the count doesn't show 0 while the reward is still
  // pending.
  if (IsCountingDown()) Caption(*TMP_Countdown, "AD_REWARD_IN", CeilToInt(_secondsLeft));
}

void AdCard::OnButtonEvent(Button& button) {
  if (&button == BTN_Close || !IsCountingDown()) Close();
}

void AdCard::Close() {
  // The callback and the result are taken out before the card is destroyed, so the delivery on a
  // later frame doesn't touch the card.
  Later([onClosed = std::move(_onClosed), isEarned = _isRewarded && !IsCountingDown()] { onClosed(isEarned); });
  Owner().DestroyNow();
}

void AdCard::OnDestroy() {
  if (Current() == this) Host::SetCover(nullptr);
}

void AdStrip::Describe(Fields<AdStrip>& field) { ENGINE_FIELDS(field, TMP_Title); }

AdStrip* AdStrip::Open(BannerAds::Position position) {
  return Spawn<AdStrip>(position == BannerAds::Position::TopCenter ? "Prefabs/UI/Ads/AdStripTop"
                                                                   : "Prefabs/UI/Ads/AdStrip");
}

void AdStrip::OnCreate() { Caption(*TMP_Title, "AD_PLACEHOLDER_TITLE"); }

}  // namespace Sdk::Local
