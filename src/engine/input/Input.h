#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace Engine {

/// `Back` is a phone's back key, which on a keyboard is Escape.
enum class Key {
  // clang-format off
  Back, Enter, Backspace, Delete, Tab, Space, Left, Right, Up, Down,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  // clang-format on
};

/// The one pointer and the keys. Every answer is fixed for the length of a frame.
///
/// The pointer changes once a frame at most: a tap too quick for that goes down in one frame and up in the next.
namespace Input {

/// In pixels from the bottom left of the screen (`Host::ScreenSize`), y up. It stays where it was last seen.
Vec2 PointerPosition();
/// Pressed in this frame.
bool PointerDown();
/// From the frame of the press up to, and not including, the frame of the release.
bool PointerHeld();
/// Released in this frame.
bool PointerUp();

bool KeyDown(Key key);
bool KeyHeld(Key key);
bool KeyUp(Key key);
/// The characters typed for this frame, in UTF-8.
const std::string& TypedText();

// For the host: what the player did, to be seen from the next frame on.

void FeedPointerMove(Vec2 position);
void FeedPointerButton(Vec2 position, bool isDown);
void FeedKey(Key key, bool isDown);
void FeedText(std::string_view text);
/// Lets go of the pointer and of every key, as when the window loses the focus.
void FeedReleaseAll();
/// For the frame loop: takes in what was fed.
void BeginFrame();
/// Forgets everything, without a release being seen.
void Reset();

}  // namespace Input
}  // namespace Engine
