/*
 * Converts between screen pixels and UI units, lists the widgets that can be seen, registers the
 * UI types and starts the layout. UI units have their origin in the middle of the screen, and a
 * single scale serves both axes, so shapes keep their proportions.
 */
#include "engine/ui/Ui.h"

#include "engine/host/Host.h"
#include "engine/resources/Registry.h"
#include "engine/text/Font.h"
#include "engine/ui/Brush.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Layers.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slices.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Engine::Ui {
namespace {

constexpr float FAINTEST_ALPHA = 0.02f;

float PixelsPerUnit() {
  // At least one pixel is assumed, so the scale never becomes zero and can be divided by.
  const Vec2 scales = glm::max(Host::ScreenSize(), 1.0f) / REFERENCE_SIZE;
  // The smaller scale lets the whole reference size fit. With ratios of 2 and 1.5 it is 1.5, and
  // the wider axis gets extra units.
  return std::min(scales.x, scales.y);
}

bool HasWords(const Text* text) {
  return text && text->IsLive() && text->GetColor().a > FAINTEST_ALPHA && !text->GetText().empty();
}

}  // namespace

Area ScreenArea() {
  const Vec2 half = Host::ScreenSize() / (2 * PixelsPerUnit());
  return {-half, half};
}

Vec2 FromScreen(Vec2 pixel) { return (pixel - Host::ScreenSize() / 2.0f) / PixelsPerUnit(); }
Vec2 ToScreen(Vec2 point) { return point * PixelsPerUnit() + Host::ScreenSize() / 2.0f; }

std::vector<VisibleWidget> VisibleWidgets() {
  std::vector<VisibleWidget> widgets;
  Layers::ForEachWidget([&widgets](const Layers::Widget& seen) {
    Object& object = seen.object;
    const Control* control = object.Get<Control>();
    Text* text = object.Get<Text>();
    const Area area = seen.Bounds();
    VisibleWidget widget{&object, area, control && control->IsLive()};
    // A live control is listed even without words; anything else needs text that can be seen.
    if (seen.around.alpha < FAINTEST_ALPHA || area.IsEmpty() || (!widget.isControl && !HasWords(text))) return;
    if (HasWords(text)) {
      widget.text = text->GetText();
      widget.overflows = text->Block().overflows;
      widget.hasMissingGlyphs = text->Block().hasMissingGlyphs;
    }
    widgets.push_back(std::move(widget));
  });
  return widgets;
}

void Register() {
  Engine::Register<Font, TextStyle, Slices>();
  Engine::Register<Rect, Canvas, CanvasGroup, Mask, Layout, Image, Text>();
  Engine::Register<Button, Toggle, Slider, Dropdown, InputField, ScrollView, Joystick>();
  StartPaintingCanvases();
}

void UpdateLayout() {
  for (const Canvas* layer : Layers::OnScreen()) {
    const Object* holder = layer->Owner().Parent();
    // A canvas inside another is skipped, because the outer one's rebuild goes down through all
    // active children and reaches it.
    if (!holder || !holder->GetInParents<Canvas>()) Layout::Rebuild(layer->Owner());
  }
}

}  // namespace Engine::Ui
