#pragma once
// Names the game's primary tutorial: the first of the tutorial list of the
// loading payload. Made once for the application's life; it removes the
// tutorial A/B-test variant (TutorialABTestEventSdkId) from the event
// analytics' user properties when it is made.
//
// Fails: an empty list throws ArgumentOutOfRangeError("allTutorialDatas").

#include <functional>
#include <string_view>
#include <vector>

namespace Vellgate::Level::Generation {

class TutorialData;

class TutorialProvider {
public:
    static constexpr const char* TutorialABTestEventSdkId = "TutorialABVariant";
    using UserPropertyRemover = std::function<void(std::string_view)>;

    explicit TutorialProvider(std::vector<TutorialData*> allTutorialDatas,
                              const UserPropertyRemover& removeUserProperty = {});
    TutorialData* primaryTutorialData() const { return _primaryTutorialData; }

private:
    TutorialData* _primaryTutorialData;
};

} // namespace Vellgate::Level::Generation
