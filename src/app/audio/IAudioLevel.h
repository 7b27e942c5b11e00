#pragma once
// What audio needs of the running run's level: the world and zone of the
// node the runner is on, and the events of entering another.
//
// Events: onWorldEnter(world), onZoneEnter(zone).

#include "engine/base/Event.h"
#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"

namespace Vellgate::App::Audio {

class IAudioLevel {
public:
    virtual ~IAudioLevel() = default;
    virtual Level::LevelWorld currentWorld() const = 0;
    virtual Level::LevelZone currentZone() const = 0;
    virtual Engine::EventView<Level::LevelWorld> onWorldEnter() = 0;
    virtual Engine::EventView<Level::LevelZone> onZoneEnter() = 0;
};

} // namespace Vellgate::App::Audio
