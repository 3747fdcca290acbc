#pragma once
#include "engine/math.h"

// The look shared by every screen: colours a child can tell apart, and the fonts.
namespace scene::style {

inline constexpr const char* kFont = "Fonts/main";
inline constexpr const char* kTextFont = "Fonts/text";
// The owl that helps on every screen.
inline constexpr const char* kOwlPicture = "Stickers/14";

inline constexpr engine::Color kInk{0.18f, 0.22f, 0.38f, 1};
inline constexpr engine::Color kPaper{0.99f, 0.97f, 0.91f, 1};
inline constexpr engine::Color kShade{0, 0, 0, 0.45f};
inline constexpr engine::Color kWhite{1, 1, 1, 1};
inline constexpr engine::Color kSun{1.0f, 0.76f, 0.18f, 1};
inline constexpr engine::Color kOrange{1.0f, 0.55f, 0.2f, 1};
inline constexpr engine::Color kGrass{0.35f, 0.78f, 0.38f, 1};
inline constexpr engine::Color kSky{0.3f, 0.65f, 0.98f, 1};
inline constexpr engine::Color kBerry{0.93f, 0.3f, 0.5f, 1};
inline constexpr engine::Color kGrape{0.6f, 0.42f, 0.9f, 1};
inline constexpr engine::Color kMint{0.3f, 0.82f, 0.75f, 1};
inline constexpr engine::Color kCard{1, 1, 1, 0.92f};

}  // namespace scene::style
