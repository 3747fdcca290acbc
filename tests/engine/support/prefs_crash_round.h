#pragma once
#include <string>

#include "engine/prefs.h"

// What one save of the crash writer holds: the round number under keys of every type, and a key of the
// round's own that later rounds leave alone.
inline std::string roundKey(int round) { return "save" + std::to_string(round); }

inline void writeRound(engine::Prefs& prefs, int round) {
  prefs.SetInt("round", round);
  prefs.SetFloat("half", static_cast<float>(round) + 0.5f);
  prefs.SetString("text", "round " + std::to_string(round));
  prefs.SetInt("Раунд", round);
  prefs.SetInt(roundKey(round), round);
}

// Empty when the store holds exactly what rounds 1 to `round` wrote; otherwise what is wrong.
inline std::string roundMismatch(const engine::Prefs& prefs, int round) {
  if (round == 0) return prefs.Keys().empty() ? "" : "keys without a round";
  if (prefs.GetInt("Раунд") != round)
    return "the Cyrillic key holds " + std::to_string(prefs.GetInt("Раунд"));
  if (prefs.GetFloat("half") != static_cast<float>(round) + 0.5f) return "half is off";
  std::string text = prefs.GetString("text");
  if (text != "round " + std::to_string(round)) return "text is " + text;
  for (int earlier = 1; earlier <= round; ++earlier) {
    if (prefs.GetInt(roundKey(earlier), -1) != earlier) return roundKey(earlier) + " is lost";
  }
  if (prefs.HasKey(roundKey(round + 1))) return roundKey(round + 1) + " is there without its round";
  return "";
}
