/*
 * Collects scripted events in a map keyed by frame number: Tap, Drag and Key expand into Add
 * calls, and Poll appends what the map holds for the asked frame. Polling removes nothing, so
 * asking for a frame again gives the same events.
 */
#include "engine/input/ScriptedInputSource.h"

#include "engine/base/Errors.h"

#include <cmath>

namespace Engine {

ScriptedInputSource::ScriptedInputSource(float dpi) : _dpi(dpi) {
    if (!std::isfinite(dpi) || dpi <= 0.0f) throw ArgumentOutOfRangeError("dpi");
}

void ScriptedInputSource::Add(int frame, const PointerEvent& event) { _frames[frame].pointers.push_back(event); }
void ScriptedInputSource::Add(int frame, const KeyEvent& event) { _frames[frame].keys.push_back(event); }

void ScriptedInputSource::Tap(int frame, Vector2 position, int pointerId) {
    Add(frame, PointerEvent{pointerId, PointerPhase::Down, position});
    Add(frame + 1, PointerEvent{pointerId, PointerPhase::Up, position});
}

// At a dpi of 100, two inches to the right over 4 frames make a travel of 200: the moves land 50,
// 100, 150 and 200 right of from on frames +1 to +4, and the release comes on +5.
void ScriptedInputSource::Drag(int frame, Vector2 from, Vector2 inches, int frames, int pointerId) {
    if (frames < 1) throw ArgumentOutOfRangeError("frames");
    const Vector2 travel = inches * _dpi;
    Add(frame, PointerEvent{pointerId, PointerPhase::Down, from});
    for (int i = 1; i <= frames; ++i)
        Add(frame + i, PointerEvent{pointerId, PointerPhase::Move,
                                    from + travel * (static_cast<float>(i) / static_cast<float>(frames))});
    Add(frame + frames + 1, PointerEvent{pointerId, PointerPhase::Up, from + travel});
}

void ScriptedInputSource::Key(int frame, KeyCode key, int holdFrames) {
    if (holdFrames < 1) throw ArgumentOutOfRangeError("holdFrames");
    Add(frame, KeyEvent{key, true, false});
    Add(frame + holdFrames, KeyEvent{key, false, false});
}

// Keys and pointers are separate lists, so scripted order holds within a list but not between the
// two.
void ScriptedInputSource::Poll(int frame, InputFrame& out) {
    auto found = _frames.find(frame);
    if (found == _frames.end()) return;
    out.keys.insert(out.keys.end(), found->second.keys.begin(), found->second.keys.end());
    out.pointers.insert(out.pointers.end(), found->second.pointers.begin(), found->second.pointers.end());
}

} // namespace Engine
