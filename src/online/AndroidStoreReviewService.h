#pragma once
// The review request over the store's in-app review flow: it asks for a
// flow, waits frame by frame until the store answers, then launches the
// flow with the review information and waits again. A store failure ends
// the request with the failure's text (the store's error-code name); the
// handler, when given, hears once. Runs on the global routine runner.

#include "online/IReviewService.h"

#include <memory>

namespace Engine {
class Routine;
class StoreReviewManager;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Online {

class AndroidStoreReviewService final : public IReviewService {
public:
    explicit AndroidStoreReviewService(std::shared_ptr<Engine::StoreReviewManager> reviewManager);

    Engine::RoutineHandle RequestReview(ReviewCompleteHandler reviewCompleted) override;

    static void Reflect(Engine::TypeBuilder<AndroidStoreReviewService>& t);

private:
    static Engine::Routine RequestRoutine(std::shared_ptr<Engine::StoreReviewManager> manager,
                                          ReviewCompleteHandler reviewCompleted);

    std::shared_ptr<Engine::StoreReviewManager> _reviewManager;
};

} // namespace Vellgate::Online
