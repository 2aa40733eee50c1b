// An SDL whose game controllers never start, as where SDL cannot reach the
// machine's input devices: what the game looks up in SDL, each doing nothing.
#include <SDL2/SDL.h>

extern "C" {

SDL_bool SDL_SetHint(const char *, const char *) { return SDL_TRUE; }
int SDL_InitSubSystem(Uint32) { return -1; }
void SDL_QuitSubSystem(Uint32) {}
const char *SDL_GetError(void) { return "no input devices here"; }
Uint64 SDL_GetTicks64(void) { return 0; }
int SDL_PollEvent(SDL_Event *) { return 0; }
Uint8 SDL_EventState(Uint32, int) { return SDL_IGNORE; }
void SDL_FlushEvents(Uint32, Uint32) {}
SDL_bool SDL_IsGameController(int) { return SDL_FALSE; }
SDL_GameController *SDL_GameControllerOpen(int) { return nullptr; }
void SDL_GameControllerClose(SDL_GameController *) {}
SDL_Joystick *SDL_GameControllerGetJoystick(SDL_GameController *) { return nullptr; }
SDL_JoystickID SDL_JoystickInstanceID(SDL_Joystick *) { return -1; }
Uint8 SDL_GameControllerGetButton(SDL_GameController *, SDL_GameControllerButton) { return 0; }
Sint16 SDL_GameControllerGetAxis(SDL_GameController *, SDL_GameControllerAxis) { return 0; }
SDL_GameControllerType SDL_GameControllerGetType(SDL_GameController *) { return SDL_CONTROLLER_TYPE_UNKNOWN; }

}
