#pragma once
// The running run's level as background audio sees it: the world and zone
// of the node the runner is on (Main and Zone1 before generation places
// one) and the level's own world- and zone-entered events.

#include "app/audio/IAudioLevel.h"

namespace Vellgate::Run::Level {
class ILevel;
}

namespace Vellgate::App::Audio {

class RunAudioLevel final : public IAudioLevel {
public:
    explicit RunAudioLevel(Run::Level::ILevel& level) : _level(level) {}

    Level::LevelWorld currentWorld() const override;
    Level::LevelZone currentZone() const override;
    Engine::EventView<Level::LevelWorld> onWorldEnter() override;
    Engine::EventView<Level::LevelZone> onZoneEnter() override;

private:
    Run::Level::ILevel& _level;
};

} // namespace Vellgate::App::Audio
