#pragma once
// The close button of popups: closes the popup on top, whichever popup
// holds the button. Clicks reach it as pointer clicks on its object.

#include "engine/scene/Behaviour.h"
#include "engine/ui/IPointerClickHandler.h"
#include "ui/core/ViewServices.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Core {

class IUISystem;

class ClosePopupButton : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    void ButtonClicked();
    void OnPointerClick(Engine::PointerEventData& eventData) override;

    static void Reflect(Engine::TypeBuilder<ClosePopupButton>& t);

private:
    ViewService<IUISystem> _ui;
};

} // namespace Vellgate::UI::Core
