/*
 * Keeps the shown amount and the shown flag in step with the shield, with all handlers wired in
 * the constructor. A start sets both and subscribes to that collection's changes; a payout clears
 * both and queues a feedback that carries the credit. The start and payout subscriptions stay, so
 * a later collection takes the same path.
 */
#include "ui/run/ShieldCoinPayout.h"

#include "crew/ShieldCoinCollection.h"
#include "interactables/ShieldPowerup.h"
#include "ui/run/IngamePayoutFeedback.h"

namespace Vellgate::UI::Run {

ShieldCoinPayout::ShieldCoinPayout(Interactables::ShieldPowerup& shield,
                                   std::function<IngamePayoutFeedback*()> feedback)
    : _feedback(std::move(feedback)) {
    _started = shield.coinCollectionStarted().Subscribe([this](Crew::ShieldCoinCollection& collection) {
        _counterShown = true;
        _shownAmount = collection.amount();
        _amountChanged = collection.onCollectedAmountChanged().Subscribe([this](int amount) { _shownAmount = amount; });
    });
    _paidOut = shield.coinsPaidOut().Subscribe([this](int amount, const std::function<void()>& credit) {
        _amountChanged.Unsubscribe();
        _counterShown = false;
        _shownAmount = 0;
        // The queue is looked up at each payout, so one that appears after construction is still
        // found.
        IngamePayoutFeedback* queue = _feedback ? _feedback() : nullptr;
        // A shield that collected nothing still shows its payout of 0.
        if (!queue) return;
        IngamePayoutFeedback::IngamePayoutFeedbackPayload payload;
        payload.feedbackText = std::to_string(amount);
        payload.feedbackHeadlineID = FeedbackHeadlineID;
        payload.onPayoutLoot = credit;
        queue->Enqueue(std::move(payload));
    });
}

} // namespace Vellgate::UI::Run
