#pragma once
// The game events that background audio follows, in the narrow form the
// audio code needs: the application state machine's state changes and the
// game controller's run start and end. The composition root adapts the
// state machine and the game controller to it.
//
// Events: stateChanged(old, new); runStarted(level of the run, or null);
// runEnded().

#include "app/audio/AudioAppState.h"
#include "engine/base/Event.h"

namespace Vellgate::App::Audio {

class IAudioLevel;

class IAudioGameEvents {
public:
    virtual ~IAudioGameEvents() = default;
    virtual Engine::EventView<AudioAppState, AudioAppState> stateChanged() = 0;
    virtual Engine::EventView<IAudioLevel*> runStarted() = 0;
    virtual Engine::EventView<> runEnded() = 0;
};

} // namespace Vellgate::App::Audio
