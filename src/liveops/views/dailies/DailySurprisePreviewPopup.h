#pragma once
// The popup that shows the next daily surprise (the popup registry's
// "dailySurprisePreviewPopup", no payload): its banner and texts, a
// countdown to the moment it is due and the series with the next day
// bouncing. Showing it while a surprise is already due claims it
// (the service pays it) and, a frame later, skips this popup's own show
// transition and opens the presentation popup with the claimed surprise.
// The countdown reaching the due time closes every popup (the main page
// may then claim it). Each showing subscribes its two countdown handlers
// once; hiding drops them.
//
// The service comes from InitializeType; without it nothing is claimed and
// no surprise is shown.

#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "ui/core/Popup.h"

namespace Engine {
class CloneMap;
class Image;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::UI::Core {
class BaseLayout;
class Countdown;
} // namespace Vellgate::UI::Core
namespace Vellgate::LiveOps::Progression {
class IDailySurpriseService;
struct DailySurpriseReward;
} // namespace Vellgate::LiveOps::Progression

namespace Vellgate::LiveOps::Views::Dailies {

class DailySurprisesDisplay;

class DailySurprisePreviewPopup : public UI::Core::Popup {
public:
    static constexpr const char* PopupProperty = "dailySurprisePreviewPopup";
    static constexpr const char* LogTag = "DailySurprisePreviewPopup";

    DailySurprisePreviewPopup() = default;
    DailySurprisePreviewPopup(const DailySurprisePreviewPopup& other)
        : UI::Core::Popup(other), _banner(other._banner), _popupTitle(other._popupTitle),
          _surpriseTitle(other._surpriseTitle), _timerLabel(other._timerLabel), _countdownTimer(other._countdownTimer),
          _timerLayout(other._timerLayout), _unlockContainerLayout(other._unlockContainerLayout),
          _surprisesDisplay(other._surprisesDisplay) {}

    // Designer data.
    Engine::Image* _banner = nullptr;
    Engine::Label* _popupTitle = nullptr;
    Engine::Label* _surpriseTitle = nullptr;
    Engine::Label* _timerLabel = nullptr;
    UI::Core::Countdown* _countdownTimer = nullptr;
    UI::Core::BaseLayout* _timerLayout = nullptr;
    UI::Core::BaseLayout* _unlockContainerLayout = nullptr;
    DailySurprisesDisplay* _surprisesDisplay = nullptr;

    static void InitializeType(Engine::Provider<Progression::IDailySurpriseService> dailySurpriseService);
    static void ResetTypeForTests();

    void OnTimerUpdated();
    void OnTimerFinished();
    const Progression::DailySurpriseReward* nextSurprise() const { return _nextSurprise; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<DailySurprisePreviewPopup>& t);

protected:
    void Loaded() override;
    void Showing() override;
    void Hid() override;

private:
    const Progression::DailySurpriseReward* _nextSurprise = nullptr;
    int _timerCharCount = -1;
    Engine::Subscription _timerFinished;
    Engine::Subscription _timerUpdated;
};

} // namespace Vellgate::LiveOps::Views::Dailies
