/*
 * Describes the time of the next review popup and the count of popups shown to the type builder.
 */
#include "persistence/save/ReviewAppData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Persistence::Save {

void ReviewAppData::Reflect(Engine::TypeBuilder<ReviewAppData>& t) {
    t.Name("ReviewAppData")
        .Field("nextReviewPopupShow", &ReviewAppData::nextReviewPopupShow)
        .Field("popupTimesShown", &ReviewAppData::popupTimesShown);
}

} // namespace Vellgate::Persistence::Save
