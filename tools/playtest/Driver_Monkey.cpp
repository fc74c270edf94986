/*
 * Plays at random by drawing one weighted whim after another and carrying it out through the
 * driver's public actions. A whim plays to its end before the next is drawn, and both draw from
 * the driver's own random numbers, so the same seed repeats the same choices as long as the game
 * responds alike.
 */
#include "playtest/Driver.h"

using namespace Engine;

namespace Playtest {
namespace {

/// A player with no idea and no patience.
class Monkey {
 public:
  Monkey(Driver& driver, Random& random) : _driver(driver), _random(random) {}

  void DoSomething() {
    struct Whim {
      int weight;
      void (Monkey::*act)();
    };
    // The weights add up to 100, so each one reads as a percentage.
    static constexpr Whim WHIMS[] = {
        {30, &Monkey::TapButton}, {8, &Monkey::HammerButton}, {12, &Monkey::TapAnywhere}, {22, &Monkey::Drag},
        {18, &Monkey::Idle},      {3, &Monkey::GoBack},       {2, &Monkey::Leave},        {5, &Monkey::ChangeAds},
    };
    int total = 0;
    for (const Whim& whim : WHIMS) total += whim.weight;
    int roll = _random.Range(0, total);
    for (const Whim& whim : WHIMS) {
      // A roll of 35 becomes 5 after the first whim and -3 after the second, which picks
      // `HammerButton`.
      if ((roll -= whim.weight) < 0) return (this->*whim.act)();
    }
  }

 private:
  Vec2 AnyPoint() { return _driver.Host().WindowSize() * Vec2{_random.Value(), _random.Value()}; }

  Vec2 AnyButton() {
    std::vector<Widget> buttons = VisibleWidgets();
    std::erase_if(buttons, [](const Widget& widget) { return !widget.isButton; });
    return buttons.empty() ? AnyPoint() : buttons[_random.Range(0, static_cast<int>(buttons.size()))].Center();
  }

  void TapButton() { _driver.TapAt(AnyButton()); }
  void TapAnywhere() { _driver.TapAt(AnyPoint()); }
  void Idle() { _driver.Wait(_random.Range(0.0f, 1.5f)); }
  void GoBack() { _driver.PressKey(Key::Back); }
  void ChangeAds() { _driver.SetAds(AdViewer::Mode(_random.Range(0, AdViewer::MODE_COUNT))); }

  void HammerButton() {
    // Chosen once, so the later taps hit the same spot even if the button has gone.
    const Vec2 point = AnyButton();
    for (int taps = _random.Range(2, 6); taps > 0; --taps) _driver.TapAt(point);
  }

  void Drag() {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    const int frames = _random.Range(1, 60);
    _driver.Press(from);
    // The share reaches 1 in the last frame, so the drag ends exactly at `to`.
    for (int frame = 1; frame <= frames; ++frame) _driver.Move(Lerp(from, to, static_cast<float>(frame) / frames));
    _driver.Release();
  }

  /// From a second to about a day, each order of magnitude as likely as the next.
  void Leave() { _driver.Pause(std::pow(10, _random.Range(0.0f, 5.0f))); }

  Driver& _driver;
  Random& _random;
};

}  // namespace

void Driver::Monkey(double seconds) {
  Playtest::Monkey monkey(*this, _random);
  // Counted in frames, which leaves out time in the background: 60 s at 60 a second is 3600. The
  // last whim may run past it.
  const double end = _frames + seconds / _frameSeconds;
  while (_frames < end) monkey.DoSomething();
  SetAds(AdViewer::Mode::earn);
}

}  // namespace Playtest
