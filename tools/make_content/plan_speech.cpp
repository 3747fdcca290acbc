#include "audio_edit.h"
#include "hashing.h"
#include "phrases.h"
#include "plan.h"
#include "pronunciation.h"
#include "resource_names.h"
#include "soft_consonants.h"

namespace content {

namespace fs = std::filesystem;

namespace {

// Between a letter and its word ("бэ ... банан"), so that they do not run together.
constexpr double letter_word_pause = 0.3;

class SpeechPlan {
 public:
  SpeechPlan(const PlanContext& context, const Espeak& espeak)
      : espeak_(espeak),
        phonemes_(context.work_dir / "phonemes.json", espeak.version(),
                  [&espeak](const std::string& word) { return espeak.phonemes(word); }),
        pronunciation_(context.source.pronunciation,
                       [this](const std::string& word) { return phonemes_.of(word); }),
        scratch_(context.work_dir / "speech") {
    fs::create_directories(scratch_);
  }

  void say(const std::string& resource, const std::string& text, const Voice& voice = russian_voice()) {
    add(resource, {recipe(text, voice)});
  }

  // The texts one after another, each said on its own, with a pause between them.
  void say_apart(const std::string& resource, const std::vector<std::string>& texts) {
    std::vector<SpeechRecipe> parts;
    for (const auto& text : texts) parts.push_back(recipe(text, russian_voice()));
    add(resource, std::move(parts));
  }

  // A vowel is its stressed syllable; a consonant is said with a short neutral vowel that is
  // then cut down, since a bare consonant letter is read as its name; Ъ and Ь say their names.
  void say_letter_sound(const std::string& resource, const Letter& letter) {
    if (letter.sound_phonemes.empty()) return say(resource, letter.name);
    if (letter.vowel) return add(resource, {{russian_voice(), "[[" + letter.sound_phonemes + "]]"}});
    add(resource, {{russian_voice(), "[[" + letter.sound_phonemes + "@]]", true}});
  }

  std::vector<Job> take() { return jobs_.take(); }

 private:
  SpeechRecipe recipe(const std::string& text, const Voice& voice) {
    return {voice, &voice == &russian_voice() ? pronunciation_.apply(text) : text};
  }

  void add(const std::string& resource, std::vector<SpeechRecipe> parts) {
    std::string key;
    for (const auto& part : parts) key += part.key() + "|";
    if (parts.size() > 1) key += "pause " + std::to_string(letter_word_pause) + "|";
    key += espeak_.version();
    const fs::path scratch = scratch_ / (hash_of(key) + ".wav");
    jobs_.add(key, clip(resource),
              [&espeak = espeak_, parts = std::move(parts), scratch](const fs::path& file) {
                std::vector<Pcm> clips;
                for (const auto& part : parts) clips.push_back(espeak.speak(part, scratch));
                if (clips.size() == 1) return write_clip(file, clips.front());
                // A part's quiet ends (a nasal dying away, the voice's echo) would lengthen the pause.
                for (Pcm& clip : clips) {
                  trim_quiet_frames(clip, 40);
                  fade_edges(clip, 0.005);
                }
                write_clip(file, join_with_pauses(clips, letter_word_pause));
              });
  }

  const Espeak& espeak_;
  PhonemeCache phonemes_;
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
      plan.say_apart(voicing_sound(word.text), {letter.name, word.text});
    }
  }
}

void plan_phrases(SpeechPlan& plan, const ContentSource& source) {
  for (const SpokenPhrase& phrase : spoken_phrases(source))
    for (const auto& resource : phrase.resources)
      plan.say(resource, phrase.text, phrase.english ? english_voice() : russian_voice());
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
  plan_phrases(plan, context.source);
  plan_stickers(plan, context.source.stickers);
  return plan.take();
}

}  // namespace content
