#pragma once
// One row of the settings list, made from a designer template: its title,
// an optional subtitle (shown only when not empty), and a switch
// (_slideButton, its knob the slider _slider: 0 off, 1 on) or a push button
// (_externalButton, captioned _buttonText, with the link icon
// _buttonLinkIcon when the row leads out of the game), over the separator
// _bottomEdge.
//
// Init shows a payload: the texts, the switch or the button, and the knob
// at the switch's state without animation; the form with a payload
// function keeps it and shows a fresh payload at every Refresh. Refresh
// deactivates a row the compact view does not allow, else sets the knob
// from the state at once. A tap (OnButtonClicked, on the switch's or the
// push button's Button) runs onButtonTapped, then, for a switch, reads the
// state again (the tap changed the setting first) and tweens the knob to
// it over KnobSeconds, ease out-expo; the tween is never stopped by a later
// tap.

#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

#include <functional>
#include <string>

namespace Engine {
class CloneMap;
class Image;
class Label;
class SceneObject;
class Slider;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {
class BaseLayout;
}

namespace Vellgate::Debug {

struct SettingsEntryPayload {
    bool allowInCompactView = false;
    bool showSlideButton = false;
    bool showExternalButton = false;
    bool showButtonLinkIcon = true;
    std::function<void()> onButtonTapped;
    std::function<bool()> getSlideButtonState = [] { return false; };
    std::string title;
    std::string subtitle;
    std::string buttonText;
};

class SettingsEntry : public Engine::Behaviour {
public:
    static constexpr float KnobSeconds = 0.3f;

    SettingsEntry() = default;
    // A copy (an instantiated template) takes the designer data only.
    SettingsEntry(const SettingsEntry& other);

    UI::Core::BaseLayout* _textEntryLayout = nullptr;
    UI::Core::BaseLayout* _buttonLayout = nullptr;
    Engine::Label* _title = nullptr;
    Engine::Label* _subtitle = nullptr;
    Engine::Label* _buttonText = nullptr;
    Engine::SceneObject* _slideButton = nullptr;
    Engine::SceneObject* _externalButton = nullptr;
    Engine::Image* _buttonLinkIcon = nullptr;
    Engine::Slider* _slider = nullptr;
    Engine::SceneObject* _bottomEdge = nullptr;

    const SettingsEntryPayload& payload() const { return _payload; }
    void Init(SettingsEntryPayload payload);
    void Init(std::function<SettingsEntryPayload()> getPayload);
    void Refresh(bool compactView);
    void ShowBottomEdge(bool active);
    void OnButtonClicked();

    std::unique_ptr<Engine::Component> Clone() const override;
    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<SettingsEntry>& t);

private:
    void Show(SettingsEntryPayload payload);
    void Subscribe();

    SettingsEntryPayload _payload;
    std::function<SettingsEntryPayload()> _getPayload;
    Engine::Subscription _slideClicked;
    Engine::Subscription _externalClicked;
};

} // namespace Vellgate::Debug
