/*
 * Holds the input twice: the fed state, which the host changes as events come in, and the frame's
 * state, which the queries read. `BeginFrame` moves one into the other, so answers stay the same
 * between two calls of it. It must run once a frame, before the game asks.
 */
#include "engine/input/Input.h"

#include <bitset>
#include <utility>
#include <vector>

namespace Engine::Input {
namespace {

using Keys = std::bitset<static_cast<size_t>(Key::F12) + 1>;

struct Pointer {
  Vec2 position{0};
  bool isHeld = false;
};

struct Keyboard {
  Keys down, held, up;
  std::string text;
};

Pointer pointer;
bool wasHeld = false;
Keyboard keyboard;

Pointer fedPointer;
std::vector<Pointer> fedChanges;  // Presses and releases that no frame has seen yet.
Keyboard fedKeyboard;

size_t Bit(Key key) { return static_cast<size_t>(key); }

}  // namespace

Vec2 PointerPosition() { return pointer.position; }
bool PointerDown() { return pointer.isHeld && !wasHeld; }
bool PointerHeld() { return pointer.isHeld; }
bool PointerUp() { return !pointer.isHeld && wasHeld; }

bool KeyDown(Key key) { return keyboard.down[Bit(key)]; }
bool KeyHeld(Key key) { return keyboard.held[Bit(key)]; }
bool KeyUp(Key key) { return keyboard.up[Bit(key)]; }
const std::string& TypedText() { return keyboard.text; }

void FeedPointerMove(Vec2 position) { fedPointer.position = position; }

void FeedPointerButton(Vec2 position, bool isDown) {
  fedPointer.position = position;
  // Queues real changes alone, with the position where they happened; a second release in a row
  // adds nothing.
  if (std::exchange(fedPointer.isHeld, isDown) != isDown) fedChanges.push_back(fedPointer);
}

void FeedKey(Key key, bool isDown) {
  // After `FeedReleaseAll` the real release may still arrive; it must not count as a second one.
  if (!isDown && !fedKeyboard.held[Bit(key)]) return;
  (isDown ? fedKeyboard.down : fedKeyboard.up).set(Bit(key));
  fedKeyboard.held[Bit(key)] = isDown;
}

void FeedText(std::string_view text) { fedKeyboard.text += text; }

void FeedReleaseAll() {
  FeedPointerButton(fedPointer.position, false);
  fedKeyboard.up |= std::exchange(fedKeyboard.held, {});
}

void BeginFrame() {
  wasHeld = pointer.isHeld;
  // Takes the oldest waiting change, one a frame. Plain moves show once the queue is empty, so a
  // press is seen where it was made.
  pointer = fedChanges.empty() ? fedPointer : fedChanges.front();
  if (!fedChanges.empty()) fedChanges.erase(fedChanges.begin());

  // The new value is built before the exchange, so it can still read `held`. Keys stay held into
  // the next frame, while presses, releases and text start empty.
  keyboard = std::exchange(fedKeyboard, {.held = fedKeyboard.held});
}

void Reset() {
  pointer = fedPointer = {};
  wasHeld = false;
  fedChanges.clear();
  keyboard = fedKeyboard = {};
}

}  // namespace Engine::Input
