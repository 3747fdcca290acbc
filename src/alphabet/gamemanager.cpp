#include "alphabet/gamemanager.h"

#include "alphabet/PuzirDvig.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/prefs.h"
#include "engine/resources.h"
#include "engine/services.h"
#include "engine/ui/image.h"

engine::Ref<gamemanager> gamemanager::Instance;

namespace {

void playOn(engine::AudioSource* source, const std::string& sound) {
  if (!source) return;
  source->clip = source->world().resources().LoadClip("Music/" + sound);
  source->Play();
}

// "ZvukType" holds 1 (letter sounds) or 2 (letter names); anything else is a damaged store.
int storedVoicing() {
  int voicing = engine::PlayerPrefs::store().GetInt("ZvukType", 1);
  if (voicing == 1 || voicing == 2) return voicing;
  engine::logError("stored ZvukType " + std::to_string(voicing) +
                   " is not 1 or 2; the letters sound as sounds");
  return 1;
}

}  // namespace

void gamemanager::setActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

void gamemanager::Awake() {
  world().setTimeScale(1);
  // A duplicate leaves before startUp, so it neither reloads the letters nor takes over Instance.
  if (Instance && Instance.get() != this) {
    world().Destroy(gameObject());
    return;
  }
  Instance = this;
  startUp();
}

// Runs as soon as the controller exists, so that whatever opens the alphabet before the first frame
// finds the letter list loaded.
void gamemanager::startUp() {
  startnew = true;
  world().services().keepScreenOn(true);
  LoadJson(0);
  zvukitype = zvuki = storedVoicing();
  showModeTick();
  chey_i = 4;
  bfirststart = false;
  setActive(Pn_Help.get(), true);
  bsound = false;
}

void gamemanager::PlaySnd(std::string sm) { playOn(music_src.get(), sm); }

void gamemanager::PlaySnd2(std::string sm) { playOn(music_src2.get(), sm); }

void gamemanager::RefusedTap() { PlaySnd2("DM-CGS-01"); }

void gamemanager::StartGame() {
  setActive(Pn_Start.get(), true);
  startBuild();
}

void gamemanager::StartGameFalse() { StartGame(); }

// A language other than Russian is greeted with a cheer.
void gamemanager::ChangeLng(std::string lng_button) {
  if (!InterfaceLanguage::isRussian(lng_button)) PlaySnd("Victory");
  language.choose(lng_button);
}

void gamemanager::NewChangeLng() {
  language.next();
  startBuild();
}

void gamemanager::ChangeStart() {
  setActive(Pn_Start2.get(), true);
  PlaySnd("Victory");
}

// The sleep timer goes on counting: it is the parent's setting, not the screen's. The parents' buttons
// are covered again, so that a child coming back finds them locked.
void gamemanager::CloseAlphabet() {
  stopPlayback();
  finishBuild();
  if (audio_src) audio_src->Stop();
  destroyBubbles();
  cancelLockHold();
  setActive(Pn_Block.get(), true);
  setActive(FullAlphabet.get(), false);
  setActive(Pn_Start.get(), false);
}

void gamemanager::destroyBubbles() {
  for (auto* bubble : world().FindGameObjectsWithTag("Finish")) world().Destroy(*bubble);
}

void gamemanager::firstRunMarker(const char* key, const char* event) {
  auto& store = engine::PlayerPrefs::store();
  // A missing key reads as 0, so the event is reported on the first call and skipped once 1 is
  // stored.
  if (store.GetInt(key, 0) != 0) return;
  store.SetInt(key, 1);
  ReportEvent(event);
  store.Save();
}

void gamemanager::StartScreen1() { firstRunMarker("FirstStartScene2", "Start_DevochkaFirst"); }
void gamemanager::StartScreen2() { firstRunMarker("FirstStartScene3", "Start_Obychenie"); }
void gamemanager::StartScreen3() { firstRunMarker("FirstStartScene4", "Start_FinishObychenie"); }

void gamemanager::ReportEvent(std::string postmy) { engine::reportAnalytics(world(), postmy); }

void gamemanager::spaun(engine::Vec2 StartPos, std::shared_ptr<engine::Sprite> msp, std::string namik) {
  if (!sharik || !Pn_game) return;
  auto& bubble = world().Instantiate(sharik, *Pn_game);
  bubble.rect.rotation = gameObject().rect.rotation;
  if (auto* image = bubble.GetComponent<engine::Image>()) image->sprite = std::move(msp);
  if (auto* puzir = bubble.GetComponent<PuzirDvig>()) puzir->sname = std::move(namik);
  // 0.3 matches the scale PuzirDvig starts from, so growth begins without a jump.
  bubble.rect.localScale = {0.3f, 0.3f, 0};
  // StartPos is relative to Pn_game, whose local origin is the point PuzirDvig glides towards.
  bubble.rect.localPosition = {StartPos.x, StartPos.y, 0};
  bubble.tag = "Finish";
}
