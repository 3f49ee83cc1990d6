/*
 * Plugs a software-driven game controller into SDL and sets its buttons and axes. Attach registers
 * and opens the virtual device, the setters write its state using the engine's numbering, and
 * Detach, which the destructor also calls, removes it. A non-null joystick_ means attached;
 * without it the setters do nothing. Each successful Attach holds one reference to the SDL
 * subsystems, which Detach gives back.
 */
#include "engine/input/sdl/SdlVirtualPad.h"

#include "engine/log/Log.h"

#include <SDL.h>

#include <algorithm>
#include <string>

namespace bd {

namespace {

// The input layer's pad buttons in SDL's controller button order (see the backend's mapping).
constexpr SDL_GameControllerButton kButtons[] = {SDL_CONTROLLER_BUTTON_A,
                                                 SDL_CONTROLLER_BUTTON_B,
                                                 SDL_CONTROLLER_BUTTON_X,
                                                 SDL_CONTROLLER_BUTTON_Y,
                                                 SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                                                 SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
                                                 SDL_CONTROLLER_BUTTON_BACK,
                                                 SDL_CONTROLLER_BUTTON_START,
                                                 SDL_CONTROLLER_BUTTON_LEFTSTICK,
                                                 SDL_CONTROLLER_BUTTON_RIGHTSTICK,
                                                 SDL_CONTROLLER_BUTTON_GUIDE,
                                                 SDL_CONTROLLER_BUTTON_DPAD_UP,
                                                 SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                                                 SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                                                 SDL_CONTROLLER_BUTTON_DPAD_RIGHT};

SDL_Joystick* Js(void* p) {
    return static_cast<SDL_Joystick*>(p);
}

} // namespace

SdlVirtualPad::~SdlVirtualPad() {
    Detach();
}

// Calling this while attached returns true and changes nothing. Each failure undoes the steps that
// had succeeded before it, so a later call can try again from the start.
bool SdlVirtualPad::Attach() {
    if (joystick_) return true;
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning(std::string("No virtual pad: ") + SDL_GetError());
        return false;
    }
    SDL_VirtualJoystickDesc desc{};
    // SDL reads the version to learn the layout of the struct. The fields left at zero by desc{}
    // include the callbacks, so none are installed.
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    // With SDL's own maximum as the count, the button numbers in kButtons are valid indices on
    // this device.
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Virtual pad";
    index_ = SDL_JoystickAttachVirtualEx(&desc);
    if (index_ < 0) {
        Log::Warning(std::string("No virtual pad: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER);
        return false;
    }
    joystick_ = SDL_JoystickOpen(index_);
    if (!joystick_) {
        Log::Warning(std::string("No virtual pad: ") + SDL_GetError());
        SDL_JoystickDetachVirtual(index_);
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER);
        index_ = -1;
        return false;
    }
    return true;
}

void SdlVirtualPad::Detach() {
    if (!joystick_) return;
    // The device's index may have moved while others came and went: find it by its instance.
    const SDL_JoystickID id = SDL_JoystickInstanceID(Js(joystick_));
    // The id has to be read before this close, since the handle can't be used afterwards.
    SDL_JoystickClose(Js(joystick_));
    joystick_ = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id && SDL_JoystickIsVirtual(i)) {
            // Detaching changes the device list that the loop is walking, so the search ends here.
            SDL_JoystickDetachVirtual(i);
            break;
        }
    index_ = -1;
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER);
}

void SdlVirtualPad::SetButton(int button, bool down) {
    // The table has 15 entries, so buttons 0 to 14 are accepted and others ignored. It is needed
    // because the numbers differ: 4 is the left shoulder here but back in SDL.
    if (!joystick_ || button < 0 || button >= static_cast<int>(std::size(kButtons))) return;
    SDL_JoystickSetVirtualButton(Js(joystick_), kButtons[button], down ? 1 : 0);
}

void SdlVirtualPad::SetAxis(int axis, float value) {
    // Axes need no table, as 0 to 5 name the same sticks and triggers in InputEvent and in SDL.
    if (!joystick_ || axis < 0 || axis >= SDL_CONTROLLER_AXIS_MAX) return;
    // Clamped before the scaling below, because 1.5 would become 49150, which does not fit a
    // Sint16. The values sent stay within -32767 to 32767.
    const float v = std::clamp(value, -1.0f, 1.0f);
    // SDL's stick y grows downwards.
    const float sdl = axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY ? -v : v;
    SDL_JoystickSetVirtualAxis(Js(joystick_), static_cast<SDL_GameControllerAxis>(axis),
                               static_cast<Sint16>(sdl * 32767));
}

} // namespace bd
