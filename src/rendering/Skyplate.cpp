#include "rendering/Skyplate.h"

namespace Vellgate::Rendering {

namespace {

struct TypeState {
    Skyplate* instance = nullptr;
    Engine::Event<Skyplate&> instanceCreated;
};

TypeState& State() {
    static TypeState state;
    return state;
}

} // namespace

Skyplate::~Skyplate() {
    if (State().instance == this) State().instance = nullptr;
}

Skyplate* Skyplate::instance() { return State().instance; }

Engine::EventView<Skyplate&> Skyplate::instanceCreated() { return State().instanceCreated.view(); }

void Skyplate::Awake() {
    State().instance = this;
    State().instanceCreated.Publish(*this);
}

void Skyplate::Enable(float fadeDuration) {
    _currentlyEnabled = true;
    _lastFadeDuration = fadeDuration;
}

void Skyplate::Disable(float fadeDuration) {
    _currentlyEnabled = false;
    _lastFadeDuration = fadeDuration;
}

void Skyplate::ResetTypeForTests() { State().instance = nullptr; }

} // namespace Vellgate::Rendering
