#pragma once
// The HUD's micro missions: made by the HUD at each showing with the
// panel, the run host (whose micro missions it follows) and the HUD's
// mission-started callback. When a mission is already running it shows
// it at once (hidden, its progress, the show animation). HookEvents adds
// its handlers to the run's mission events, UnhookEvents removes them: a
// start calls the callback, then the panel's OnMissionStarted; an update
// the panel's SetProgress; a success OnMissionCompleted; a stop
// HideAnimated(0). Without a panel or a host it does nothing.

#include "engine/base/Subscription.h"

#include <functional>
#include <memory>
#include <vector>

namespace Vellgate::UI::Run {

class IIngameRunHost;
class MicroMissionUIElement;

class MicroMissionUI {
public:
    struct MissionsPayload {
        MicroMissionUIElement* missionsUi = nullptr;
    };

    MicroMissionUI(MissionsPayload payload, std::shared_ptr<IIngameRunHost> microMissions,
                   std::function<void()> microMissionStartedCallback);

    void HookEvents();
    void UnhookEvents();

private:
    MissionsPayload _payload;
    std::shared_ptr<IIngameRunHost> _microMissions;
    std::function<void()> _microMissionStartedCallback;
    std::vector<Engine::Subscription> _hooked;
};

} // namespace Vellgate::UI::Run
