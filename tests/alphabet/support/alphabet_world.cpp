/*
 * Prepares a temporary content folder of silent WAV files, copied pictures and letter lists, then
 * builds the alphabet layer over it in a fresh engine world. The constructor writes the content
 * and installs the in-memory preferences; build() must run before the helpers that reach the
 * world, since they use world_ unchecked. While the world steps, its event sink records events,
 * sounds and analytics names, and the query helpers filter those records. Taps and holds go
 * through the world's input and then step frames, so a test reads the state after the press was
 * handled.
 */
#include "alphabet/support/alphabet_world.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/animator.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "scene/alphabet/screen.h"

namespace fs = std::filesystem;

namespace alphabet_test {

namespace {

// Puts the lowest byte first, as RIFF demands, whatever the host's byte order: 1000 (0x3E8)
// becomes E8 03 00 00.
void put32(std::ofstream& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.put(static_cast<char>(v >> (8 * i)));
}
void put16(std::ofstream& out, uint16_t v) {
  out.put(static_cast<char>(v));
  out.put(static_cast<char>(v >> 8));
}

// Silence of the given length: 8-bit mono PCM at 1000 Hz.
void writeWav(const fs::path& file, float seconds) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  // At 1000 Hz with one byte a sample, this is also the number of data bytes: 1.5 s gives 1500.
  auto samples = static_cast<uint32_t>(seconds * 1000);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8, plus the data, so
  // 1500 samples give 1536.
  put32(out, 36 + samples);
  out.write("WAVEfmt ", 8);
  put32(out, 16);
  put16(out, 1);
  put16(out, 1);
  put32(out, 1000);
  // The byte rate equals the sample rate because a mono 8-bit frame is a single byte.
  put32(out, 1000);
  put16(out, 1);
  put16(out, 8);
  out.write("data", 4);
  put32(out, samples);
  // 8-bit PCM is unsigned, so silence is the midpoint 128; zeros would be the lowest level.
  for (uint32_t i = 0; i < samples; ++i) out.put(static_cast<char>(128));
}

void makeContent(const fs::path& root) {
  fs::path fixtures = fs::path(BUKVA_FIXTURES) / "alphabet";
  for (const auto& list : fs::directory_iterator(fixtures))
    if (list.path().extension() == ".json") fs::copy_file(list.path(), root / list.path().filename());
  writeWav(root / "Music/Б.wav", 1.5f);
  writeWav(root / "Music/Б0.wav", 1.5f);
  writeWav(root / "Music/А.wav", 0.5f);
  for (const char* name : {"А0",      "Ы",     "Ы0",    "Ь",       "К",         "В",         "Г",
                           "Д",       "З",     "Б1",    "Б2",      "DM-CGS-01", "DM-CGS-07", "PLAY",
                           "Victory", "звуки", "буквы", "гласные", "согласные", "звонкие",   "глухие"})
    writeWav(root / "Music" / (std::string(name) + ".wav"), 0.2f);
  // writeWav() creates its own folders but copy_file does not, so this one has to exist before the
  // pictures are copied.
  fs::create_directories(root / "Sprites");
  for (const char* name : {"Б1b", "Б2b", "Б1", "Б2", "А1b", "А2b", "bg1", "bg2"})
    fs::copy_file(fixtures / "picture.png", root / "Sprites" / (std::string(name) + ".png"));
}

}  // namespace

AlphabetTest::AlphabetTest() {
  // The content is on disk before a test's SetUp runs, so a fixture can still add or replace files
  // ahead of build().
  makeContent(content_.path());
  engine::PlayerPrefs::Use(&prefs_);
}

AlphabetTest::~AlphabetTest() {
  // The world goes while the store is still installed; the shared pointer to prefs_ is cleared
  // before prefs_ itself is destroyed.
  world_.reset();
  engine::PlayerPrefs::Use(nullptr);
}

void AlphabetTest::build() {
  // Destroys the old world first: assigning the new one directly would construct it while the old
  // one still lives, and both would share the static gamemanager::Instance.
  world_.reset();
  world_ = std::make_unique<engine::World>(engine::WorldOptions{content_.path().string(), 7});
  // Set before the screen is built, so events sent during the build are recorded too. The records
  // are not cleared here and run on across builds.
  world_->setEventSink([this](const nlohmann::json& e) {
    events_.push_back(e);
    if (e.value("ev", "") == "analytics") analytics_.push_back(e.value("name", ""));
    if (e.value("ev", "") != "sound") return;
    // A sound event has to carry both keys, since operator[] on a const json object requires them;
    // a null value becomes an empty string.
    sounds_.push_back({e["clip"].is_string() ? e["clip"].get<std::string>() : "",
                       e["source"].is_string() ? e["source"].get<std::string>() : "", e.value("t", 0.0),
                       e.value("how", "")});
  });
  scene::registerAlphabetOperations(world_->registry());
  engine::World::BuildScope scope(*world_);
  auto& canvas = world_->CreateObject("Canvas");
  canvas.rect.size = {1920, 1080};
  auto& layer = canvas.AddChild("AlphabetLayer");
  layer.rect.size = canvas.rect.size;
  scene::buildAlphabetScreen(layer);
}

gamemanager& AlphabetTest::gm() {
  if (!gamemanager::Instance) throw std::runtime_error("no live gamemanager");
  return *gamemanager::Instance;
}

engine::GameObject& AlphabetTest::object(const std::string& name) {
  // Looks among inactive objects as well, so a test can inspect a closed panel; tap() searches
  // active ones only.
  auto* o = world_->FindIncludingInactive(name);
  if (!o) throw std::runtime_error("no object named " + name);
  return *o;
}

bool AlphabetTest::active(const std::string& name) { return object(name).activeInHierarchy(); }

void AlphabetTest::run(float seconds, float dt) {
  // The small margin keeps rounding in the summed frame times from adding a frame: 0.5 s at 0.01
  // stays at 50 steps even if the sum ends a hair short.
  double end = world_->time().time + seconds - 1e-6;
  while (world_->time().time < end) world_->step(dt);
}

void AlphabetTest::frames(int count, float dt) {
  for (int i = 0; i < count; ++i) world_->step(dt);
}

void AlphabetTest::tap(const std::string& name) {
  auto* o = world_->Find(name);
  if (!o) throw std::runtime_error("no active object named " + name);
  // Both pointer events use this one point and come before the step, so the object cannot move
  // away between press and release.
  engine::Vec2 at = o->worldCenter();
  world_->input().pointerDown(at);
  world_->input().pointerUp(at);
  world_->step(0.01f);
}

void AlphabetTest::hold(const std::string& name, float seconds) {
  engine::Vec2 at = object(name).worldCenter();
  world_->input().pointerDown(at);
  world_->step(0.01f);
  // The press frame has already run and the release takes one more, hence the 0.01: for 1.6 s the
  // loop stops 1.59 s after the press frame and the release frame lands at 1.60 s. Unscaled time
  // keeps this independent of the game's speed.
  double releasedBefore = world_->time().unscaledTime + seconds - 0.01 - 1e-6;
  while (world_->time().unscaledTime < releasedBefore) world_->step(0.01f);
  world_->input().pointerUp(at);
  world_->step(0.01f);
}

void AlphabetTest::openScreen() {
  gm().StartGame();
  run(2.5f);
}

std::vector<Sound> AlphabetTest::soundsOn(const std::string& source) const {
  std::vector<Sound> out;
  for (const auto& s : sounds_)
    if (s.source == source) out.push_back(s);
  return out;
}

std::vector<std::string> AlphabetTest::clipsOn(const std::string& source) const {
  std::vector<std::string> out;
  for (const auto& s : soundsOn(source)) out.push_back(s.clip);
  return out;
}

std::vector<std::string> AlphabetTest::letterButtons() {
  std::vector<std::string> out;
  // Destroyed children can still be listed under the grid, so they are skipped.
  for (auto& child : object("FullAlphabetGrid").children())
    if (!child->destroyed()) out.push_back(child->name);
  return out;
}

std::string AlphabetTest::pictureOf(const std::string& button) {
  auto& sprite = object(button).child(0)->GetComponent<engine::Image>()->sprite;
  return sprite ? sprite->path : "";
}

bool AlphabetTest::sounding(const std::string& button) {
  return object(button).GetComponent<engine::Animator>()->GetBool("an");
}

std::vector<nlohmann::json> AlphabetTest::eventsOf(const std::string& kind) const {
  std::vector<nlohmann::json> out;
  for (auto& e : events_)
    if (e.value("ev", "") == kind) out.push_back(e);
  return out;
}

std::vector<std::string> letters(const std::vector<QuestionList>& list) {
  std::vector<std::string> out;
  for (const QuestionList& letter : list) out.push_back(letter.Question);
  return out;
}

bool holdsList(gamemanager& gm, int type) {
  auto held = letters(gm.questions);
  auto listed = letters(readLetterList(gm.world().resources(), letterListResource(type)));
  // With both ends given, lists of different lengths compare unequal, and a repeated letter must
  // occur equally often in both.
  return std::is_permutation(held.begin(), held.end(), listed.begin(), listed.end());
}

}  // namespace alphabet_test
