/*
 * Draws the canvases, those on the screen and those in the world, by listening to the two overlay
 * events of `Graphics`. Both ways end in `PaintLayer`, which walks a canvas's objects and hands
 * each visible graphic a brush that carries the matrix, the fade, the clip and the greying
 * gathered on the way down. The debug labels are kept in one shared list, are drawn after the
 * screen's canvases, and last for the frame in which they were added.
 */
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/render/Graphics.h"
#include "engine/render/View.h"
#include "engine/text/Font.h"
#include "engine/text/Typesetter.h"
#include "engine/ui/Brush.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layers.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Ui.h"

namespace Engine {
namespace {

/// How a branch of widgets is shown.
struct Look {
  Mat4 fromWorld;
  bool isGreyed = false;
};

struct DebugLabel {
  int64_t frame;
  Vec2 corner;
  std::string text;
  Color color;
  float size;
};
std::vector<DebugLabel> debugLabels;

/// From UI units to pixels from the top left.
Mat4 ScreenMatrix() {
  // The difference of two points leaves the scale alone, whatever offset `ToScreen` adds.
  const float scale = Ui::ToScreen({1, 0}).x - Ui::ToScreen({0, 0}).x;
  // UI units start at the middle of the screen and grow upwards, so this moves the origin by half
  // the screen and flips y. The zero flattens depth.
  return glm::scale(glm::translate(Mat4(1), Vec3(Host::ScreenSize() / 2.0f, 0)), {scale, -scale, 0});
}

PixelRect ToPixels(const Area& area) {
  const Area pixels = area.Transformed(ScreenMatrix());
  const int x = RoundToInt(pixels.min.x), y = RoundToInt(pixels.min.y);
  return {x, y, RoundToInt(pixels.max.x) - x, RoundToInt(pixels.max.y) - y};
}

void ShowButtonState(const Button& button, Look& look) {
  // Or-ing keeps the grey of a locked button further up, even when this one can be pressed.
  look.isGreyed |= !button.IsInteractable() && button.DimsWhenLocked();
  const Vec2 squash = button.Squash();
  if (squash == Vec2(1)) return;
  const Vec3 center = button.Owner().ToWorld({Rect::AreaOf(&button.Owner()).Center(), 0});
  // Multiplied on the right, so this squash applies to world points before those gathered further
  // up.
  look.fromWorld *= Layers::About(center, {.scale = {squash, 1}});
}

void PaintLayer(const Canvas& layer, const Mat4& fromWorld, Batch& batch) {
  const auto paint = [&](Object& object, const Layers::Surroundings& around, Look& look) {
    if (around.alpha <= 0 || (around.clip && around.clip->IsEmpty())) return;
    // Before the components are painted, so that the button's own graphics squash and dim too.
    if (const Button* button = object.Get<Button>()) ShowButtonState(*button, look);
    for (const auto& component : object.Components()) {
      auto* graphic = dynamic_cast<Graphic*>(component.get());
      if (!graphic || !graphic->IsLive() || graphic->GetColor().a <= 0) continue;
      Brush brush{
          batch, {.isOnTop = layer.IsOnTop()}, look.fromWorld * object.WorldMatrix(), around.alpha, look.isGreyed};
      // The pixel clip is worked out with `ScreenMatrix`, which does not fit a canvas in the
      // world.
      if (around.clip && !layer.IsInWorld()) {
        if (Rect::WorldAreaOf(object).Within(*around.clip).IsEmpty()) continue;
        brush.state.clip = ToPixels(*around.clip);
      }
      graphic->Paint(brush, Rect::AreaOf(&object));
    }
  };
  Layers::Walk(layer.Owner(), Layers::Surroundings::Above(layer), Look{fromWorld}, paint);
}

void ForgetOldLabels() {
  std::erase_if(debugLabels, [](const DebugLabel& label) { return label.frame != Time::Frame(); });
}

void PaintDebugLabels(Batch& batch) {
  ForgetOldLabels();
  // The flip is undone by the negated y of the corner below, which leaves the corner in pixels
  // from the top left and the glyphs upright.
  Brush brush{batch, {}, glm::scale(Mat4(1), {1, -1, 1})};
  for (const DebugLabel& label : debugLabels) {
    const TextFormat format{.size = label.size, .minSize = label.size, .align = {0, 1}, .wraps = false};
    brush.Glyphs(Typeset(label.text, *Font::Default(), format), {label.corner.x, -label.corner.y}, {}, label.color);
  }
}

void PaintScreen(Batch& batch) {
  batch.BeginGroup(0);
  for (const Canvas* layer : Layers::OnScreen()) PaintLayer(*layer, ScreenMatrix(), batch);
  PaintDebugLabels(batch);
}

/// Nearer canvases cover further ones. Those at about the same distance get the same order, and so share their draws.
int DrawOrder(const Canvas& canvas, const View& view) {
  constexpr float BANDS_PER_DOUBLING = 6;
  constexpr int BAND_COUNT = 100;
  // At least 1, so the logarithm is never negative and a canvas behind the camera gets a valid
  // order.
  const float depth = std::max(glm::dot(canvas.Owner().Position() - view.position, view.forward), 1.0f);
  // Sort order 1 at depth 8 gives 100 - 3 * 6 = 82, and at depth 1 it gives 100. A band ends where
  // the depth has grown by about 12%.
  return canvas.SortOrder() * BAND_COUNT - FloorToInt(std::log2(depth) * BANDS_PER_DOUBLING);
}

void PaintWorld(const View& view, Batch& batch) {
  Layers::In(Canvas::Space::World).ForEach([&](const Canvas& canvas) {
    if (!Layers::IsSeen(canvas, view)) return;
    // The layout must be current before anything in the canvas is painted.
    Layout::Rebuild(canvas.Owner());
    batch.BeginGroup(DrawOrder(canvas, view));
    PaintLayer(canvas, Layers::TurnFor(canvas, view), batch);
  });
}

}  // namespace

void StartPaintingCanvases() {
  static bool isStarted = false;
  // Only the first call subscribes; a second listener would paint everything twice.
  if (std::exchange(isStarted, true)) return;
  Graphics::OnDrawWorldOverlay().Listen(PaintWorld);
  Graphics::OnDrawScreenOverlay().Listen(PaintScreen);
}

void DebugOverlay::Label(Vec2 corner, std::string_view text, Color color, float size) {
  // Clearing here too keeps the list from growing while nothing is painted.
  ForgetOldLabels();
  debugLabels.push_back({Time::Frame(), corner, std::string(text), color, size});
}

}  // namespace Engine
