/*
 * Passes reads and writes of the next prompt time and the shown count straight to the record
 * behind _data. Nothing here counts: a caller that shows the prompt must store the raised total
 * itself.
 */
#pragma once
// The review prompt's scheduling.

#include "persistence/ChangeableData.h"
#include "persistence/save/ReviewAppData.h"

#include <utility>

namespace Vellgate::Persistence::Save {

class ChangeableReviewAppData final : public ChangeableData<ReviewAppData> {
public:
    Engine::DateTime nextReviewPopupShow() const { return _data->nextReviewPopupShow; }
    void setNextReviewPopupShow(Engine::DateTime value) { _data->nextReviewPopupShow = std::move(value); }
    int popupTimesShown() const { return _data->popupTimesShown; }
    void setPopupTimesShown(int value) { _data->popupTimesShown = std::move(value); }
};

} // namespace Vellgate::Persistence::Save
