#pragma once
// The sky plate over the skyline, one per loaded city: it can be enabled or
// disabled with a fade (0 switches at once). Least form: the switch and
// the static instance; the rendering issue adds the fade and the triggers.
//
// Events: the static instanceCreated(skyplate) when an instance wakes; it
// is then the static instance until it is destroyed.

#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"

namespace Vellgate::Rendering {

class Skyplate : public Engine::Behaviour {
public:
    ~Skyplate() override;

    static Skyplate* instance();
    static Engine::EventView<Skyplate&> instanceCreated();

    bool currentlyEnabled() const { return _currentlyEnabled; }
    void Enable(float fadeDuration);
    void Disable(float fadeDuration);
    float lastFadeDuration() const { return _lastFadeDuration; }

    static void ResetTypeForTests();

protected:
    void Awake() override;

private:
    bool _currentlyEnabled = true;
    float _lastFadeDuration = 0.0f;
};

} // namespace Vellgate::Rendering
