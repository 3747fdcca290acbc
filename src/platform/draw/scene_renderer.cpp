#include "platform/draw/scene_renderer.h"
