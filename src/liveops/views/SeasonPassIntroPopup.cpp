/*
 * Shows the season's background and intro text, and reports the intro as seen as soon as it is
 * being shown. Loaded fills the widgets and binds the button once, while Showing sets the flag on
 * each show.
 */
#include "liveops/views/SeasonPassIntroPopup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/art/UpdateSpecificData.h"
#include "level/art/UpdateSpecificSeasonData.h"
#include "liveops/progression/ISeasonPassService.h"
#include "liveops/views/SeasonPassViewServices.h"
#include "ui/core/IUISystem.h"
#include "ui/core/LocalizedText.h"

namespace Vellgate::LiveOps::Views {

void SeasonPassIntroPopup::Loaded() {
    UI::Core::Popup::Loaded();
    const Level::Art::UpdateSpecificData* release = SeasonPassViewServices::ReleaseData();
    const Level::Art::UpdateSpecificSeasonData* season = release ? release->seasonData() : nullptr;
    // Without release data, a season or an image name, the sprite set by the designer stays.
    if (_backgroundImage && season && !season->seasonBackgroundImage().empty())
        _backgroundImage->setSprite(season->seasonBackgroundImage());
    // The text is written even when there is no key, so the designer's placeholder text is never
    // left on screen.
    if (_text) {
        const auto key = season ? season->seasonIntroTextKey() : std::nullopt;
        _text->setText(key ? UI::Core::LocalizedText::Of(strings(), *key) : std::string());
    }
    if (_continueButton)
        _continueClicked = _continueButton->onClick().Subscribe([this] { CloseAndContinueToSeasonPassPopup(); });
}

void SeasonPassIntroPopup::Showing() {
    UI::Core::Popup::Showing();
    // The flag is set before the button is tapped, so closing the popup by another route still
    // counts as seen.
    if (auto* service = SeasonPassViewServices::SeasonPass()) service->SetCurrentSeasonIntroSeen(true);
}

// Closes whichever popup is current, so this relies on the intro being the current one when its
// button is tapped.
void SeasonPassIntroPopup::CloseAndContinueToSeasonPassPopup() { system().CloseCurrentPopup(); }

void SeasonPassIntroPopup::OnCloned(const Engine::CloneMap& map) {
    UI::Core::Popup::OnCloned(map);
    _backgroundImage = map.Map(_backgroundImage);
    _text = map.Map(_text);
    _continueButton = map.Map(_continueButton);
}

void SeasonPassIntroPopup::Reflect(Engine::TypeBuilder<SeasonPassIntroPopup>& t) {
    using P = SeasonPassIntroPopup;
    t.Name("SeasonPassIntroPopup")
        .Base<UI::Core::Popup>()
        .Field("_backgroundImage", &P::_backgroundImage)
        .Field("_text", &P::_text)
        .Field("_continueButton", &P::_continueButton);
}

} // namespace Vellgate::LiveOps::Views
