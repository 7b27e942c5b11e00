#pragma once
// The in-run feedback views of the UI system, each made on first use from
// its template ("slideInTest", "payoutFeedbackTemplate",
// "coinPayoutFeedbackTemplate", "fullscreenColorEffect", see ViewRegistry;
// no preload). The payout feedback the run fills is still the least one,
// made without a template.

#include "ui/core/InGameFeedbackBase.h"
#include "ui/core/ViewRegistry.h"

#include <memory>

namespace Vellgate::UI::Run {
class IngamePayoutFeedback;
}

namespace Vellgate::UI::Core {

class InGameFeedbackResources : public ViewRegistry<InGameFeedbackBase> {
public:
    static const std::vector<std::string>& Properties();
    // In-run feedbacks are made on first use only.
    void Preload() = delete;

    InGameFeedbackResources();
    ~InGameFeedbackResources();

    UI::Run::IngamePayoutFeedback& payoutFeedbackTemplate();

private:
    std::unique_ptr<UI::Run::IngamePayoutFeedback> _payoutFeedback;
};

} // namespace Vellgate::UI::Core
