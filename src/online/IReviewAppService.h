#pragma once
// The store review prompt. A milestone marks here that the moment to offer
// it has come (showReviewAppPopupConditionTriggered); the game-over screens
// call TryShowReviewAppPopup, which asks the store when the prompt is due
// and always clears the mark.

namespace Vellgate::Online {

class IReviewAppService {
public:
    virtual ~IReviewAppService() = default;
    virtual bool showReviewAppPopupConditionTriggered() const = 0;
    virtual void setShowReviewAppPopupConditionTriggered(bool value) = 0;
    virtual void TryShowReviewAppPopup() = 0;
};

} // namespace Vellgate::Online
