#include "ui/core/InGameFeedbackResources.h"

#include "ui/run/IngamePayoutFeedback.h"

namespace Vellgate::UI::Core {

const std::vector<std::string>& InGameFeedbackResources::Properties() {
    static const std::vector<std::string> names = {
        "slideInTest",
        "payoutFeedbackTemplate",
        "coinPayoutFeedbackTemplate",
        "fullscreenColorEffect",
    };
    return names;
}

InGameFeedbackResources::InGameFeedbackResources() : ViewRegistry<InGameFeedbackBase>(Properties()) {}

InGameFeedbackResources::~InGameFeedbackResources() = default;

UI::Run::IngamePayoutFeedback& InGameFeedbackResources::payoutFeedbackTemplate() {
    if (!_payoutFeedback) _payoutFeedback = std::make_unique<UI::Run::IngamePayoutFeedback>();
    return *_payoutFeedback;
}

} // namespace Vellgate::UI::Core
