/*
 * Turns text into audio clips by running the espeak-ng program. The finder checks that the program
 * exists and stores its version; synthesis then goes through a temporary WAV file, and the
 * speaking step shortens and trims the samples it gets back.
 */
#include "speech.h"

#include "audio_edit.h"
#include "content_error.h"
#include "process.h"

namespace content {

const Voice& russian_voice() {
  static const Voice voice{"ru+f4", 130, 60};
  return voice;
}

const Voice& english_voice() {
  static const Voice voice{"en-us+f4", 130, 60};
  return voice;
}

std::string SpeechRecipe::key() const {
  // The English voice with input "cat" gives "speech|en-us+f4|130|60|cat"; the consonant flag adds
  // its own field because it changes the resulting audio.
  return "speech|" + voice.name + "|" + std::to_string(voice.words_per_minute) + "|" +
         std::to_string(voice.pitch) + "|" + (consonant ? "consonant|" : "") + input;
}

Espeak Espeak::find() {
  if (!program_exists("espeak-ng"))
    throw ContentError(
        "espeak-ng: program not found on PATH (install the Debian package espeak-ng: scripts/deps.sh)");
  std::string version = run_program_checked({"espeak-ng", "--version"});
  while (!version.empty() && (version.back() == '\n' || version.back() == ' ')) version.pop_back();
  return Espeak(version);
}

std::string Espeak::phonemes(const std::string& text) const {
  // -q suppresses sound, so only the phoneme text printed by -x is returned.
  std::string out = run_program_checked({"espeak-ng", "-v", "ru", "-q", "-x", text});
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  while (!out.empty() && (out.front() == '\n' || out.front() == ' ')) out.erase(0, 1);
  return out;
}

Pcm Espeak::synthesise(const SpeechRecipe& recipe, const std::filesystem::path& scratch_wav) const {
  // Calls running at the same time need different scratch paths, since each writes, reads and
  // deletes its file.
  run_program_checked({"espeak-ng", "-v", recipe.voice.name, "-s",
                       std::to_string(recipe.voice.words_per_minute), "-p",
                       std::to_string(recipe.voice.pitch), "-w", scratch_wav.string(), recipe.input});
  Pcm pcm = read_wav(scratch_wav);
  std::filesystem::remove(scratch_wav);
  return pcm;
}

Pcm Espeak::speak(const SpeechRecipe& recipe, const std::filesystem::path& scratch_wav) const {
  Pcm pcm = synthesise(recipe, scratch_wav);
  if (recipe.consonant) cut_after_vowel_onset(pcm, 0.09, 0.06, 0.5);
  trim_silence(pcm, 45, 0.01);
  // Checked after trimming, so a clip trimmed down to nothing is an error too.
  if (pcm.samples.empty()) throw ContentError("espeak-ng said nothing for \"" + recipe.input + "\"");
  return pcm;
}

}  // namespace content
