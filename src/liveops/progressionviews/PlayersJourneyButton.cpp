/*
 * Opens the journey popup from a menu button by looking it up in the popup registry at each tap.
 */
#include "liveops/progressionviews/PlayersJourneyButton.h"

#include "engine/reflect/TypeBuilder.h"
#include "liveops/progressionviews/PlayersJourneyPopup.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"
#include "ui/core/View.h"

namespace Vellgate::LiveOps::ProgressionViews {

void PlayersJourneyButton::OnClicked() {
    // The cast gives null both when nothing is bound and when the bound popup has another type.
    auto* popup =
        dynamic_cast<PlayersJourneyPopup*>(UI::Core::View::system().popups().TryGetBound("playersJourneyPopup"));
    if (popup) popup->Show(PlayersJourneyPopup::Payload{});
}

void PlayersJourneyButton::Reflect(Engine::TypeBuilder<PlayersJourneyButton>& t) {
    t.Name("PlayersJourneyButton").Base<UI::Menu::MainMenuButtonBase>();
}

} // namespace Vellgate::LiveOps::ProgressionViews
