#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "alphabet/InterfaceLanguage.h"
#include "alphabet/LetterGrid.h"
#include "alphabet/SleepTimer.h"
#include "alphabet/WebAndShare.h"
#include "core/QuestionList.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/particles.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/world.h"

// The talking alphabet's controller, on the scene-0 object "GameManager". Fields under "scene" are
// references set by the scene builder; the code never assigns them.
//
// Who may stop what: the grid build is the only writer of the letter buttons and at most one runs;
// whatever changes the list, the order or the page starts a fresh build, which cuts the running one off
// and rebuilds from scratch. Nothing else stops a build: guess-the-sound, sequence play and the end of
// the sleep timer stop the letter playback, the sequence and the guessing games (`stopPlayback`) and let
// the build finish; leaving the screen finishes it at once. Whoever needs the grid (the sequence, the
// guessing games) waits until it is complete, not for one particular build. The sleep timer is stopped
// only by its own end and by `TimerOFF`.
class gamemanager : public LetterGrid {
 public:
  static engine::Ref<gamemanager> Instance;

  // --- scene ---------------------------------------------------------------------------------------
  engine::Ref<engine::AudioSource> audio_src;   // letter sounds
  engine::Ref<engine::AudioSource> music_src;   // prompts, mode names, interface sounds
  engine::Ref<engine::AudioSource> music_src2;  // button clicks, the grid's pop
  // Tick marks: 0 letter names, 1 letter sounds, 2 vowels, 3 consonants, 4 voiced, 5 voiceless.
  std::vector<engine::Ref<engine::GameObject>> letterModesCheckboxes;
  engine::Ref<engine::GameObject> FullAlphabet, FullAlphabetGrid;
  engine::Template template_cat;
  engine::Ref<engine::GameObject> mybg, mybgFullAlphabet;
  std::vector<std::shared_ptr<engine::Sprite>> buttonSprites;  // 8 and 9: the alternating backgrounds
  // 0 letters in sound mode and a tapped frame, 2 letters in letter-name mode, 3 a right guess, 4 vowels.
  std::vector<engine::Color> colorar;
  std::vector<std::string> fontsar;
  // The letter mode buttons and one more button, not interactive while the grid is built.
  std::vector<engine::Ref<engine::Button>> _ChangeZvuki;
  engine::Ref<engine::Button> ButKto;
  engine::Ref<engine::GameObject> Pn_Start, Pn_Start2, Pn_Help;
  engine::Ref<engine::GameObject> Pn_game;  // parent of the bubbles, beside the grid
  engine::Template sharik;                  // the bubble
  // Sequence play, speed, loop and the song panel. `soundman` shows buttonSprites 6 while a sequence
  // runs and 7 otherwise; the sequence taps the buttons of `level_roditel`.
  engine::Ref<engine::GameObject> soundman, Bt1, Bt2, Bt4, Text_TImer1, NamePesnia;
  engine::Ref<engine::GameObject> Pn_Pesni, Img_Pesni, Text_Pesni, level_roditel;
  engine::Ref<engine::ParticleSystem> confettiParticles;
  std::vector<std::shared_ptr<engine::AudioClip>> audioVins;  // praise after a right guess
  // Lock and exit: `Pn_Block` covers the extra buttons while the screen is locked, `BlockText` says how
  // to unlock it while the lock is held.
  engine::Ref<engine::GameObject> Pn_Exit, Pn_Games, Pn_Block, BlockText;
  // Controls whose look shows whether they do anything at the moment.
  std::vector<engine::Ref<engine::Button>> PageButtons;
  engine::Ref<engine::Button> GuessSoundButton;
  engine::Ref<engine::Image> LockRing;           // fills while the lock is held
  engine::Ref<engine::GameObject> ResetConfirm;  // asks before all progress is erased
  // Erases the stored progress; the scene binds it to the menu.
  engine::ClickEvent ProgressReset;

  // --- the parts it owns ---------------------------------------------------------------------------
  SleepTimer timer{*this, audio_src, colorar, [this] { stopPlayback(); }};
  InterfaceLanguage language{NamePesnia};
  WebAndShare web{*this, Pn_Help};

  // --- run-time state ------------------------------------------------------------------------------
  std::vector<QuestionList> questions;
  int zvuki = 1;      // 1 letter sounds, 2 letter names
  int zvukitype = 1;  // letter mode 1..6: sounds, names, vowels, consonants, voiced, voiceless
  int ID2 = 0;        // the selected letter
  engine::Ref<engine::GameObject> Last;  // its button
  engine::Ref<engine::GameObject> test;  // the button built last
  bool bsound = false;
  int TypePesnia = 0;
  int chey_i = 100;  // below 100: a guess is pending
  bool bfirststart = true;
  bool buildcat = false;  // a grid build is running
  bool startnew = true;
  bool brnd = true;
  float gspeed = 1;  // the speed chosen for the letters: 0.6, 1 or 1.5
  int fid = 0;
  int bc = 1;
  int bc_ugadai = 0;
  int okno = 1, i_random = 0, vr = 0;  // sequence position: page, id of the next letter, slot
  std::vector<int> guessQueue;         // letters still to be found; the first is the one asked for
  bool finishzvuk = false;             // the closing celebration of guess-the-sound is running
  bool ButDownBlock3 = false;          // the lock is held
  float timeNow = 0;                   // real time at which it went down
  std::optional<std::string> mydata;   // the song text loaded last
  int _backGroundIndex = 8;

  // How long the lock is held, in real time, to cover or uncover the extra buttons.
  static constexpr float kLockHoldSeconds = 1.5f;

  // Which game set the pending guess.
  enum class Guess { None, Sound, Picture };
  Guess pendingGuess() const { return chey_i <= 99 ? guessKind_ : Guess::None; }
  // Sequence play is on: its letters keep coming until a pause, a letter tap or a stop.
  bool sequencePlaying() const;

  // --- operations ----------------------------------------------------------------------------------
  void PlaySnd(std::string sm);
  void PlaySnd2(std::string sm);
  // The soft click of a control that cannot do anything at the moment: it looks inactive and still
  // answers the tap.
  void RefusedTap();
  // A letter tapped while the grid pours in clicks and speaks as soon as the grid is complete (the
  // latest such tap; a new build drops it with its button).
  void playWhenBuilt(engine::GameObject& button, int typepesnia) override;
  // The tapped letter speaks and shows its next picture; a second tap on a picture sends it out as a
  // bubble, unless a guess waits for an answer.
  void letterTapped(ButMusic& button, int typepesnia) override;
  void ChangeZvuki(std::string lng_zvuki);
  void StartPesnia();
  void StartGame();
  void StartGameFalse();
  void ChangeStart();
  // Back to the menu: the letter stops talking and the alphabet screen closes.
  void CloseAlphabet();
  void StartScreen1();
  void StartScreen2();
  void StartScreen3();
  void ReportEvent(std::string postmy);
  void OpenFullAlphabet();
  void CloseBuildTableCharacters();
  void RndColor();
  void RndFonts();
  // The store page, any web address, sharing the game, quitting.
  void ExitRate() { web.rate(); }
  void onOpenWeb(std::string site) { web.open(site); }
  void OnShareClicked() { web.share(); }
  void Exit();
  // Sequence play, pages, shuffle, loop and speed.
  void Stop();
  void SndRandom();
  void LeftPesni();
  void RightPesni();
  void Random();
  void Stopik();
  void SndLoop();
  void SndBad();
  void SndNormal();
  void SndFast();
  void ShowPesnia();
  void ClosePesnia();
  void ClickPlivi();
  // The guessing games.
  void Start_UgadaiZvuk();
  void Start_UgadaiKartinku();
  void spaun(engine::Vec2 StartPos, std::shared_ptr<engine::Sprite> msp, std::string namik);
  // The sleep timer.
  void ShowTimer() { timer.show(); }
  void TimerOn() { timer.start(); }
  void TimerOFF() { timer.off(); }
  // Language.
  void ShowLng() { language.showPanel(); }
  void ChangeLng(std::string lng_button);
  void NewChangeLng();
  // The parental lock, the Back key, the exit panel and the reset of all progress.
  void ButDown();
  void ButUp();
  void OnBackKey();
  void ShowExit();
  void CloseExit();
  void ConfirmReset();
  void DellPlayerPreff();

  void Awake() override;
  void Update() override;
  void LateUpdate() override;

 private:
  // Letters on one page of the grid.
  static constexpr int kPageSize = 12;
  static void setActive(engine::GameObject* object, bool active);

  void startUp();
  void LoadJson(int TypeJson);
  void showModeTick();
  void startBuild();
  void finishBuild();
  void beginBuild();
  void endBuild();
  engine::WaitUntil gridComplete();
  int buttonCount() const;
  void setBuildControlsInteractable(bool interactable);
  void setLettersInteractable(bool interactable);
  void showBackground();
  void destroyLetterButtons();
  void playWaitingLetter();
  void destroyBubbles();
  void buildLetterButton(int id);
  void sendBubble(ButMusic& button, const std::string& letter);
  void firstRunMarker(const char* key, const char* event);
  void stopPlayback();
  void stopLetterPlayback();
  void refreshControls();

  engine::Routine PlaySndPesnia();
  engine::Routine BuildTableCharacters();
  // Where the guessing games judge the tapped letter, and where sequence play goes on to the next letter.
  void judgeGuess();
  void stopJudging();
  engine::Routine sequenceStep();
  engine::Routine PlaySndPesnia2();
  engine::Routine Start_UgadaiZvukIE();
  engine::Routine Start_UgadaiKartinkuIE();
  engine::Routine rightGuess(bool round);
  engine::Routine wrongGuess(int target, Guess kind);
  void applyPosition();
  void playSequenceLetter();
  void changePage(int step);
  void setSpeed(float speed);
  void showSpeed();
  void setLooping(bool on);
  void buildGuessQueue();
  int drawPictureTarget();
  std::string pictureOf(int id) const;
  void showPictureBubble(int target);
  void colourFrame(size_t colour);
  void showLockHint();
  void cancelLockHold();
  float lockHeldSeconds() const;

  int letterType_ = 0;
  int buildIndex_ = 0;  // the next id the running build makes a button for
  engine::Ref<engine::GameObject> waitingLetter_;
  int waitingType_ = 0;
  Guess guessKind_ = Guess::None;
};
