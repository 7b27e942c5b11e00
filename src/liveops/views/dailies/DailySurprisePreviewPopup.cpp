/*
 * Connects the popup to a daily surprise service held in one provider shared by every instance.
 * Loaded hands the service to the series display, Showing claims what is due, attaches to the
 * countdown and fills in the banner and texts, and Hid detaches again. The claim comes before the
 * next reward is read, so the texts describe the state after it. A scene reference that is not set
 * is skipped.
 */
#include "liveops/views/dailies/DailySurprisePreviewPopup.h"

#include "core/timing/FrameTimer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Handle.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "liveops/progression/IDailySurpriseService.h"
#include "liveops/services/progression/DailySurpriseReward.h"
#include "liveops/views/dailies/DailySurprisePresentationPopup.h"
#include "liveops/views/dailies/DailySurprisesDisplay.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/Countdown.h"
#include "ui/core/IUISystem.h"
#include "ui/core/LocalizedText.h"
#include "ui/core/PopupResources.h"

namespace Vellgate::LiveOps::Views::Dailies {

namespace {
Engine::Provider<Progression::IDailySurpriseService>& TheSurpriseProvider() {
    static Engine::Provider<Progression::IDailySurpriseService> provider;
    return provider;
}
// Null when no provider was set, which callers take as having no surprise service. The service is
// resolved again on each call, so Showing keeps the pointer in a local and uses one instance
// throughout.
std::shared_ptr<Progression::IDailySurpriseService> PreviewSurprise() {
    return TheSurpriseProvider() ? TheSurpriseProvider()() : nullptr;
}
} // namespace

void DailySurprisePreviewPopup::InitializeType(
    Engine::Provider<Progression::IDailySurpriseService> dailySurpriseService) {
    TheSurpriseProvider() = std::move(dailySurpriseService);
}

void DailySurprisePreviewPopup::ResetTypeForTests() { TheSurpriseProvider() = {}; }

void DailySurprisePreviewPopup::Loaded() {
    Popup::Loaded();
    // A null service may be passed on here: Init then returns before making any item.
    if (_surprisesDisplay) _surprisesDisplay->Init(PreviewSurprise().get(), &strings());
}

void DailySurprisePreviewPopup::Showing() {
    auto surprise = PreviewSurprise();
    if (surprise && surprise->newSurprise()) {
        if (const Progression::DailySurpriseReward* claimed = surprise->TryClaim()) {
            // The handle lets the delayed call notice that the popup was destroyed in the
            // meantime; it then does nothing.
            Engine::Handle<DailySurprisePreviewPopup> self = this;
            Core::Timing::FrameTimer::ExecuteWithDelay(1, [self, claimed] {
                if (!self) return;
                self->SkipTransition();
                auto* presentation = dynamic_cast<DailySurprisePresentationPopup*>(
                    system().popups().TryGetBound(DailySurprisePresentationPopup::PopupProperty));
                if (presentation) presentation->Show({claimed});
            });
        }
    }
    Popup::Showing();
    if (_surprisesDisplay) _surprisesDisplay->Showing();
    if (!surprise) return;
    if (_countdownTimer) {
        // An inactive surprise leaves the countdown's end as it was, while both handlers are still
        // attached.
        if (surprise->isActive()) _countdownTimer->setEnd(surprise->endTime());
        _timerFinished = _countdownTimer->onFinished().Subscribe([this] { OnTimerFinished(); });
        _timerUpdated = _countdownTimer->onUpdated().Subscribe([this] { OnTimerUpdated(); });
    }
    _nextSurprise = surprise->GetNextReward();
    if (!_nextSurprise) return;
    if (_banner) _banner->setSprite(_nextSurprise->banner);
    if (_surpriseTitle)
        _surpriseTitle->setText(UI::Core::LocalizedText::Of(strings(), _nextSurprise->titleIDKey.key()));
    if (_popupTitle) _popupTitle->setText(UI::Core::LocalizedText::Of(strings(), _nextSurprise->flavorTextIDKey.key()));
}

// The two layouts are aligned just when the size of the countdown text differs from the last one
// seen. Going from 10:00 to 9:59 takes it from 5 to 4 and aligns; 9:59 to 9:58 does not.
// _timerCharCount starts at -1, so the first update aligns even with an empty or missing label.
void DailySurprisePreviewPopup::OnTimerUpdated() {
    const int length = _timerLabel ? static_cast<int>(_timerLabel->text().size()) : 0;
    if (length == _timerCharCount) return;
    _timerCharCount = length;
    if (_timerLayout) _timerLayout->Align();
    if (_unlockContainerLayout) _unlockContainerLayout->Align();
}

void DailySurprisePreviewPopup::OnTimerFinished() { system().CloseAllPopups(); }

void DailySurprisePreviewPopup::Hid() {
    Popup::Hid();
    if (_surprisesDisplay) _surprisesDisplay->Hid();
    // Both handlers capture this, so their subscriptions are emptied here instead of staying
    // attached to the countdown of a hidden popup.
    _timerFinished = {};
    _timerUpdated = {};
}

void DailySurprisePreviewPopup::OnCloned(const Engine::CloneMap& map) {
    Popup::OnCloned(map);
    // The copied pointers still refer to the template's parts until the map replaces them with the
    // clone's.
    _banner = map.Map(_banner);
    _popupTitle = map.Map(_popupTitle);
    _surpriseTitle = map.Map(_surpriseTitle);
    _timerLabel = map.Map(_timerLabel);
    _countdownTimer = map.Map(_countdownTimer);
    _timerLayout = map.Map(_timerLayout);
    _unlockContainerLayout = map.Map(_unlockContainerLayout);
    _surprisesDisplay = map.Map(_surprisesDisplay);
}

void DailySurprisePreviewPopup::Reflect(Engine::TypeBuilder<DailySurprisePreviewPopup>& t) {
    using P = DailySurprisePreviewPopup;
    t.Name("DailySurprisePreviewPopup")
        .Base<UI::Core::Popup>()
        .Field("_banner", &P::_banner)
        .Field("_popupTitle", &P::_popupTitle)
        .Field("_surpriseTitle", &P::_surpriseTitle)
        .Field("_timerLabel", &P::_timerLabel)
        .Field("_countdownTimer", &P::_countdownTimer)
        .Field("_timerLayout", &P::_timerLayout)
        .Field("_unlockContainerLayout", &P::_unlockContainerLayout)
        .Field("_surprisesDisplay", &P::_surprisesDisplay)
        .Method("InitializeType", &P::InitializeType);
}

} // namespace Vellgate::LiveOps::Views::Dailies
