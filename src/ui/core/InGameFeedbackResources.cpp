/*
 * Links four registry names to the template fields and hands out the payout view by one of two
 * routes. The constructor gives the names to the base first, then attaches each field to its name,
 * then binds the payout row to its concrete type, which the later typed Get asks for.
 */
#include "ui/core/InGameFeedbackResources.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/run/IngamePayoutFeedback.h"

namespace Vellgate::UI::Core {

const std::vector<std::string>& InGameFeedbackResources::Properties() {
    // These strings must match those passed to UseField and Bind below.
    static const std::vector<std::string> names = {
        "slideInTest",
        "payoutFeedbackTemplate",
        "coinPayoutFeedbackTemplate",
        "fullscreenColorEffect",
    };
    return names;
}

InGameFeedbackResources::InGameFeedbackResources() : ViewRegistry<InGameFeedbackBase>(Properties()) {
    UseField("slideInTest", _testIngameFeedbackTemplate);
    UseField("payoutFeedbackTemplate", _payoutFeedbackTemplate);
    UseField("coinPayoutFeedbackTemplate", _coinPayoutFeedbackTemplate);
    UseField("fullscreenColorEffect", _fullscreenColorEffect);
    Bind<UI::Run::IngamePayoutFeedback>("payoutFeedbackTemplate");
}

// Defined here because destroying the owned payout view needs its complete type.
InGameFeedbackResources::~InGameFeedbackResources() = default;

UI::Run::IngamePayoutFeedback& InGameFeedbackResources::payoutFeedbackTemplate() {
    // The flag keeps later calls on this route: the first call finds the field set, and the second
    // finds it emptied but the flag true. Testing the field alone would then switch to the
    // standalone view.
    if (_payoutFeedbackTemplate || _payoutFeedbackMade) {
        _payoutFeedbackMade = true;
        return Get<UI::Run::IngamePayoutFeedback>("payoutFeedbackTemplate");
    }
    // Made once and kept, since queued entries hold a pointer to the view.
    if (!_payoutFeedback) _payoutFeedback = std::make_unique<UI::Run::IngamePayoutFeedback>();
    return *_payoutFeedback;
}

void InGameFeedbackResources::Reflect(Engine::TypeBuilder<InGameFeedbackResources>& t) {
    t.Name("InGameFeedbackResources")
        .Field("_testIngameFeedbackTemplate", &InGameFeedbackResources::_testIngameFeedbackTemplate)
        .Field("_payoutFeedbackTemplate", &InGameFeedbackResources::_payoutFeedbackTemplate)
        .Field("_coinPayoutFeedbackTemplate", &InGameFeedbackResources::_coinPayoutFeedbackTemplate)
        .Field("_fullscreenColorEffect", &InGameFeedbackResources::_fullscreenColorEffect);
}

} // namespace Vellgate::UI::Core
