#pragma once
// A visual effect placed in a scene. Least form: it counts its plays and
// knows whether it plays; the rendering issue drives particles from Play.

#include "engine/scene/Behaviour.h"

namespace Vellgate::Rendering {

class VFX : public Engine::Behaviour {
public:
    void Play() { Play(0.0f); }
    // duration 0 plays until Stop.
    void Play(float duration) {
        (void)duration;
        ++_playCount;
        _playing = true;
    }
    void Stop() { _playing = false; }
    bool isPlaying() const { return _playing; }
    int playCount() const { return _playCount; }

private:
    int _playCount = 0;
    bool _playing = false;
};

} // namespace Vellgate::Rendering
