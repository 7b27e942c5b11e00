#include "engine/render/NullRenderBackend.h"

namespace Engine {

void NullRenderBackend::Render(const DrawList& list, const ShaderProperties& globals) {
    ++_frames;
    _list.Assign(list);
    _globals.Assign(globals);
}

} // namespace Engine
