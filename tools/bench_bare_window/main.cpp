// Opens a window as the game does (hidden until its first frame, SDL's software renderer drawing straight
// to it), shows one frame of two coloured bands and waits to be closed.
#include <SDL.h>

#include <initializer_list>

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
  // Bands that cross the middle row and column part of the way, where the benchmark looks for a picture.
  for (SDL_Rect band : {SDL_Rect{0, 300, 640, 120}, SDL_Rect{580, 0, 120, 360}}) {
    SDL_SetRenderDrawColor(renderer, 60, 120, 200, 255);
    SDL_RenderFillRect(renderer, &band);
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
