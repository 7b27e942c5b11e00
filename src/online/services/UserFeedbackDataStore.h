#pragma once
// Designer data of the after-run feedback prompt: how many runs before any
// question, the hours between two questions and before the same question
// comes again (unless the online settings say otherwise), and the
// questions in the order they are examined.

#include "engine/base/TimeSpan.h"

#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Online {

class UserFeedbackData;

class UserFeedbackDataStore {
public:
    int _minimumRunsBeforeAsk = 10;
    double _hourFrequencyOfFeedbackAsks = 24.0;
    double _hourFrequencyOfIndividualFeedbackAsks = 24.0;
    std::vector<UserFeedbackData*> _feedbackData;

    int minimumRunsBeforeAsk() const { return _minimumRunsBeforeAsk; }
    // Whole milliseconds.
    Engine::TimeSpan frequencyOfFeedbackAsks() const;
    Engine::TimeSpan frequencyOfIndividualFeedbackAsks() const;
    const std::vector<UserFeedbackData*>& feedbackData() const { return _feedbackData; }

    static void Reflect(Engine::TypeBuilder<UserFeedbackDataStore>& t);
};

} // namespace Vellgate::Online
