// Opens a window as the game does (hidden until its first frame, SDL's software renderer drawing straight
// to it), shows one frame of coloured bands and waits to be closed.
#include <SDL.h>

int main() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (!renderer) return 1;
  SDL_ShowWindow(window);
  SDL_SetRenderDrawColor(renderer, 180, 220, 250, 255);
  SDL_RenderClear(renderer);
  for (int band = 0; band < 4; ++band) {
    SDL_Rect rect{80 + band * 290, 460, 260, 120};
    SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(60 * band), 120, 200, 255);
    SDL_RenderFillRect(renderer, &rect);
  }
  SDL_RenderPresent(renderer);
  SDL_Event event;
  while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
