#pragma once
// The store review prompt. A run marks here that the moment to offer it
// has come (showReviewAppPopupConditionTriggered); the prompt flow reads
// it. Least form: the app-services issue adds the prompt and its schedule.

namespace Vellgate::Online {

class IReviewAppService {
public:
    virtual ~IReviewAppService() = default;
    virtual bool showReviewAppPopupConditionTriggered() const = 0;
    virtual void setShowReviewAppPopupConditionTriggered(bool value) = 0;
};

} // namespace Vellgate::Online
