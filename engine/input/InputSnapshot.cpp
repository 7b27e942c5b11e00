#include "engine/input/InputSnapshot.h"

#include <algorithm>

namespace Engine {

namespace {

KeyCode AliasOf(KeyCode key) {
    switch (key) {
    case KeyCode::W:
        return KeyCode::UpArrow;
    case KeyCode::A:
        return KeyCode::LeftArrow;
    case KeyCode::S:
        return KeyCode::DownArrow;
    case KeyCode::D:
        return KeyCode::RightArrow;
    default:
        return KeyCode::None;
    }
}

KeyCode SecondOf(KeyCode arrow) {
    switch (arrow) {
    case KeyCode::UpArrow:
        return KeyCode::W;
    case KeyCode::LeftArrow:
        return KeyCode::A;
    case KeyCode::DownArrow:
        return KeyCode::S;
    case KeyCode::RightArrow:
        return KeyCode::D;
    default:
        return KeyCode::None;
    }
}

std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }

} // namespace

const PointerState* InputSnapshot::Pointer(int pointerId) const {
    for (const PointerState& p : _pointers)
        if (p.pointerId == pointerId) return &p;
    return nullptr;
}

PointerState* InputSnapshot::Find(int pointerId) {
    for (PointerState& p : _pointers)
        if (p.pointerId == pointerId) return &p;
    return nullptr;
}

void InputSnapshot::SetKey(KeyCode key, bool physicalDown) {
    const int i = static_cast<int>(key);
    if (i <= 0 || i >= KeyCodeCount) return;
    _physical[Index(key)] = physicalDown;
    // A key and its arrow alias are one logical key: held while either is.
    // An arrow and its letter are one logical arrow, held while either is;
    // the letter itself is only ever its own key.
    auto logical = [&](KeyCode k) {
        const KeyCode letter = SecondOf(k);
        return _physical[Index(k)] || (letter != KeyCode::None && _physical[Index(letter)]);
    };
    auto update = [&](KeyCode k) {
        const bool now = logical(k);
        const bool before = _held[Index(k)];
        if (now && !before) _down[Index(k)] = true;
        if (!now && before) _up[Index(k)] = true;
        _held[Index(k)] = now;
    };
    update(key);
    if (AliasOf(key) != KeyCode::None) update(AliasOf(key));
}

void InputSnapshot::Advance(const InputFrame& frame) {
    _down.fill(false);
    _up.fill(false);
    for (const KeyEvent& k : frame.keys) {
        if (k.repeat) continue;
        const int i = static_cast<int>(k.key);
        if (i <= 0 || i >= KeyCodeCount) continue;
        if (k.down == _physical[Index(k.key)]) continue;
        SetKey(k.key, k.down);
    }

    // Pointers released last frame are gone; the rest start the frame clean.
    _pointers.erase(std::remove_if(_pointers.begin(), _pointers.end(), [](const PointerState& p) { return !p.down; }),
                    _pointers.end());
    for (PointerState& p : _pointers)
        p.pressedThisFrame = p.releasedThisFrame = false;
    _events.clear();
    for (const PointerEvent& e : frame.pointers) {
        PointerState* p = Find(e.pointerId);
        if (e.phase == PointerPhase::Down) {
            if (p && p->down) continue; // a second press without a release
            if (!p) {
                _pointers.push_back(PointerState{e.pointerId, e.position, e.position, false, false, false});
                p = &_pointers.back();
            }
            p->position = p->pressPosition = e.position;
            p->pressedThisFrame = true;
            p->down = true;
        } else {
            if (!p || !p->down) continue; // a move or release of a pointer never pressed
            p->position = e.position;
            if (e.phase == PointerPhase::Up) {
                p->down = false;
                p->releasedThisFrame = true;
            }
        }
        _events.push_back(e);
    }
}

void InputSnapshot::Reset() { *this = InputSnapshot(); }

} // namespace Engine
