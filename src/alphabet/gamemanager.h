#pragma once
#include <memory>
#include <string>
#include <vector>

#include "alphabet/QuestionList.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/particles.h"
#include "engine/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"

class ButMusic;

// The talking alphabet's controller, on the scene-0 object "GameManager". Fields under "scene" are
// references set by the scene builder; the code never assigns them.
class gamemanager : public engine::Component {
 public:
  static engine::Ref<gamemanager> Instance;

  // --- scene ---------------------------------------------------------------------------------------
  engine::Ref<engine::AudioSource> audio_src, music_src, music_src2;
  std::vector<engine::Ref<engine::GameObject>> letterModesCheckboxes;  // 6 tick marks
  engine::Ref<engine::GameObject> FullAlphabet, FullAlphabetGrid;
  engine::Template template_cat;
  engine::Ref<engine::GameObject> mybg, mybgFullAlphabet;
  std::vector<std::shared_ptr<engine::Sprite>> buttonSprites;
  std::vector<engine::Color> colorar;
  std::vector<std::string> fontsar;
  engine::Ref<engine::Button> _ChangeZvuki, ButKto;
  engine::Ref<engine::GameObject> Pn_Start, Pn_Start2, Pn_Help;
  engine::Ref<engine::GameObject> Pn_game;
  engine::Template sharik;
  engine::Ref<engine::ParticleSystem> confettiParticles;
  std::vector<std::shared_ptr<engine::AudioClip>> audioVins;
  engine::Ref<engine::GameObject> PnLng;

  // --- run-time state ------------------------------------------------------------------------------
  std::vector<QuestionList> questions;
  int LetterType() const { return letterType_; }
  int zvuki = 1;
  int zvukitype = 1;
  int ID2 = 0;
  engine::Ref<engine::GameObject> Last;
  engine::Ref<engine::GameObject> test;
  bool bsound = false;
  int TypePesnia = 0;
  int chey_i = 100;
  bool bfirststart = true;
  bool buildcat = false;
  bool startnew = true;
  bool brnd = true;
  float gspeed = 1;
  int fid = 0;
  int bc = 1;
  int okno = 1, i_random = 0, vr = 0;
  std::vector<int> guessQueue;
  int bc_ugadai = 0;
  bool finishzvuk = false;
  std::string lng = "en";
  int _backGroundIndex = 8;

  // --- operations ----------------------------------------------------------------------------------
  void PlaySnd(std::string sm);
  void PlaySnd2(std::string sm);
  void ChangeZvuki(std::string lng_zvuki);
  void StartPesnia();
  void StartGame();
  void StartGameFalse();
  void ChangeStart();
  void StartScreen1();
  void StartScreen2();
  void StartScreen3();
  void ReportEvent(std::string postmy);
  void OpenFullAlphabet();
  void CloseBuildTableCharacters();
  void RndColor();
  void RndFonts();
  void spaun(engine::Vec2 StartPos, std::shared_ptr<engine::Sprite> msp, std::string namik);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  friend class ButMusic;
  void LoadJson(int TypeJson);
  engine::Routine PlaySndPesnia();
  engine::Routine BuildTableCharacters();
  int letterType_ = 0;
};
