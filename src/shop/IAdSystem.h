#pragma once
// Rewarded videos. TryPlayVideo plays one when it can and calls onFinished
// once, on the main thread, with whether it was watched to the end (false
// when none could be shown). Callers that pay for a video must still guard
// against a repeated or late answer: ad networks have been seen to call
// back twice. IsVideoAvailable tells whether a video is loaded now.
//
// Init (the analytics start-up, after the age gate) starts it with the
// analytics user id and the consent answers.

#include "analytics/IAdSystemStart.h"

#include <functional>
#include <string_view>

namespace Vellgate::Shop {

class IAdSystem : public Analytics::IAdSystemStart {
public:
    virtual ~IAdSystem() = default;
    virtual void TryPlayVideo(std::string_view source, std::function<void(bool)> onFinished) = 0;
    virtual bool IsVideoAvailable() const = 0;
};

} // namespace Vellgate::Shop
