#include "scene/answer_slots.h"

#include <string>
#include <string_view>

namespace scene {

namespace {
// The characters of a UTF-8 text, each as its own text.
std::vector<std::string> characters(std::string_view text) {
  std::vector<std::string> out;
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 || out.empty())
      out.emplace_back(1, c);
    else
      out.back() += c;
  return out;
}
}  // namespace

void AnswerSlots::LateUpdate() {
  if (!line) return;
  std::vector<std::string> shown = characters(line->text);
  for (size_t k = 0; k < slots.size(); ++k) {
    if (!slots[k]) continue;
    slots[k]->gameObject().parent()->SetActive(k < shown.size());
    if (k < shown.size()) slots[k]->text = shown[k];
  }
}

}  // namespace scene
