#pragma once
// The window's input: the window's event pump hands it SDL's key, mouse
// and finger events, which it turns into logical-screen input for the next
// Poll. Key repeats keep their repeat mark (the snapshot ignores them);
// only the left mouse button is a pointer (-1); fingers are pointers
// 0, 1, ... in the order they touched; mouse events SDL makes from touches
// are dropped so a finger is not counted twice.

#include "engine/base/Math.h"
#include "engine/input/IInputSource.h"
#include "engine/input/InputFrame.h"

#include <cstdint>
#include <functional>
#include <vector>

union SDL_Event;

namespace Engine {

class SdlInputSource : public IInputSource {
public:
    // toLogical maps window pixels (origin top left) to logical screen
    // pixels (origin bottom left).
    explicit SdlInputSource(std::function<Vector2(float x, float y)> toLogical, int windowWidth, int windowHeight);

    // Takes one SDL event; returns whether it was input.
    bool Take(const SDL_Event& event);
    void setWindowSize(int width, int height);

    void Poll(int frame, InputFrame& out) override;

private:
    int FingerPointer(std::int64_t finger, bool add);

    std::function<Vector2(float, float)> _toLogical;
    int _windowWidth;
    int _windowHeight;
    InputFrame _pending;
    std::vector<std::int64_t> _fingers;
};

} // namespace Engine
