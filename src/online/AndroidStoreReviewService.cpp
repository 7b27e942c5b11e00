/*
 * Asks the store for a review in two steps, where the second needs the first one's result.
 * RequestReview only starts the coroutine and returns its handle; the outcome arrives later
 * through the handler, as nullopt on success or as a text on failure.
 */
#include "online/AndroidStoreReviewService.h"

#include "core/app/RoutineUtil.h"
#include "engine/base/Errors.h"
#include "engine/platform/StoreReviewManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"

namespace Vellgate::Online {

namespace {

// The store's error-code name: the failure's own text.
template <class Task>
std::string FailureName(const Task& task) {
    // Tested first because rethrowing a null exception pointer is undefined, and a canceled task
    // need not carry an exception.
    if (task.isCanceled()) return "Canceled";
    try {
        std::rethrow_exception(task.exception());
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "Unknown";
    }
}

} // namespace

AndroidStoreReviewService::AndroidStoreReviewService(std::shared_ptr<Engine::StoreReviewManager> reviewManager)
    : _reviewManager(std::move(reviewManager)) {
    if (!_reviewManager) throw Engine::ArgumentNullError("reviewManager");
}

Engine::RoutineHandle AndroidStoreReviewService::RequestReview(ReviewCompleteHandler reviewCompleted) {
    return Core::App::RoutineUtil::StartRoutine(RequestRoutine(_reviewManager, std::move(reviewCompleted)));
}

// Static, with both parameters taken by value: the coroutine frame owns them across its yields, so
// the service object may be destroyed while a request is still running.
Engine::Routine AndroidStoreReviewService::RequestRoutine(std::shared_ptr<Engine::StoreReviewManager> manager,
                                                          ReviewCompleteHandler reviewCompleted) {
    Engine::PlatformTask<std::string> request = manager->RequestReviewFlow();
    while (!request.isCompleted())
        co_yield nullptr;
    // result() below is read only once the status is Completed; any other end reports and stops
    // before a launch.
    if (request.status() != Engine::PlatformTaskStatus::Completed) {
        if (reviewCompleted) reviewCompleted(FailureName(request));
        co_return;
    }
    Engine::PlatformAction launch = manager->LaunchReviewFlow(request.result());
    while (!launch.isCompleted())
        co_yield nullptr;
    if (!reviewCompleted) co_return;
    if (launch.status() != Engine::PlatformTaskStatus::Completed) reviewCompleted(FailureName(launch));
    else reviewCompleted(std::nullopt);
}

void AndroidStoreReviewService::Reflect(Engine::TypeBuilder<AndroidStoreReviewService>& t) {
    t.Name("AndroidStoreReviewService").Implements<IReviewService>();
}

} // namespace Vellgate::Online
