#pragma once
#include <string>

// The parents counter of the onboarding: "Нам доверяют\nродители \n " and the number with its digits in
// groups of three ("1 234 567") for whole numbers from 1000 to 9999999, the number as it stands for
// values up to 999, and for any other value (above 9999999, or between the bands, such as 999.5) the
// number alone.
std::string parentsCountText(float score);

// A number in its plain text form: whole numbers without a fraction ("5000"), others in the shortest
// form that reads back the same ("999.5").
std::string plainNumber(float value);
