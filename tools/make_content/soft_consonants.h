#pragma once
// espeak-ng 1.51 says a consonant that ь marks soft as if it were hard, at the end of a word and
// before another consonant: "цепь" and "цеп" are the same sound file, "дождь" and "дожд" correlate
// 0.998, "соль" is "сол", and "письмо" is "писмо" (its phoneme input "t;", "s;" is hardened the same
// way). Its own phonemes for such a word are kept and a palatal glide j is put after the consonant:
// its release then glides up as a soft consonant's does. Measured on the content's voice
// (tests/content/soft_consonants_test.cpp; the highest second formant at the end of the word):
// "соль" 1926 Hz alone, 2724 Hz mended; "цепь" 2164 and 2742 Hz; "якорь" 1804 Hz as "якор", 2392 Hz
// with espeak-ng's own short i, 2736 Hz mended; espeak-ng's own soft л and н before a vowel glide to
// the same height. The other candidates: l^ measures as the hard л; n^ is another nasal, whose second
// formant stays near 650 Hz; a short i after the consonant ("цепи") is heard as a vowel of its own.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace content {

// True when ь follows a consonant that it softens (any case): not ж, ш, ч, щ or ц, whose softness
// never changes.
bool has_softened_consonant(std::string_view word);

// Given espeak-ng's phonemes for `word`, puts j after every consonant that the spelling marks soft
// with ь, unless a j follows it already or it is an л or н that the phonemes say soft (espeak-ng's
// own soft sonorants are heard as such). A short i (I^) that espeak-ng puts after such a consonant at
// the end of a word gives way to the glide. The spelling's consonants and the phonemes' consonants are
// matched in order: when they are not as many (a double letter said once, "сч" said as one), the
// phonemes are returned unchanged.
std::string soften_phonemes(std::string_view word, std::string_view phonemes);

// espeak-ng's phonemes of single words, asked once and kept in a file of the work folder.
class PhonemeCache {
 public:
  using Ask = std::function<std::string(const std::string& word)>;
  // `version` is espeak-ng's: another version's cache is dropped.
  PhonemeCache(std::filesystem::path file, std::string version, Ask ask);
  ~PhonemeCache();

  const std::string& of(const std::string& word);

 private:
  std::filesystem::path file_;
  std::string version_;
  Ask ask_;
  std::map<std::string, std::string> phonemes_;
  bool changed_ = false;
};

}  // namespace content
