#pragma once
// The review prompt's condition as the end-of-run sequences set it; the
// prompt's schedule is the review service's own.

#include "online/IReviewAppService.h"

namespace Vellgate::Tests {

struct ReviewCondition final : Online::IReviewAppService {
    bool triggered = false;
    bool showReviewAppPopupConditionTriggered() const override { return triggered; }
    void setShowReviewAppPopupConditionTriggered(bool value) override { triggered = value; }
    void TryShowReviewAppPopup() override {}
};

} // namespace Vellgate::Tests
