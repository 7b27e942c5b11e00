#pragma once

namespace Engine {

class DrawList;
class ShaderProperties;

// Where the render phase hands each frame's draw list: a GPU back end draws
// it, the null back end records it. Called once per frame on the main
// thread; the list and the globals are valid during the call only.
class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;
    virtual void Render(const DrawList& list, const ShaderProperties& globals) = 0;
};

} // namespace Engine
