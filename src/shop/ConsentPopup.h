#pragma once
// The player's two consents after the first start (the popup registry's
// consentPopup, opened from the settings): one ConsentToggle per consent,
// targeted ads first, game personalisation second. Showing it sets the
// toggles to the stored answers (any further toggle off); each change
// recolours the headers. OK stores the toggles only when one differs from
// the stored answer, reports what changed to the age gate analytics
// (targeted ads changed and its value, personalisation changed and its
// value) and hands the new consent to the ad system, which applies it
// before its next load; in every case the popup closes.
//
// The age gate, its analytics and the ad system are the ones given, else
// the view services', found on first use.

#include "engine/base/Subscription.h"
#include "shop/ConsentToggle.h"
#include "ui/core/Popup.h"

#include <memory>
#include <vector>

namespace Engine {
class Button;
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Analytics {
class IAgeGateAnalytics;
}

namespace Vellgate::Online {
class IAgeGate;
}

namespace Vellgate::UI::Core {
class BaseLayout;
}

namespace Vellgate::Shop {

class IAdSystem;

class ConsentPopup : public UI::Core::Popup {
public:
    ConsentPopup() = default;
    ConsentPopup(std::shared_ptr<Online::IAgeGate> ageGate, std::shared_ptr<Analytics::IAgeGateAnalytics> analytics,
                 std::shared_ptr<IAdSystem> adSystem);
    // A copy (an instantiated template) takes the designer data only.
    ConsentPopup(const ConsentPopup& other);

    std::vector<ToggleData> _consentToggles;
    UI::Core::BaseLayout* _consentLayout = nullptr;
    Engine::Button* _okButton = nullptr;

    void OnConsentChanged();
    void OnButtonClicked();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ConsentPopup>& t);

protected:
    void Loaded() override;
    void Showing() override;

private:
    Online::IAgeGate& ageGate();

    std::shared_ptr<Online::IAgeGate> _ageGate;
    std::shared_ptr<Analytics::IAgeGateAnalytics> _analytics;
    std::shared_ptr<IAdSystem> _adSystem;
    std::vector<Engine::Subscription> _toggleChanged;
    Engine::Subscription _okClicked;
};

} // namespace Vellgate::Shop
