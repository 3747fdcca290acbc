#pragma once
#include "engine/math.h"

// The look shared by every screen: colours a child can tell apart, and the fonts. Every text stands out
// from what lies behind it by 4.5:1 (3:1 for letters of 60 units and more): a caption on a coloured face
// takes `captionOn`, a coloured letter on a light ground `letterOn`.
namespace scene::style {

inline constexpr const char* kFont = "Fonts/main";
inline constexpr const char* kTextFont = "Fonts/text";
// The owl that helps on every screen.
inline constexpr const char* kOwlPicture = "Stickers/14";
// The canvas every screen is laid out on.
inline constexpr engine::Vec2 kScreen{1920, 1080};

inline constexpr engine::Color kInk{0.18f, 0.22f, 0.38f, 1};
inline constexpr engine::Color kPaper{0.99f, 0.97f, 0.91f, 1};
inline constexpr engine::Color kShade{0, 0, 0, 0.45f};
inline constexpr engine::Color kWhite{1, 1, 1, 1};
// Faces light enough for ink captions...
inline constexpr engine::Color kSun{1.0f, 0.76f, 0.18f, 1};
inline constexpr engine::Color kOrange{1.0f, 0.55f, 0.2f, 1};
inline constexpr engine::Color kGrass{0.35f, 0.78f, 0.38f, 1};
inline constexpr engine::Color kSky{0.32f, 0.67f, 1.0f, 1};
inline constexpr engine::Color kMint{0.3f, 0.82f, 0.75f, 1};
// ...and deep enough for white ones.
inline constexpr engine::Color kBerry{0.84f, 0.21f, 0.42f, 1};
inline constexpr engine::Color kGrape{0.54f, 0.36f, 0.83f, 1};
inline constexpr engine::Color kCard{1, 1, 1, 0.92f};

// White when it stands out from the face by 4.5:1, the ink otherwise.
engine::Color captionOn(engine::Color face);
// The colour, darkened as little as it takes to stand out from a light ground (white by default) by 3:1,
// as a large letter must.
engine::Color letterOn(engine::Color colour, engine::Color ground = kWhite);

}  // namespace scene::style
