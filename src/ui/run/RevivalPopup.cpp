#include "ui/run/RevivalPopup.h"

#include "ui/core/IUISystem.h"

namespace Vellgate::UI::Run {

void RevivalPopup::Open(Core::IUISystem& ui, Payload payload) {
    _ui = &ui;
    _payload = std::move(payload);
    _answer.reset();
    _open = true;
    _lastReviveCost = _payload.reviveCost;
    ++_timesOpened;
    ui.ShowPopup(*this);
    if (!script.empty()) {
        Result next = script.front();
        script.pop_front();
        Answer(next);
    }
}

void RevivalPopup::Answer(const Result& result) {
    if (!_open || !_ui) return;
    _answer = result;
    _ui->CloseCurrentPopup();
}

void RevivalPopup::OnClosedAsPopup() {
    if (!_open) return;
    _open = false;
    const Result result = _answer.value_or(Result{});
    _answer.reset();
    // The handler may open the popup again (a later death).
    auto onHid = std::move(_payload.onHid);
    _payload = {};
    if (onHid) onHid(result);
}

} // namespace Vellgate::UI::Run
