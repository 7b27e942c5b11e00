/*
 * Carries mission state from the run host to the panel in two stages: the constructor draws a
 * mission that is already running, and the hooked handlers pass on later changes. The handlers
 * hold the panel as a raw pointer, and the started one also holds this, so they must be unhooked
 * before either goes away.
 */
#include "ui/run/MicroMissionUI.h"

#include "ui/run/IIngameRunHost.h"
#include "ui/run/MicroMissionUIElement.h"

namespace Vellgate::UI::Run {

MicroMissionUI::MicroMissionUI(MissionsPayload payload, std::shared_ptr<IIngameRunHost> microMissions,
                               std::function<void()> microMissionStartedCallback)
    : _payload(payload), _microMissions(std::move(microMissions)),
      _microMissionStartedCallback(std::move(microMissionStartedCallback)) {
    if (!_payload.missionsUi || !_microMissions) return;
    // The HUD shown while a mission runs (a run resumed mid-mission).
    if (std::optional<MicroMissionState> current = _microMissions->currentMicroMission()) {
        // The order matters: SetProgress may start the text animation, and ShowAnimated then stops
        // it and restores the normal size and colour.
        _payload.missionsUi->Hide();
        _payload.missionsUi->SetProgress(*current);
        _payload.missionsUi->ShowAnimated();
    }
}

void MicroMissionUI::HookEvents() {
    // Dropping the old subscriptions first makes a second call replace the handlers instead of
    // doubling them.
    UnhookEvents();
    if (!_payload.missionsUi || !_microMissions) return;
    MicroMissionUIElement* panel = _payload.missionsUi;
    MicroMissionEvents events;
    events.started = [this, panel](const MicroMissionState& mission) {
        if (_microMissionStartedCallback) _microMissionStartedCallback();
        panel->OnMissionStarted(mission);
    };
    events.updated = [panel](const MicroMissionState& mission) { panel->SetProgress(mission); };
    events.succeeded = [panel](const MicroMissionState& mission) { panel->OnMissionCompleted(mission); };
    events.stopped = [panel] { panel->HideAnimated(0.0f); };
    _hooked = _microMissions->SubscribeMicroMissions(std::move(events));
}

void MicroMissionUI::UnhookEvents() { _hooked.clear(); }

} // namespace Vellgate::UI::Run
