#include "level/generation/TutorialProvider.h"

#include "engine/base/Errors.h"

namespace Vellgate::Level::Generation {

TutorialProvider::TutorialProvider(std::vector<TutorialData*> allTutorialDatas)
    : _primaryTutorialData(allTutorialDatas.empty() ? nullptr : allTutorialDatas.front()) {
    if (allTutorialDatas.empty()) throw Engine::ArgumentOutOfRangeError("allTutorialDatas");
}

} // namespace Vellgate::Level::Generation
