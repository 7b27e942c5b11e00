#pragma once
// Scheduling of the review prompt (user-data key "reviewAppData").

#include "engine/base/DateTime.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {

struct ReviewAppData {
    Engine::DateTime nextReviewPopupShow = Engine::DateTime::MinValue;
    int popupTimesShown = 0;

    static void Reflect(Engine::TypeBuilder<ReviewAppData>& t);
};

} // namespace Vellgate::Persistence::Save
