#pragma once
// A visual effect placed in a scene. Least form: it counts its plays; the
// rendering issue drives particles from Play.

#include "engine/scene/Behaviour.h"

namespace Vellgate::Rendering {

class VFX : public Engine::Behaviour {
public:
    void Play() { ++_playCount; }
    int playCount() const { return _playCount; }

private:
    int _playCount = 0;
};

} // namespace Vellgate::Rendering
