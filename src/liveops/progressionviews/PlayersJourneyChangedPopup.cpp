/*
 * Shows a notice with localized texts and leads the player on to the journey popup. Loaded
 * connects the button, Showing fills the labels, and a click closes the notice before the journey
 * popup is shown with a payload that replays the road.
 */
#include "liveops/progressionviews/PlayersJourneyChangedPopup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "liveops/progressionviews/PlayersJourneyPopup.h"
#include "ui/core/IUISystem.h"
#include "ui/core/LocalizedText.h"
#include "ui/core/PopupResources.h"

namespace Vellgate::LiveOps::ProgressionViews {

// The click subscription is left out, so a copy makes its own in Loaded, bound to its own this.
PlayersJourneyChangedPopup::PlayersJourneyChangedPopup(const PlayersJourneyChangedPopup& other)
    : UI::Core::PopupOf<PlayersJourneyChangedPopupPayload>(other), _titleLabel(other._titleLabel),
      _descriptionLabel(other._descriptionLabel), _subTitleLabel(other._subTitleLabel),
      _subDescriptionLabel(other._subDescriptionLabel), _buttonLabel(other._buttonLabel),
      _showProgressButton(other._showProgressButton) {}

void PlayersJourneyChangedPopup::Loaded() {
    UI::Core::PopupOf<PlayersJourneyChangedPopupPayload>::Loaded();
    if (_showProgressButton) _clicked = _showProgressButton->onClick().Subscribe([this] { ShowProgressClicked(); });
}

// The texts are looked up on each showing rather than once at load; a label that is not assigned
// is skipped.
void PlayersJourneyChangedPopup::Showing() {
    UI::Core::PopupOf<PlayersJourneyChangedPopupPayload>::Showing();
    const auto set = [](Engine::Label* label, const char* key) {
        if (label) label->setText(UI::Core::LocalizedText::Of(strings(), key));
    };
    set(_titleLabel, "PlayersJourneyChangedHeader");
    set(_descriptionLabel, "PlayersJourneyChangedDescription");
    set(_subTitleLabel, "PlayersJourneyChangedSubTitle");
    set(_subDescriptionLabel, "PlayersJourneyChangedSubDescription");
    set(_buttonLabel, "PlayersJourneyChangedButton");
}

void PlayersJourneyChangedPopup::ShowProgressClicked() {
    // The close acts on whichever popup is current, so it comes before Show; afterwards the
    // journey popup could be the one that is closed.
    system().CloseCurrentPopup();
    if (auto* journey = dynamic_cast<PlayersJourneyPopup*>(system().popups().TryGetBound("playersJourneyPopup")))
        journey->Show(PlayersJourneyPopup::Payload{nullptr, true});
}

void PlayersJourneyChangedPopup::OnCloned(const Engine::CloneMap& map) {
    UI::Core::PopupOf<PlayersJourneyChangedPopupPayload>::OnCloned(map);
    _titleLabel = map.Map(_titleLabel);
    _descriptionLabel = map.Map(_descriptionLabel);
    _subTitleLabel = map.Map(_subTitleLabel);
    _subDescriptionLabel = map.Map(_subDescriptionLabel);
    _buttonLabel = map.Map(_buttonLabel);
    _showProgressButton = map.Map(_showProgressButton);
}

void PlayersJourneyChangedPopup::Reflect(Engine::TypeBuilder<PlayersJourneyChangedPopup>& t) {
    using C = PlayersJourneyChangedPopup;
    t.Name("PlayersJourneyChangedPopup")
        .Base<UI::Core::Popup>()
        .Field("_titleLabel", &C::_titleLabel)
        .Field("_descriptionLabel", &C::_descriptionLabel)
        .Field("_subTitleLabel", &C::_subTitleLabel)
        .Field("_subDescriptionLabel", &C::_subDescriptionLabel)
        .Field("_buttonLabel", &C::_buttonLabel)
        .Field("_showProgressButton", &C::_showProgressButton);
}

} // namespace Vellgate::LiveOps::ProgressionViews
