/*
 * Each late update copies the answer line into the boxes, one UTF-8 character each, and hides the
 * boxes beyond its end.
 */
#include "scene/games/answer_slots.h"

#include <string>
#include <string_view>

#include "engine/utf8.h"

namespace scene {

void AnswerSlots::LateUpdate() {
  if (!line) return;
  std::vector<std::string> shown = utf8::split(line->text);
  for (size_t k = 0; k < slots.size(); ++k) {
    if (!slots[k]) continue;
    slots[k]->gameObject().parent()->SetActive(k < shown.size());
    if (k < shown.size()) slots[k]->text = shown[k];
  }
}

}  // namespace scene
