#include "liveops/progressionviews/PlayersJourneyButton.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/Button.h"
#include "liveops/progressionviews/PlayersJourneyPopup.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"
#include "ui/core/View.h"

namespace Vellgate::LiveOps::ProgressionViews {

void PlayersJourneyButton::Awake() {
    if (_button) _clicked = _button->onClick().Subscribe([this] { OnClicked(); });
}

void PlayersJourneyButton::OnClicked() {
    auto* popup =
        dynamic_cast<PlayersJourneyPopup*>(UI::Core::View::system().popups().TryGetBound("playersJourneyPopup"));
    if (popup) popup->Show(PlayersJourneyPopup::Payload{});
}

void PlayersJourneyButton::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _button = map.Map(_button);
}

void PlayersJourneyButton::Reflect(Engine::TypeBuilder<PlayersJourneyButton>& t) {
    t.Name("PlayersJourneyButton").Base<Engine::Behaviour>().Field("_button", &PlayersJourneyButton::_button);
}

} // namespace Vellgate::LiveOps::ProgressionViews
