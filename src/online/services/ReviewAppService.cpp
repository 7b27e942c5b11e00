/*
 * Gates the store's review request on the save's record, the clock, an unlock and a one-shot
 * trigger. The constructor schedules the first prompt, TryShowReviewAppPopup spends the trigger,
 * and the request's callback books the next date and the count.
 */
#include "online/services/ReviewAppService.h"

#include "economy/UnlockAsset.h"
#include "engine/base/TimeSpan.h"
#include "engine/reflect/TypeBuilder.h"
#include "online/IDateTimeProvider.h"
#include "online/IReviewService.h"
#include "persistence/save/ChangeableReviewAppData.h"
#include "persistence/save/ISaveGame.h"

namespace Vellgate::Online {

ReviewAppService::ReviewAppService(std::shared_ptr<Persistence::Save::ISaveGame> save,
                                   std::shared_ptr<IReviewService> reviewService,
                                   Economy::UnlockAsset* hideoutUnlockKey,
                                   std::shared_ptr<IDateTimeProvider> dateTimeProvider)
    : _save(std::move(save)), _reviewService(std::move(reviewService)), _hideoutUnlockKey(hideoutUnlockKey),
      _dateTimeProvider(std::move(dateTimeProvider)) {
    auto& record = _save->reviewApp();
    // MinValue marks a save with no schedule yet, so later starts keep the date set first.
    if (record.nextReviewPopupShow() == Engine::DateTime::MinValue)
        record.setNextReviewPopupShow(_dateTimeProvider->now() + Engine::TimeSpan::FromDays(TimeToShowFirstTimeInDays));
}

bool ReviewAppService::IsDue() const {
    const auto& record = _save->reviewApp();
    // Counts 0, 1 and 2 pass, 3 stops. A prompt is due at the exact scheduled moment too.
    return record.popupTimesShown() < ShowPopupAmount &&
           (_hideoutUnlockKey == nullptr || _hideoutUnlockKey->isUnlocked()) && _conditionTriggered &&
           !(record.nextReviewPopupShow() > _dateTimeProvider->now());
}

void ReviewAppService::TryShowReviewAppPopup() {
    if (IsDue()) {
        _reviewService->RequestReview([this,
                                       alive = std::weak_ptr<bool>(_alive)](const std::optional<std::string>& error) {
            // An error leaves date and count untouched. The 164 hours start when the request
            // completes, not when it was made.
            if (alive.expired() || error) return;
            auto& record = _save->reviewApp();
            record.setNextReviewPopupShow(_dateTimeProvider->now() + Engine::TimeSpan::FromHours(NextShowTimeInHours));
            record.setPopupTimesShown(record.popupTimesShown() + 1);
        });
    }
    // Cleared even when nothing was due or the request fails, so a milestone reached too early is
    // not remembered.
    _conditionTriggered = false;
}

void ReviewAppService::Reflect(Engine::TypeBuilder<ReviewAppService>& t) {
    t.Name("ReviewAppService").Implements<IReviewAppService>();
}

} // namespace Vellgate::Online
