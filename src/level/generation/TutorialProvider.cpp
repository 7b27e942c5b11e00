/*
 * Picks the first tutorial as the primary one and has the variant's user property removed.
 */
#include "level/generation/TutorialProvider.h"

#include "engine/base/Errors.h"

namespace Vellgate::Level::Generation {

TutorialProvider::TutorialProvider(std::vector<TutorialData*> allTutorialDatas,
                                   const UserPropertyRemover& removeUserProperty)
    : _primaryTutorialData(allTutorialDatas.empty() ? nullptr : allTutorialDatas.front()) {
    // The initializer avoids front() on an empty list, which would be undefined, so this throw is
    // reached.
    if (allTutorialDatas.empty()) throw Engine::ArgumentOutOfRangeError("allTutorialDatas");
    if (removeUserProperty) removeUserProperty(TutorialABTestEventSdkId);
}

} // namespace Vellgate::Level::Generation
