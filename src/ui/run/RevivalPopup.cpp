#include "ui/run/RevivalPopup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/Button.h"
#include "ui/core/IUISystem.h"

namespace Vellgate::UI::Run {

RevivalPopup::RevivalPopup(const RevivalPopup& other)
    : Core::Popup(other), _reviveForFreeButton(other._reviveForFreeButton), _giveUpButton(other._giveUpButton) {}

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

void RevivalPopup::ShowAgain() {
    if (_open && _ui && !isOnStack()) _ui->ShowPopup(*this);
}

void RevivalPopup::Answer(const Result& result) {
    if (!_open || !_ui || _answer) return;
    _answer = result;
    // Still waiting for its screenshot, it closes as soon as it is shown.
    if (isOnStack()) _ui->CloseCurrentPopup();
}

bool RevivalPopup::isOnStack() {
    return _ui && (_ui->currentPopup() == this || _ui->IsPopupShown(internalCallbacks()));
}

void RevivalPopup::Showed() {
    Core::Popup::Showed();
    if (_open && _answer && isOnStack()) _ui->CloseCurrentPopup();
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

void RevivalPopup::Loaded() {
    Core::Popup::Loaded();
    if (_reviveForFreeButton)
        _freeClicked = _reviveForFreeButton->onClick().Subscribe([this] {
            Answer(Result{true, RevivalType::FreeRevive, false});
        });
    if (_giveUpButton) _giveUpClicked = _giveUpButton->onClick().Subscribe([this] { Answer(Result{}); });
}

void RevivalPopup::OnCloned(const Engine::CloneMap& map) {
    Core::Popup::OnCloned(map);
    _reviveForFreeButton = map.Map(_reviveForFreeButton);
    _giveUpButton = map.Map(_giveUpButton);
}

void RevivalPopup::Reflect(Engine::TypeBuilder<RevivalPopup>& t) {
    t.Name("RevivalPopup")
        .Base<Core::Popup>()
        .Field("_reviveForFreeButton", &RevivalPopup::_reviveForFreeButton)
        .Field("_giveUpButton", &RevivalPopup::_giveUpButton);
}

} // namespace Vellgate::UI::Run
