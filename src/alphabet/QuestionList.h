#pragma once
#include <string>

// One letter of the talking alphabet's current list.
struct QuestionList {
  std::string Question;    // the letter; also the stem of its sound and picture names
  std::string Image_Name;  // picture name for the song panel and the guess-the-picture bubble
  std::string Text_Name;   // text resource of the song panel; the loader leaves it empty
  bool Down = false;       // the selected letter: tapped last and not tapped again since
  int Views = 0;           // taps on its button before the latest one
  bool scrit = false;      // hidden in the grid
};
