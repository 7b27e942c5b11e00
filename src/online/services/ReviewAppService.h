#pragma once
// Decides when to ask the store for its review dialog: at most three
// completed prompts per save, none in the first two days after the service
// first ran with the save, none within 164 hours of the last completed
// prompt, none before the hideout is unlocked, and only right after a
// milestone set the condition. A request that fails counts for nothing.
// The schedule lives in the save's review record and reaches disk with the
// game's next save.

#include "online/IReviewAppService.h"

#include <memory>

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Vellgate::Economy {
class UnlockAsset;
}
namespace Vellgate::Persistence::Save {
class ISaveGame;
}

namespace Vellgate::Online {

class IDateTimeProvider;
class IReviewService;

class ReviewAppService final : public IReviewAppService {
public:
    static constexpr int ShowPopupAmount = 3;
    static constexpr int TimeToShowFirstTimeInDays = 2;
    static constexpr int NextShowTimeInHours = 164;

    // hideoutUnlockKey null: the unlock counts as reached.
    ReviewAppService(std::shared_ptr<Persistence::Save::ISaveGame> save, std::shared_ptr<IReviewService> reviewService,
                     Economy::UnlockAsset* hideoutUnlockKey, std::shared_ptr<IDateTimeProvider> dateTimeProvider);

    bool showReviewAppPopupConditionTriggered() const override { return _conditionTriggered; }
    void setShowReviewAppPopupConditionTriggered(bool value) override { _conditionTriggered = value; }
    void TryShowReviewAppPopup() override;

    static void Reflect(Engine::TypeBuilder<ReviewAppService>& t);

private:
    bool IsDue() const;

    std::shared_ptr<Persistence::Save::ISaveGame> _save;
    std::shared_ptr<IReviewService> _reviewService;
    Economy::UnlockAsset* _hideoutUnlockKey;
    std::shared_ptr<IDateTimeProvider> _dateTimeProvider;
    bool _conditionTriggered = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Vellgate::Online
