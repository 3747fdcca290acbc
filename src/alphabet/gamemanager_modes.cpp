// The six letter modes and the letter lists they load.
#include <array>

#include "alphabet/gamemanager.h"
#include "engine/object.h"
#include "engine/prefs.h"

namespace {

struct LetterMode {
  const char* match;  // found anywhere in the argument; "гласные" also lies inside "согласные"
  int listType;
  int voicing;  // 0 keeps the voicing chosen last
  int mode;
  const char* spokenName;
};

constexpr std::array<LetterMode, 6> kModes = {{
    {"звуки", 0, 1, 1, "звуки"},
    {"буквы", 1, 2, 2, "буквы"},
    {"гласные", 2, 0, 3, "гласные"},
    {"soglas", 3, 0, 4, "согласные"},
    {"zvon", 4, 0, 5, "звонкие"},
    {"glux", 5, 0, 6, "глухие"},
}};

// Mode 1 has tick 1 and mode 2 tick 0; modes 3 to 6 have ticks 2 to 5.
int tickOf(int mode) { return mode == 1 ? 1 : mode == 2 ? 0 : mode - 1; }

}  // namespace

void gamemanager::LoadJson(int TypeJson) {
  letterType_ = TypeJson;
  questions = readLetterList(world().resources(), letterListResource(TypeJson));
}

void gamemanager::showModeTick() {
  int shown = tickOf(zvukitype);
  for (size_t i = 0; i < letterModesCheckboxes.size(); ++i)
    if (auto* tick = letterModesCheckboxes[i].get()) tick->SetActive(static_cast<int>(i) == shown);
}

void gamemanager::ChangeZvuki(std::string lng_zvuki) {
  for (const LetterMode& m : kModes) {
    if (lng_zvuki.find(m.match) == std::string::npos) continue;
    LoadJson(m.listType);
    if (m.voicing) zvuki = m.voicing;
    zvukitype = m.mode;
    PlaySnd(m.spokenName);
    break;
  }
  showModeTick();
  language.hidePanel();
  bc = 1;
  bc_ugadai = -1;
  startBuild();
  engine::PlayerPrefs::store().SetInt("ZvukType", zvuki);  // saved with the next save
}
