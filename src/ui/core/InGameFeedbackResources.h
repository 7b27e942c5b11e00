#pragma once
// The in-run feedback views of the UI system, each made on first use.
// Least form: the payout feedback only.

#include <memory>

namespace Vellgate::UI::Run {
class IngamePayoutFeedback;
}

namespace Vellgate::UI::Core {

class InGameFeedbackResources {
public:
    InGameFeedbackResources();
    ~InGameFeedbackResources();

    UI::Run::IngamePayoutFeedback& payoutFeedbackTemplate();

private:
    std::unique_ptr<UI::Run::IngamePayoutFeedback> _payoutFeedback;
};

} // namespace Vellgate::UI::Core
