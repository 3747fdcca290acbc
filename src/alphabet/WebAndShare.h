#pragma once
#include <string>

#include "engine/component.h"
#include "engine/ref.h"

// The store page, any web address, and sharing the game with the note that says what was copied. Fields
// under "scene" are set by the scene builder.
class WebAndShare {
 public:
  // `host` opens the pages and times the note; the owl's `help` gives way to the note while it stands.
  WebAndShare(engine::Component& host, const engine::Ref<engine::GameObject>& help)
      : host_(host), help_(help) {}

  // --- scene ---------------------------------------------------------------------------------------
  engine::Ref<engine::GameObject> ShareNote;  // says on screen that the share text is on the clipboard

  void rate();
  void open(const std::string& site);
  void share();

 private:
  void hideNote();

  engine::Component& host_;
  const engine::Ref<engine::GameObject>& help_;
  bool helpUnderShareNote_ = false;  // the owl's help gave way to the share note
};
