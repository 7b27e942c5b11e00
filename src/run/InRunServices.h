#pragma once
// The services the in-run states use, gathered by the run state from the
// service locator. Any part may be null while its subsystem binds nothing;
// what it would do is skipped.

#include "engine/reflect/Provider.h"

#include <memory>

namespace Vellgate::Core::States {
template <class T>
class IStateMachine;
}

namespace Vellgate::Run::Camera {
class IGameCameras;
}

namespace Vellgate::LiveOps::Progression {
class IPlayersJourneyService;
}

namespace Vellgate::Localization {
class IStrings;
}

namespace Vellgate::Persistence::Save {
class ISaveGame;
}

namespace Vellgate::UI::Core {
class IUISystem;
}

namespace Vellgate::UI::Run {
class RevivalPopup;
}

namespace Vellgate::Run::Camera {
class CameraState;
}

namespace Vellgate::Run::Level {
class GameData;
class IGameTime;
} // namespace Vellgate::Run::Level

namespace Vellgate::Run {

class IGameController;

struct InRunServices {
    std::shared_ptr<UI::Core::IUISystem> ui;
    std::shared_ptr<Localization::IStrings> strings;
    std::shared_ptr<Camera::IGameCameras> cameraMachineBehaviour;
    std::shared_ptr<Core::States::IStateMachine<Camera::CameraState>> cameraMachine;
    Engine::Provider<IGameController> gameController;
    std::shared_ptr<Level::GameData> gameData;
    std::shared_ptr<Persistence::Save::ISaveGame> saveGame;
    std::shared_ptr<LiveOps::Progression::IPlayersJourneyService> playersJourney;
    // Asked when a revive is offered (the UI makes its views late in loading).
    Engine::Provider<UI::Run::RevivalPopup> revivalPopup;
    std::shared_ptr<Level::IGameTime> gameTime;
};

} // namespace Vellgate::Run
