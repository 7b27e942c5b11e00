#pragma once
// The consent screen (the screen registry's consentScreen): one
// ConsentToggle per consent (_consentToggles: targeted ads, then game
// personalisation), Play (_playButton) and Skip (_skipButton), each also
// answered by the key of its KeyShortcut.
//
// Untouched, or with every toggle off again, the screen is all-off: Play
// accepts everything (both true, selectAll), the play button shows both
// its lines ("ConsentScreenButtonSelectAndPlayLine1" above
// "ConsentScreenButtonSelectAndPlayLine2") with no top padding, and every
// header has the active colour. A toggle switched on makes it custom: Play
// hands exactly the toggles, the first line hides, the play layout's top
// padding is _allDeselectedTopPadding and the headers follow their
// toggles. Skip hands (false, false) with skipped. Showing it again sets
// the toggles back (off, all-off).
//
// When loaded the rows take their header keys and the labels their texts
// ("ConsentScreenTitle", "ConsentScreenButtonSkip", the two play lines,
// the footer's key). When shown its background (_backgroundImage) takes
// the loading background's image when one is in the scene. The age gate is the one given, else the view
// services' IAgeGate, found on first use. Fails: the explicit constructor
// throws ArgumentNullError("ageGate") for a null gate.

#include "engine/base/Subscription.h"
#include "online/ConsentEventPayload.h"
#include "shop/ConsentToggle.h"
#include "ui/core/LabelLocalization.h"
#include "ui/core/Screen.h"

#include <memory>
#include <vector>

namespace Engine {
class Button;
class CloneMap;
class Image;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Online {
class IAgeGate;
} // namespace Vellgate::Online

namespace Vellgate::UI::Core {
class BaseLayout;
class VerticalLayout;
} // namespace Vellgate::UI::Core

namespace Vellgate::Shop {

class ConsentScreen : public UI::Core::Screen {
public:
    ConsentScreen() = default;
    explicit ConsentScreen(std::shared_ptr<Online::IAgeGate> ageGate);
    // A copy (an instantiated template) takes the designer data only.
    ConsentScreen(const ConsentScreen& other);

    Engine::Image* _backgroundImage = nullptr;
    UI::Core::LabelLocalization _footerText;
    Engine::Label* _title = nullptr;
    std::vector<ToggleData> _consentToggles;
    UI::Core::BaseLayout* _togglesLayout = nullptr;
    Engine::Label* _buttonSkip = nullptr;
    Engine::Label* _buttonPlayLine1 = nullptr;
    Engine::Label* _buttonPlayLine2 = nullptr;
    UI::Core::VerticalLayout* _buttonPlayLayout = nullptr;
    int _allDeselectedTopPadding = 4;
    Engine::Button* _playButton = nullptr;
    Engine::Button* _skipButton = nullptr;

    bool isChanged() const { return _isChanged; }
    // The toggle at index (false when there is none).
    bool Value(std::size_t index) const;
    // What Play hands the age gate now.
    Online::ConsentEventPayload PlayChoice() const;
    void UpdatePlayButton(bool allDeselected);
    void OnConsentChanged();
    void OnPlayPressed();
    void OnSkipPressed();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ConsentScreen>& t);

protected:
    void Loaded() override;
    void Showing() override;

private:
    Online::IAgeGate& ageGate();
    bool AllDeselected() const;

    std::shared_ptr<Online::IAgeGate> _ageGate;
    bool _isChanged = false;
    std::vector<Engine::Subscription> _toggleChanged;
    Engine::Subscription _playClicked;
    Engine::Subscription _skipClicked;
};

} // namespace Vellgate::Shop
