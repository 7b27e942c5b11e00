#pragma once
// The app store's in-app review stand-in: a review flow is requested (its
// answer is the review information the launch needs) and then launched.
//
// Both calls are recorded ("StoreReview.RequestReviewFlow",
// "StoreReview.LaunchReviewFlow" with the review information) and complete
// on the executor. Each answers from the script entry of its name: a value
// (the review information for the request, "review-info" by default;
// ignored for the launch), a failure whose text is the store's error-code
// name (the task faults with IOError of that text) or a cancellation. The
// journal, script and executor must outlive the jobs posted.

#include "engine/platform/PlatformTask.h"

#include <string>

namespace Engine {

class IExecutor;
class PlatformJournal;
class PlatformScript;

class StoreReviewManager {
public:
    StoreReviewManager(PlatformJournal& journal, PlatformScript& script, IExecutor& executor);

    PlatformTask<std::string> RequestReviewFlow();
    PlatformAction LaunchReviewFlow(const std::string& reviewInfo);

private:
    PlatformJournal* _journal;
    PlatformScript* _script;
    IExecutor* _executor;
};

} // namespace Engine
