#pragma once
// One consent row of the consent screen and the consent popup: an on/off
// widget (_toggle), the consent's header (_consentHeader) and a details
// button (_detailsButton) that opens the consent's long text in the
// consentDetailsPopup. The header's colour follows the widget: the active
// colour (with its alpha) while on, the inactive one while off, reached
// over ColorSeconds of real time from the colour it has. Init subscribes
// the row to its widget, before the view that owns it does, so the view's
// own recolouring comes last.
//
// ToggleData is the row as the views list it: the toggle, its header and
// text keys and an id nobody reads. Nothing here throws.

#include "engine/base/Color.h"
#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"
#include "localization/StringIDKey.h"
#include "ui/core/ColorAsset.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Button;
class CloneMap;
class Image;
class Label;
class Toggle;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Localization {
class IStrings;
}

namespace Vellgate::UI::Core {
class BaseLayout;
class IUISystem;
} // namespace Vellgate::UI::Core

namespace Vellgate::Shop {

class ConsentToggle : public Engine::Behaviour {
public:
    static constexpr float ColorSeconds = 0.1f;

    ConsentToggle() = default;
    // A copy (an instantiated template) takes the designer data only.
    ConsentToggle(const ConsentToggle& other);

    Engine::Toggle* _toggle = nullptr;
    Engine::Label* _consentHeader = nullptr;
    UI::Core::BaseLayout* _textLayout = nullptr;
    UI::Core::ColorAsset _activeTextColor;
    float _activeTextColorAlpha = 1.0f;
    UI::Core::ColorAsset _inactiveTextColor;
    float _inactiveTextColorAlpha = 1.0f;
    Engine::Image* _lockIcon = nullptr;
    Engine::Button* _detailsButton = nullptr;

    Engine::Toggle* toggle() const { return _toggle; }
    // The widget's state (false without one).
    bool value() const;
    const Localization::StringIDKey& headerIDKey() const { return _headerIDKey; }
    const Localization::StringIDKey& textIDKey() const { return _textIDKey; }

    void Init(Localization::IStrings& strings, UI::Core::IUISystem& uiSystem, Localization::StringIDKey header,
              Localization::StringIDKey text);
    // The header towards the active colour (true) or the inactive one.
    void OnToggleChanged(bool newValue);
    void UpdateColors();
    void OverrideColors(bool overrideValue);
    void SetTextColor(Engine::Color color);
    void OnDetailsClicked();

    Engine::Color activeColor() const;
    Engine::Color inactiveColor() const;
    // The colour the header is on its way to (or has).
    Engine::Color headerTargetColor() const { return _to; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ConsentToggle>& t);

protected:
    void Update() override;

private:
    Localization::StringIDKey _headerIDKey;
    Localization::StringIDKey _textIDKey;
    UI::Core::IUISystem* _uiSystem = nullptr;
    Engine::Subscription _detailsClicked;
    Engine::Subscription _toggleChanged;
    Engine::Color _from;
    Engine::Color _to;
    float _elapsed = ColorSeconds;
};

struct ToggleData {
    ConsentToggle* toggle = nullptr;
    Localization::StringIDKey headerKey;
    Localization::StringIDKey textKey;
    std::string id;

    // Each row's Init with its keys; onChanged hears every row's widget
    // (after the row itself).
    static std::vector<Engine::Subscription> InitAll(std::vector<ToggleData>& rows, Localization::IStrings& strings,
                                                     UI::Core::IUISystem& uiSystem, std::function<void()> onChanged);
    // The widget of the row at index (false when there is none).
    static bool ValueOf(const std::vector<ToggleData>& rows, std::size_t index);

    static void Reflect(Engine::TypeBuilder<ToggleData>& t);
};

} // namespace Vellgate::Shop
