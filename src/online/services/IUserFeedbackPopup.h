#pragma once
// Where the feedback prompt opens its question: the user feedback popup of
// the settings screens, which records the answer and when it was asked.

#include <string>

namespace Vellgate::Online {

class UserFeedbackData;

struct UserFeedbackPopupPayload {
    std::string showCause;
    const UserFeedbackData* feedbackData = nullptr;
};

class IUserFeedbackPopup {
public:
    virtual ~IUserFeedbackPopup() = default;
    virtual void Show(const UserFeedbackPopupPayload& payload) = 0;
};

} // namespace Vellgate::Online
