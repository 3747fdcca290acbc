#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/resources.h"

class gamemanager;

// A floating picture bubble: it grows while it glides towards the centre of its parent and pops when
// tapped, saying the word of its picture.
class PuzirDvig : public engine::Component {
 public:
  std::string sname;                                 // the bubble says "Music/" + sname
  std::vector<std::shared_ptr<engine::Sprite>> spr;  // only its length is used
  engine::RectTransform* rt = nullptr;
  bool playsnd = false;  // already sounded: a tap only pops
  bool Death = false;    // popping; further taps do nothing
  float max_size = 1.8f;
  engine::Ref<gamemanager> gm;
  float xscale = 0.3f, yscale = 0.3f;

  void death();

  void Start() override;
  void Update() override;
};
