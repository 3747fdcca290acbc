#pragma once

namespace engine {

// A key by its place on the keyboard, named after what the US layout prints on it, whatever layout the
// player has switched on: the key right of Tab is Q under Latin and Й under Russian letters.
enum class Key {
  Unknown,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Grave,
  Minus,
  Equals,
  LeftBracket,
  RightBracket,
  Backslash,
  Semicolon,
  Apostrophe,
  Comma,
  Period,
  Slash,
  Space,
  Backspace,
  Enter,
};

// A component that wants the keys pressed while it is the topmost active one of its kind (the last in
// drawing order), as the Back key goes to the topmost Back handler.
struct IKeyDownHandler {
  virtual void OnKeyDown(Key key) = 0;
  virtual ~IKeyDownHandler() = default;
};

}  // namespace engine
