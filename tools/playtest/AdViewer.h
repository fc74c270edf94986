#pragma once

namespace Playtest {

/// Plays the person in front of an ad, and the network behind it.
class AdViewer {
 public:
  enum class Mode {
    earn,    // Watches each ad to its end, and closes it.
    skip,    // Closes each ad as soon as it can.
    nofill,  // The network has no ads.
    fail,    // Ads load, but fail to show.
    hold,    // Leaves an ad alone, to be looked at or closed by hand.
  };
  static constexpr int MODE_COUNT = static_cast<int>(Mode::hold) + 1;

  void SetMode(Mode mode);
  /// Before each frame: taps the ad away, when one is up and it is time to.
  void Act();

 private:
  Mode _mode = Mode::earn;
  int _framesToNextTap = 0;
};

}  // namespace Playtest
