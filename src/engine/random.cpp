/*
 * Draws uniform integers and floats from the one shared generator; an empty or reversed range
 * returns its lower bound without advancing the generator.
 */
#include "engine/random.h"

namespace engine {

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(gen_);
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(gen_);
}

}  // namespace engine
