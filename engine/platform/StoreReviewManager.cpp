/*
 * Answers the two review calls from a script. Each call writes its journal entry first, then posts
 * a job to the executor and returns a task; the job takes the scripted answer and settles that
 * task as cancelled, faulted or completed.
 */
#include "engine/platform/StoreReviewManager.h"

#include "engine/base/Errors.h"
#include "engine/platform/IExecutor.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/platform/PlatformScript.h"

namespace Engine {

StoreReviewManager::StoreReviewManager(PlatformJournal& journal, PlatformScript& script, IExecutor& executor)
    : _journal(&journal), _script(&script), _executor(&executor) {}

PlatformTask<std::string> StoreReviewManager::RequestReviewFlow() {
    _journal->Record("StoreReview.RequestReviewFlow");
    PlatformTask<std::string> task;
    // The script is read when the job runs, not when the method is called. The job captures the
    // script pointer rather than this, so it does not touch the manager itself.
    _executor->Post([task, script = _script]() mutable {
        const PlatformAnswer answer =
            script->Take("StoreReview.RequestReviewFlow").value_or(PlatformAnswer::Value("review-info"));
        if (answer.kind == PlatformAnswer::Kind::Canceled) task.SetCanceled();
        else if (answer.kind == PlatformAnswer::Kind::Failure)
            task.SetException(std::make_exception_ptr(IOError(answer.text)));
        else task.SetResult(answer.text);
    });
    return task;
}

PlatformAction StoreReviewManager::LaunchReviewFlow(const std::string& reviewInfo) {
    _journal->Record("StoreReview.LaunchReviewFlow", {reviewInfo});
    PlatformAction task;
    _executor->Post([task, script = _script]() mutable {
        // With no entry in the script the launch succeeds; the text of a value answer is not used.
        const PlatformAnswer answer = script->Take("StoreReview.LaunchReviewFlow").value_or(PlatformAnswer::Value({}));
        if (answer.kind == PlatformAnswer::Kind::Canceled) task.SetCanceled();
        else if (answer.kind == PlatformAnswer::Kind::Failure)
            task.SetException(std::make_exception_ptr(IOError(answer.text)));
        else task.SetResult(std::monostate{});
    });
    return task;
}

} // namespace Engine
