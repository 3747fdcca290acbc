/*
 * Counts the time since the last burst and plays the particles when "Play" turns on or `interval`
 * has passed.
 */
#include "menu/FireworkBurst.h"

#include "engine/time.h"

void FireworkBurst::Update() {
  bool playing = animator && animator->GetBool("Play");
  sinceBurst_ += time().deltaTime;
  if (playing && particles && (!wasPlaying_ || sinceBurst_ >= interval)) {
    particles->Play();
    sinceBurst_ = 0;
  }
  wasPlaying_ = playing;
}
