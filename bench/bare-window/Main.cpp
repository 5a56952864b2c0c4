// The yardstick for starting up: SDL alone, showing one plain picture in a window like the game's.

#include <SDL.h>

int main() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
    SDL_Surface* pixels = SDL_GetWindowSurface(window);
    if (!pixels) return 1;
    SDL_FillRect(pixels, nullptr, SDL_MapRGB(pixels->format, 88, 183, 240));
    SDL_UpdateWindowSurface(window);
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
    }
    SDL_Quit();
}
