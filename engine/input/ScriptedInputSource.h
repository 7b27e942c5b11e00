#pragma once
// Input written by a test or a tool: taps, drags measured in inches and
// key presses, each starting at a given frame (the loop's frame count).
// Events of one frame come out in the order they were scripted.
//
// Tap: press at the frame, release at the next. Drag: press at the frame,
// then one move per frame for `frames` frames reaching from + the travel,
// release on the frame after the last move. Key: down at the frame, up
// holdFrames later.
//
// Fails: a dpi that is not finite and > 0 throws
// ArgumentOutOfRangeError("dpi"); frames < 1 or holdFrames < 1 throw
// ArgumentOutOfRangeError("frames"/"holdFrames").

#include "engine/input/IInputSource.h"
#include "engine/input/InputFrame.h"

#include <map>

namespace Engine {

class ScriptedInputSource : public IInputSource {
public:
    explicit ScriptedInputSource(float dpi);

    void Tap(int frame, Vector2 position, int pointerId = MousePointerId);
    void Drag(int frame, Vector2 from, Vector2 inches, int frames, int pointerId = MousePointerId);
    void Key(int frame, KeyCode key, int holdFrames = 1);
    void Add(int frame, const PointerEvent& event);
    void Add(int frame, const KeyEvent& event);

    void Poll(int frame, InputFrame& out) override;
    float dpi() const { return _dpi; }

private:
    float _dpi;
    std::map<int, InputFrame> _frames;
};

} // namespace Engine
