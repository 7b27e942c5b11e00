#pragma once
// A visual effect placed in a scene. Least form: it counts its plays and
// knows whether it plays; kinds hook their own start and stop (OnPlay,
// OnStop) and say whether they still show (isEffectActive). The rendering
// issue drives particles from Play.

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
        OnPlay();
    }
    void Stop() {
        _playing = false;
        OnStop();
    }
    bool isPlaying() const { return _playing && isEffectActive(); }
    int playCount() const { return _playCount; }

protected:
    virtual bool isEffectActive() const { return true; }
    virtual void OnPlay() {}
    virtual void OnStop() {}

private:
    int _playCount = 0;
    bool _playing = false;
};

} // namespace Vellgate::Rendering
