#include "ui/core/InGameFeedbackResources.h"

#include "ui/run/IngamePayoutFeedback.h"

namespace Vellgate::UI::Core {

InGameFeedbackResources::InGameFeedbackResources() = default;

InGameFeedbackResources::~InGameFeedbackResources() = default;

UI::Run::IngamePayoutFeedback& InGameFeedbackResources::payoutFeedbackTemplate() {
    if (!_payoutFeedback) _payoutFeedback = std::make_unique<UI::Run::IngamePayoutFeedback>();
    return *_payoutFeedback;
}

} // namespace Vellgate::UI::Core
