#pragma once
// The headless back end: draws nothing, keeps a copy of the last frame's
// draw list and shader globals (storage reused, so recording allocates
// nothing in steady state) and counts frames.

#include "engine/render/DrawList.h"
#include "engine/render/IRenderBackend.h"
#include "engine/render/ShaderProperties.h"

namespace Engine {

class NullRenderBackend : public IRenderBackend {
public:
    void Render(const DrawList& list, const ShaderProperties& globals) override;

    int framesRendered() const { return _frames; }
    const DrawList& lastList() const { return _list; }
    const ShaderProperties& lastGlobals() const { return _globals; }

private:
    int _frames = 0;
    DrawList _list;
    ShaderProperties _globals;
};

} // namespace Engine
