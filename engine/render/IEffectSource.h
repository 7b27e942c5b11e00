#pragma once

namespace Engine {

class DrawList;

// Something drawn into the world after the meshes (decals, particles,
// trails): the render phase asks each enabled source, by effectId(), to
// append what it shows once a frame; each camera then draws the effects of
// the layers it sees. Sources join while they are enabled and a pipeline
// runs.
class IEffectSource {
public:
    virtual ~IEffectSource() = default;
    virtual int effectId() const = 0;
    virtual void AppendEffects(DrawList& list) const = 0;
};

} // namespace Engine
