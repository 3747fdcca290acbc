#pragma once
// Resource names (paths under the content folder, without extension) shared by the plans
// and the JSON files that point at them.
#include <string>

#include "pcm.h"

namespace content {

inline std::string word_picture(const std::string& word) { return "Words/" + word; }
inline std::string word_sound(const std::string& word) { return "Words/" + word; }
inline std::string voicing_sound(const std::string& word) { return "Voicing/" + word; }

inline std::string sticker_picture(size_t n) { return "Stickers/" + std::to_string(n); }
inline std::string sticker_place(size_t n) { return sticker_picture(n) + "_place"; }
inline std::string sticker_shadow(size_t n) { return sticker_picture(n) + "_shadow"; }
inline std::string sticker_name_sound(size_t n) { return "Stickers/" + std::to_string(n); }
inline std::string sticker_call_sound(size_t n) { return "Stickers/" + std::to_string(n) + "_sound"; }

// A clip's file name, in the content's sound encoding.
inline std::string clip(const std::string& resource) { return resource + clip_encoding().extension; }
inline std::string png(const std::string& resource) { return resource + ".png"; }
inline std::string jpg(const std::string& resource) { return resource + ".jpg"; }

}  // namespace content
