/*
 * Keeps the Russian layout in two fixed tables, one ordered by row and one looked up by physical
 * key. Both hold the same 33 capital letters, so a change to one calls for the same change to the
 * other.
 */
#include "games/words/russian_keyboard.h"

#include <map>

namespace russianKeyboard {

const std::vector<std::vector<std::string>>& rows() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<std::vector<std::string>> letters = {
      {"Ё", "Й", "Ц", "У", "К", "Е", "Н", "Г", "Ш", "Щ", "З", "Х", "Ъ"},
      {"Ф", "Ы", "В", "А", "П", "Р", "О", "Л", "Д", "Ж", "Э"},
      {"Я", "Ч", "С", "М", "И", "Т", "Ь", "Б", "Ю"},
  };
  return letters;
}

std::string letterAt(engine::Key key) {
  using engine::Key;
  static const std::map<Key, std::string> keys = {
      {Key::Grave, "Ё"},
      {Key::Q, "Й"},
      {Key::W, "Ц"},
      {Key::E, "У"},
      {Key::R, "К"},
      {Key::T, "Е"},
      {Key::Y, "Н"},
      {Key::U, "Г"},
      {Key::I, "Ш"},
      {Key::O, "Щ"},
      {Key::P, "З"},
      {Key::LeftBracket, "Х"},
      {Key::RightBracket, "Ъ"},
      {Key::A, "Ф"},
      {Key::S, "Ы"},
      {Key::D, "В"},
      {Key::F, "А"},
      {Key::G, "П"},
      {Key::H, "Р"},
      {Key::J, "О"},
      {Key::K, "Л"},
      {Key::L, "Д"},
      {Key::Semicolon, "Ж"},
      {Key::Apostrophe, "Э"},
      {Key::Z, "Я"},
      {Key::X, "Ч"},
      {Key::C, "С"},
      {Key::V, "М"},
      {Key::B, "И"},
      {Key::N, "Т"},
      {Key::M, "Ь"},
      {Key::Comma, "Б"},
      {Key::Period, "Ю"},
  };
  // A key outside the table gives an empty string, by which the trainer's PressKey knows to type
  // nothing.
  auto it = keys.find(key);
  return it == keys.end() ? std::string() : it->second;
}

}  // namespace russianKeyboard
