#pragma once
// The runner has died. Entered from normal, it starts the default end-run
// sequence for the run, which leads to a revive or the end of the run;
// leaving stops a sequence still waiting. The run goes on being updated
// without progress; the Return key closes the top popup.
//
// A popup closed during death that is not one the end of a run opens (the
// revival or celebration popup, or one opened over an open revival popup:
// the shop of its not-enough-keys flow, the ad's popups) is logged at error level as "Unexpected popup
// closed in InRunStateDeath <name>" and otherwise ignored.

#include "engine/base/Subscription.h"
#include "run/InRunServices.h"
#include "run/InRunState.h"

#include <memory>

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::UI::Core {
class View;
}

namespace Vellgate::Run {

class DefaultEndRunSequence;
class IRunProvider;
class Run;

class InRunStateDeath final : public InRunState {
public:
    InRunStateDeath(Core::States::IStateMachine<InRunState>& machine, IRunProvider& runProvider,
                    InRunServices services = {});
    ~InRunStateDeath() override;
    void OnEnter(InRunState* oldState) override;
    void OnLeave(InRunState* newState) override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    Run* run() const { return _run; }
    DefaultEndRunSequence& defaultEndRunSequence() const { return *_defaultEndRunSequence; }

private:
    static const std::shared_ptr<Core::Logging::Log> _log;
    void OnPopupClosed(UI::Core::View* view);

    IRunProvider* _runProvider;
    InRunServices _services;
    Run* _run = nullptr;
    std::unique_ptr<DefaultEndRunSequence> _defaultEndRunSequence;
    Engine::Subscription _popupClosed;
};

} // namespace Vellgate::Run
