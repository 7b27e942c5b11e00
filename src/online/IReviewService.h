#pragma once
// The store's review request. RequestReview calls its handler exactly once
// when the request ends, with the store's error-code name or none, and
// returns the running request's handle (empty when it ended at once).

#include "engine/routines/RoutineHandle.h"

#include <functional>
#include <optional>
#include <string>

namespace Vellgate::Online {

using ReviewCompleteHandler = std::function<void(const std::optional<std::string>& error)>;

class IReviewService {
public:
    virtual ~IReviewService() = default;
    virtual Engine::RoutineHandle RequestReview(ReviewCompleteHandler reviewCompleted) = 0;
};

} // namespace Vellgate::Online
