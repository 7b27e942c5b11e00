#include "liveops/views/dailies/DailiesButton.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "liveops/views/dailies/DailiesPopup.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"
#include "ui/core/ViewServices.h"

namespace Vellgate::LiveOps::Views::Dailies {

void DailiesButton::Awake() {
    if (!_button) _button = sceneObject()->GetComponent<Engine::Button>();
    if (_button) _clicked = _button->onClick().Subscribe([this] { OnClicked(); });
}

void DailiesButton::OnClicked() {
    if (!UI::Core::ViewServices::installed()) return;
    auto ui = UI::Core::ViewServices::Get<UI::Core::IUISystem>();
    if (!ui) return;
    auto* popup = dynamic_cast<DailiesPopup*>(ui->popups().TryGetBound(DailiesPopup::PopupProperty));
    if (popup) popup->Show({popup->lastActive()});
}

void DailiesButton::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _button = map.Map(_button);
}

void DailiesButton::Reflect(Engine::TypeBuilder<DailiesButton>& t) {
    t.Name("DailiesButton").Base<Engine::Behaviour>().Field("_button", &DailiesButton::_button);
}

} // namespace Vellgate::LiveOps::Views::Dailies
