/*
 * Collects SDL key, mouse and finger events between polls and hands them over as one frame of
 * input. Take translates each event and appends it to a pending frame; Poll moves that frame's
 * contents to the caller and empties it. Positions pass through the toLogical callback on the way
 * in, so they use the mapping in force when the event arrived. The finger slots outlast a poll,
 * because a touch can span many frames.
 */
#include "engine/window/SdlInputSource.h"

#include <SDL2/SDL.h>
#include <algorithm>

namespace Engine {

namespace {

// Letters and digits are cast straight across, which relies on KeyCode giving them the same values
// as SDL, whose keycodes here are the ASCII ones ('a' is 97). Other keys need a case of their own;
// a key without one becomes None and Take drops it.
KeyCode FromSdl(SDL_Keycode k) {
    if ((k >= SDLK_a && k <= SDLK_z) || (k >= SDLK_0 && k <= SDLK_9)) return static_cast<KeyCode>(k);
    switch (k) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyCode::Return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return KeyCode::Escape;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_F1:
        return KeyCode::F1;
    case SDLK_F2:
        return KeyCode::F2;
    case SDLK_BACKQUOTE:
        return KeyCode::BackQuote;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_LALT:
        return KeyCode::LeftAlt;
    case SDLK_RALT:
        return KeyCode::RightAlt;
    default:
        return KeyCode::None;
    }
}

} // namespace

SdlInputSource::SdlInputSource(std::function<Vector2(float, float)> toLogical, int windowWidth, int windowHeight)
    : _toLogical(std::move(toLogical)), _windowWidth(windowWidth), _windowHeight(windowHeight) {}

// Finger positions are scaled by this size, so it must follow each resize or touches land in the
// wrong place.
void SdlInputSource::setWindowSize(int width, int height) {
    _windowWidth = width;
    _windowHeight = height;
}

// The index in _fingers is the pointer id, and -1 marks a free slot. Fingers 10 and 11 get ids 0
// and 1; once 10 lifts, a new finger 12 takes id 0 while 11 keeps id 1.
int SdlInputSource::FingerPointer(std::int64_t finger, bool add) {
    auto at = std::find(_fingers.begin(), _fingers.end(), finger);
    if (at != _fingers.end()) return static_cast<int>(at - _fingers.begin());
    // A move or lift of a finger with no slot is refused with -2, as -1 already names the mouse.
    if (!add) return -2;
    // A lifted finger's slot is reused, so pointer ids stay small.
    auto free = std::find(_fingers.begin(), _fingers.end(), -1);
    if (free != _fingers.end()) {
        *free = finger;
        return static_cast<int>(free - _fingers.begin());
    }
    _fingers.push_back(finger);
    return static_cast<int>(_fingers.size()) - 1;
}

// Returns true for input events that are dropped too, such as a right click or an unmapped key.
bool SdlInputSource::Take(const SDL_Event& e) {
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const KeyCode key = FromSdl(e.key.keysym.sym);
        if (key != KeyCode::None) _pending.keys.push_back(KeyEvent{key, e.type == SDL_KEYDOWN, e.key.repeat != 0});
        return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
        _pending.pointers.push_back(
            PointerEvent{MousePointerId, e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                         _toLogical(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
        return true;
    case SDL_MOUSEMOTION:
        // Mouse motion counts while the left button is held, so hovering yields no Move.
        if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK)) return true;
        _pending.pointers.push_back(
            PointerEvent{MousePointerId, PointerPhase::Move,
                         _toLogical(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const int id = FingerPointer(static_cast<std::int64_t>(e.tfinger.fingerId), e.type == SDL_FINGERDOWN);
        if (id < 0) return true;
        // SDL gives finger positions as fractions of the window, unlike the mouse: x 0.25 in an
        // 800 wide window is 200.
        const Vector2 at =
            _toLogical(e.tfinger.x * static_cast<float>(_windowWidth), e.tfinger.y * static_cast<float>(_windowHeight));
        const PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                                   : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                            : PointerPhase::Move;
        _pending.pointers.push_back(PointerEvent{id, phase, at});
        // The slot is freed after the Up event has taken its id, so the next finger down may reuse
        // it.
        if (phase == PointerPhase::Up) _fingers[static_cast<std::size_t>(id)] = -1;
        return true;
    }
    default:
        return false;
    }
}

void SdlInputSource::Poll(int frame, InputFrame& out) {
    (void)frame;
    // Appends, so events already in the caller's frame stay ahead of these.
    out.keys.insert(out.keys.end(), _pending.keys.begin(), _pending.keys.end());
    out.pointers.insert(out.pointers.end(), _pending.pointers.begin(), _pending.pointers.end());
    _pending.Clear();
}

} // namespace Engine
