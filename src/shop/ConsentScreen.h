#pragma once
// The consent screen (the screen registry's consentScreen): toggles for
// targeted ads and game personalisation, in that order. Play hands the
// toggles' values to the age gate, or both true with selectAll when no
// toggle was changed (all off counts as unchanged); skip hands
// (false, false) with skipped. Showing it again sets the toggles back
// (off, unchanged).
//
// Least form of its template: the toggles are buttons (_adsToggle,
// _personalizationToggle) whose marks (_adsMark, _personalizationMark) show
// while they are on; Play (_playButton) and Skip (_skipButton), each also
// answered by the key of its KeyShortcut; Play's first line
// (_playLine1, "ConsentScreenButtonSelectAndPlayLine1") shows while every
// toggle is off. The texts are the template's keys ("ConsentScreenTitle",
// the consents' headers and texts, "ConsentScreenButtonSkip", the play
// lines, "ConsentScreenFooter").
//
// The age gate is the one given, else the view services' IAgeGate, found
// on first use. Fails: the explicit constructor throws
// ArgumentNullError("ageGate") for a null gate.

#include "engine/base/Subscription.h"
#include "ui/core/Screen.h"

#include <memory>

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
}

namespace Vellgate::Shop {

class ConsentScreen : public UI::Core::Screen {
public:
    ConsentScreen() = default;
    explicit ConsentScreen(std::shared_ptr<Online::IAgeGate> ageGate);
    // A copy (an instantiated template) takes the designer data only.
    ConsentScreen(const ConsentScreen& other);

    Engine::Button* _adsToggle = nullptr;
    Engine::Button* _personalizationToggle = nullptr;
    Engine::Image* _adsMark = nullptr;
    Engine::Image* _personalizationMark = nullptr;
    Engine::Button* _playButton = nullptr;
    Engine::Button* _skipButton = nullptr;
    Engine::Label* _playLine1 = nullptr;

    void SetTargetedAds(bool value);
    void SetGamePersonalization(bool value);
    bool targetedAds() const { return _targetedAds; }
    bool gamePersonalization() const { return _gamePersonalization; }
    void Play();
    void Skip();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ConsentScreen>& t);

protected:
    void Loaded() override;
    void Showing() override;

private:
    Online::IAgeGate& ageGate();
    void Changed();

    std::shared_ptr<Online::IAgeGate> _ageGate;
    bool _targetedAds = false;
    bool _gamePersonalization = false;
    bool _changed = false;
    Engine::Subscription _adsClicked;
    Engine::Subscription _personalizationClicked;
    Engine::Subscription _playClicked;
    Engine::Subscription _skipClicked;
};

} // namespace Vellgate::Shop
