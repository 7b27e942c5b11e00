#pragma once
// The season's intro (the popup registry's seasonPassIntroPopup), shown by
// the season pass popup once per season: the release's season background
// and the text of its intro key (empty without one), set when the popup
// loads. Showing marks the running season's intro as seen in the season
// pass service, so it is not shown again in that season, also after a
// restart (the flag is the save's). The button closes it and the popup
// below regains focus.

#include "engine/base/Subscription.h"
#include "ui/core/Popup.h"

namespace Engine {
class Button;
class CloneMap;
class Image;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::LiveOps::Views {

class SeasonPassIntroPopup : public UI::Core::Popup {
public:
    SeasonPassIntroPopup() = default;
    // A copy (an instantiated template) takes the designer data only.
    SeasonPassIntroPopup(const SeasonPassIntroPopup& other)
        : UI::Core::Popup(other), _backgroundImage(other._backgroundImage), _text(other._text),
          _continueButton(other._continueButton) {}

    // Designer data.
    Engine::Image* _backgroundImage = nullptr;
    Engine::Label* _text = nullptr;
    Engine::Button* _continueButton = nullptr;

    // Bound to the button.
    void CloseAndContinueToSeasonPassPopup();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<SeasonPassIntroPopup>& t);

protected:
    void Loaded() override;
    void Showing() override;

private:
    Engine::Subscription _continueClicked;
};

} // namespace Vellgate::LiveOps::Views
