/*
 * Fits the piggy bank notice to its payload as it shows: width and text both follow isFull. Over
 * the run's screen Showing also takes the layer camera override and notes that in
 * _overridingCameras, which is the one thing Hid goes by when it gives the override back.
 */
#include "ui/menu/PiggyBankNoticeSlideIn.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "engine/ui/RectTransform.h"
#include "localization/IStrings.h"
#include "ui/core/IUISystem.h"
#include "ui/run/IIngameScreen.h"

namespace Vellgate::UI::Menu {

namespace {

// Asked by type; with no current screen the cast of null gives null, so the answer is false.
bool RunScreenIsCurrent() { return dynamic_cast<Run::IIngameScreen*>(Core::View::system().currentScreen()) != nullptr; }

} // namespace

void PiggyBankNoticeSlideIn::Showing() {
    if (RunScreenIsCurrent()) {
        Core::View::system().SetLayerCamerasOverride(true, true);
        _overridingCameras = true;
    }
    const bool full = payload().isFull;
    if (auto* rect = Engine::RectTransform::Of(sceneObject()))
        rect->SetSizeWithCurrentAnchors(0, full ? _fullWidth : _readyWidth);
    // A key with no string empties the label, so the text of an earlier showing can't stay.
    if (_description)
        _description->setText(strings().Get(full ? "PiggyBankFull" : "PiggyBankReadyToOpen").value_or(std::string()));
}

// The override is released by the notice that set it, even when the run's
// screen has gone meanwhile, so it never outlives the notice.
void PiggyBankNoticeSlideIn::Hid() {
    if (!_overridingCameras) return;
    // Cleared first, so a second Hid without a Showing between them releases nothing.
    _overridingCameras = false;
    Core::View::system().SetLayerCamerasOverride(false, false);
}

void PiggyBankNoticeSlideIn::OnCloned(const Engine::CloneMap& map) {
    SlideInOf::OnCloned(map);
    _description = map.Map(_description);
}

void PiggyBankNoticeSlideIn::Reflect(Engine::TypeBuilder<PiggyBankNoticeSlideIn>& t) {
    t.Name("PiggyBankNoticeSlideIn")
        .Base<Core::SlideInBase>()
        .Field("_description", &PiggyBankNoticeSlideIn::_description)
        .Field("_readyWidth", &PiggyBankNoticeSlideIn::_readyWidth)
        .Field("_fullWidth", &PiggyBankNoticeSlideIn::_fullWidth);
}

} // namespace Vellgate::UI::Menu
