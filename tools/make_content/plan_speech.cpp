#include "hashing.h"
#include "plan.h"
#include "pronunciation.h"
#include "resource_names.h"
#include "utf8.h"

namespace content {

namespace fs = std::filesystem;

namespace {

class SpeechPlan {
 public:
  SpeechPlan(const PlanContext& context, const Espeak& espeak)
      : espeak_(espeak), pronunciation_(context.source.pronunciation), scratch_(context.work_dir / "speech") {
    fs::create_directories(scratch_);
  }

  void say(const std::string& resource, const std::string& text, const Voice& voice = russian_voice()) {
    add(resource, {voice, pronunciation_.apply(text)});
  }

  // A vowel is its stressed syllable; a consonant is said with a short neutral vowel that is
  // then cut down, since a bare consonant letter is read as its name; Ъ and Ь say their names.
  void say_letter_sound(const std::string& resource, const Letter& letter) {
    if (letter.sound_phonemes.empty()) return say(resource, letter.name);
    if (letter.vowel) return add(resource, {russian_voice(), "[[" + letter.sound_phonemes + "]]"});
    add(resource, {russian_voice(), "[[" + letter.sound_phonemes + "@]]", true});
  }

  std::vector<Job> take() { return jobs_.take(); }

 private:
  void add(const std::string& resource, SpeechRecipe recipe) {
    const std::string key = recipe.key() + "|" + espeak_.version();
    const fs::path scratch = scratch_ / (hash_of(key) + ".wav");
    jobs_.add(key, wav(resource),
              [&espeak = espeak_, recipe = std::move(recipe), scratch](const fs::path& file) {
                write_wav(file, espeak.speak(recipe, scratch));
              });
  }

  const Espeak& espeak_;
  Pronunciation pronunciation_;
  fs::path scratch_;
  JobList jobs_;
};

void plan_letters(SpeechPlan& plan, const ContentSource& source) {
  for (const Letter& letter : source.letters) {
    const std::string& l = letter.letter;
    plan.say_letter_sound("Music/" + l, letter);
    plan.say("Music/" + l + "0", letter.name);
    plan.say("Music/" + l + "1", letter.words[0].text);
    plan.say("Music/" + l + "2", letter.words[1].text);
    plan.say("Music/" + letter.words[0].text, letter.words[0].text);
    for (const Word& word : letter.words) {
      plan.say(word_sound(word.text), word.text);
      plan.say(voicing_sound(word.text), letter.name + ". " + word.text + ".");
    }
  }
}

void plan_prompts(SpeechPlan& plan, const Phrases& phrases) {
  plan.say("Music/gdebukva", phrases.where_is_letter);
  plan.say("Music/why_photo_ru", phrases.what_in_picture);
  plan.say("Music/why_photo_en", phrases.what_in_picture_en, english_voice());
  plan.say("Music/плохо2", phrases.try_again);
  for (const auto& mode : phrases.modes) plan.say("Music/" + to_lower_cyrillic(mode.text), mode.text);
  for (size_t i = 0; i < phrases.praise.size(); ++i)
    plan.say("Music/Praise/" + std::to_string(i + 1), phrases.praise[i]);
  for (const auto& game : phrases.games) plan.say("Music/Prompts/" + game.key, game.text);
  plan.say("Music/Prompts/new_sticker", phrases.new_sticker);
  plan.say("Music/Prompts/sticker_board", phrases.sticker_board);
}

void plan_stickers(SpeechPlan& plan, const std::vector<Sticker>& stickers) {
  for (size_t n = 0; n < stickers.size(); ++n) {
    plan.say(sticker_name_sound(n), stickers[n].name);
    plan.say(sticker_call_sound(n), stickers[n].sound_word);
  }
}

}  // namespace

std::vector<Job> plan_speech(const PlanContext& context, const Espeak& espeak) {
  SpeechPlan plan(context, espeak);
  plan_letters(plan, context.source);
  plan_prompts(plan, context.source.phrases);
  plan_stickers(plan, context.source.stickers);
  return plan.take();
}

}  // namespace content
