/*
 * Fills the grown-ups' page from a JSON progress report and edits the stored parent settings.
 * Opening the page or picking a tab goes through ShowChild to Refresh, which builds one report and
 * hands its parts to the show functions. Setting changes follow another path: read the whole
 * settings record from the store, change one field, write it back, then redraw the settings. The
 * report may come from another child's store, while the settings always go through
 * PlayerPrefs::store(). Widgets may be unset, so the image and object references are tested before
 * use.
 */
#include "menu/ParentsCorner.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/ActivityRecord.h"
#include "core/Family.h"
#include "core/ParentSettings.h"
#include "core/ProgressReport.h"
#include "engine/audio.h"
#include "engine/data_dir.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/services.h"
#include "engine/world.h"
#include "menu/FamilyPanel.h"
#include "menu/GuideVoice.h"
#include "menu/menu_texts.h"

engine::Ref<ParentsCorner> ParentsCorner::Instance;

namespace {

constexpr engine::Color kUnlit{0.82f, 0.84f, 0.88f, 1};

// The cast comes before the division because both volumes are integers: without it anything under
// kMostVolume would divide to 0. Full volume gives a gain of 1.
float volumeGain(int volume) { return static_cast<float>(volume) / parentSettings::kMostVolume; }

}  // namespace

void applyVolumes(engine::World& world) {
  auto s = parentSettings::read(engine::PlayerPrefs::store());
  float speech = volumeGain(s.voiceVolume), effects = volumeGain(s.effectsVolume);
  // The two gains are captured by value, so the audio system keeps these numbers until
  // applyVolumes runs again; writing new settings alone changes nothing audible.
  world.audio().setGainOf([speech, effects](const engine::AudioClip& clip) {
    return GuideVoice::isSpeech(clip.path) ? speech : effects;
  });
}

nlohmann::json ParentsCorner::report() const {
  auto day = activity::localDay(world().wallClock());
  Family* family = Family::current();
  // Without a family there is a single store and no name; Refresh then leaves the name line blank.
  if (!family) return progressReport::ofChild(engine::PlayerPrefs::store(), "", day);
  // An index that validIndex rejects, such as the -1 set on opening, falls back to the chosen
  // child. showTabs repeats this choice, and the two must agree or the highlighted tab would not
  // match the page.
  int child = family->validIndex(shown_) ? shown_ : family->chosen();
  return progressReport::ofChild(family->storeOf(child), family->children()[static_cast<size_t>(child)].name, day);
}

void ParentsCorner::ShowChild(int index) {
  // The index is stored unchecked; report and showTabs test it on each read, so a bad one shows
  // the chosen child's page.
  shown_ = index;
  Refresh();
}

void ParentsCorner::showTabs() {
  Family* family = Family::current();
  // With no family the count is 0, so every tab with a frame is hidden and the children are never
  // indexed.
  int count = family ? static_cast<int>(family->children().size()) : 0;
  int shown = family && family->validIndex(shown_) ? shown_ : family ? family->chosen() : -1;
  for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
    auto& tab = tabs[static_cast<size_t>(i)];
    if (!tab.frame) continue;
    // One child needs no choice of page.
    tab.frame->gameObject().SetActive(count > 1 && i < count);
    // Tabs beyond the last child are already hidden, and they have no entry in children() to take
    // a picture from.
    if (i >= count) continue;
    tab.frame->color = i == shown ? shownFrame : otherFrame;
    if (tab.picture)
      tab.picture->sprite = world().resources().LoadSprite(pictureOf(family->children()[static_cast<size_t>(i)]));
  }
  if (familyButton) familyButton->SetActive(family != nullptr);
}

void ParentsCorner::Refresh() {
  auto r = report();
  const std::string name = r["name"];
  // Three cases: no family leaves the line blank, a family child without a name gets kNoName, and
  // otherwise the name itself shows.
  setText(childName, Family::current() ? (name.empty() ? std::string(FamilyPanel::kNoName) : name) : "");
  showTabs();
  const std::string current = r["current_letter"];
  setText(currentLetter, "Сейчас учит букву " + current);
  setText(stars, "Звёзды: " + std::to_string(r["star_balance"].get<int>()));
  setText(stickers, "Наклейки: получено " + std::to_string(r["stickers"]["earned"].get<int>()) +
                        ", наклеено " + std::to_string(r["stickers"]["placed"].get<int>()));
  showLetters(r["letters"], current);
  showDays(r["days"]);
  showHardest(r["hardest"]);
  showSettings();
}

// A letter won in every game of the path is learned, one with any star begun, the rest not opened yet; each
// game's dot is lit in its colour when it holds three stars, pale while it holds one or two.
void ParentsCorner::showLetters(const nlohmann::json& all, const std::string& current) {
  // Stops at the shorter of the cells and the report's letters, so extra cells keep their look.
  for (size_t i = 0; i < letters.size() && i < all.size(); ++i) {
    const auto& entry = all[i];
    int won = 0, begun = 0;
    for (size_t g = 0; g < kGamesOnPath; ++g) {
      // The report must hold a number for each path game under its reportName: a const json object
      // does not add a missing key, and reading one is an error.
      int n = entry["stars"][kPathOnlyGames[g]->reportName];
      // A game with three stars counts as both won and begun; one or two stars count only as
      // begun.
      won += n == 3;
      begun += n > 0;
      engine::Color dot = n == 3 ? gameColors[g] : n > 0 ? engine::Color{gameColors[g].r, gameColors[g].g, gameColors[g].b, 0.4f} : kUnlit;
      if (letters[i].games[g]) letters[i].games[g]->color = dot;
    }
    bool isCurrent = entry["letter"] == current;
    bool learned = won == static_cast<int>(kGamesOnPath);
    // The first match wins, so the current letter keeps its own colour even when it is already
    // learned. A letter with three stars in all but one game is still only started.
    engine::Color face =
        isCurrent ? currentFace : learned ? learnedFace : begun > 0 ? startedFace : closedFace;
    if (letters[i].face) letters[i].face->color = face;
  }
}

void ParentsCorner::showDays(const nlohmann::json& days) {
  // Starting from 1 keeps the division below defined when no day has any play time.
  int most = 1;
  for (const auto& d : days) most = std::max(most, d["minutes"].get<int>());
  for (size_t i = 0; i < bars.size() && i < days.size(); ++i) {
    int minutes = days[i]["minutes"];
    if (auto& bar = bars[i]) {
      // Heights are relative to the busiest day, with a floor of 6 so that a short day stays
      // visible. With tallestBar 130 and a busiest day of 40 minutes, 20 minutes gives 65, and 1
      // minute would give 3.25 but is raised to 6.
      float height = minutes > 0 ? std::max(6.0f, tallestBar * static_cast<float>(minutes) / static_cast<float>(most)) : 0;
      bar->gameObject().rect.size.y = height;
      bar->gameObject().rect.localPosition.y = -height / 2;  // the bars stand on one line
      bar->gameObject().SetActive(minutes > 0);
    }
    if (i < barMinutes.size()) setText(barMinutes[i], minutes > 0 ? std::to_string(minutes) : "");
    // Drops the first eight characters, leaving the day of the month from a YYYY-MM-DD date:
    // "2024-03-07" becomes "07". A date shorter than eight characters would make substr throw.
    if (i < barDays.size()) setText(barDays[i], days[i]["date"].get<std::string>().substr(8));
  }
}

void ParentsCorner::showHardest(const nlohmann::json& list) {
  // Walks the text lines and not the list, so lines left over from a longer list are blanked. With
  // an empty list the first line says there were no mistakes.
  for (size_t i = 0; i < hardest.size(); ++i) {
    std::string line;
    if (i < list.size()) {
      const auto& a = list[i];
      line = a["letter"].get<std::string>() + " — " +
             menuTexts::countOf(a["wrong"], "ошибка", "ошибки", "ошибок") + ", верно " +
             std::to_string(a["right"].get<int>());
    } else if (i == 0) {
      line = "Ошибок за две недели не было";
    }
    setText(hardest[i], line);
  }
}

void ParentsCorner::showSettings() {
  auto s = parentSettings::read(engine::PlayerPrefs::store());
  setText(voiceVolume, std::to_string(s.voiceVolume));
  setText(effectsVolume, std::to_string(s.effectsVolume));
  setText(fullscreen, s.startFullscreen ? "да" : "нет");
  // A stored limit of 0 stands for no limit, hence words in place of "0 мин".
  setText(dailyLimit, s.dailyLimit == 0 ? "без ограничения" : std::to_string(s.dailyLimit) + " мин");
}

void ParentsCorner::changeVolume(bool voice, int step) {
  auto& store = engine::PlayerPrefs::store();
  auto s = parentSettings::read(store);
  // The reference points into the local copy s, so changing it alters the record that is written
  // back whole.
  int& volume = voice ? s.voiceVolume : s.effectsVolume;
  volume = std::clamp(volume + step, 0, parentSettings::kMostVolume);
  parentSettings::write(store, s);
  // Must follow the write, because applyVolumes reads the volumes from the store again.
  applyVolumes(world());
  showSettings();
}

// Changes only the stored start-up choice; the window itself is not switched here.
void ParentsCorner::ToggleFullscreen() {
  auto& store = engine::PlayerPrefs::store();
  auto s = parentSettings::read(store);
  s.startFullscreen = !s.startFullscreen;
  parentSettings::write(store, s);
  showSettings();
}

void ParentsCorner::NextDailyLimit() {
  SetDailyLimit(parentSettings::nextDailyLimit(parentSettings::read(engine::PlayerPrefs::store()).dailyLimit));
}

void ParentsCorner::SetDailyLimit(int minutes) {
  auto& store = engine::PlayerPrefs::store();
  auto s = parentSettings::read(store);
  // A negative value becomes 0, which means no limit, and not the shortest limit.
  s.dailyLimit = std::clamp(minutes, 0, parentSettings::kMostDailyMinutes);
  parentSettings::write(store, s);
  showSettings();
}

void ParentsCorner::SavePicture() {
  std::string folder = engine::picturesDir(), error;
  if (folder.empty()) {
    setText(note, "Картинку некуда сохранить: не найдена папка пользователя");
    return;
  }
  // The name carries only the date, so two pictures saved on one day share the same path.
  std::string file = folder + "/bukva-" + activity::dayText(activity::localDay(world().wallClock())) + ".png";
  // The old note is cleared and the controls hidden before the picture is taken, so neither
  // appears in it. The controls come back before the result is looked at, so a failed save
  // restores them too.
  setText(note, "");
  if (controls) controls->SetActive(false);
  bool saved = world().services().savePicture(world(), file, error);
  if (controls) controls->SetActive(true);
  if (saved) {
    setText(note, "Картинка сохранена: " + file);
  } else {
    engine::logError("parents' corner: " + error);
    setText(note, "Картинку сохранить не удалось: " + file);
  }
}
