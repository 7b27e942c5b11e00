#pragma once
// Two input sources as one: each frame the first's input, then the
// second's (the window's events with a script's keys after them, so the
// game hears both and a recording keeps both). Both must outlive it.

#include "engine/input/IInputSource.h"

namespace Engine {

class MergedInputSource final : public IInputSource {
public:
    MergedInputSource(IInputSource& first, IInputSource& second) : _first(&first), _second(&second) {}
    void Poll(int frame, InputFrame& out) override {
        _first->Poll(frame, out);
        _second->Poll(frame, out);
    }

private:
    IInputSource* _first;
    IInputSource* _second;
};

} // namespace Engine
