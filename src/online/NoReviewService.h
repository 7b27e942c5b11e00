#pragma once
// The review request of builds without a store: it completes at once,
// without error, so every due prompt counts as shown.

#include "online/IReviewService.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Online {

class NoReviewService final : public IReviewService {
public:
    Engine::RoutineHandle RequestReview(ReviewCompleteHandler reviewCompleted) override {
        if (reviewCompleted) reviewCompleted(std::nullopt);
        return {};
    }

    static void Reflect(Engine::TypeBuilder<NoReviewService>& t);
};

} // namespace Vellgate::Online
