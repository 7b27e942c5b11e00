#pragma once
// The review prompt service. Least form: it only keeps the condition flag
// for the session.

#include "online/IReviewAppService.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Online {

class ReviewAppService final : public IReviewAppService {
public:
    bool showReviewAppPopupConditionTriggered() const override { return _conditionTriggered; }
    void setShowReviewAppPopupConditionTriggered(bool value) override { _conditionTriggered = value; }

    static void Reflect(Engine::TypeBuilder<ReviewAppService>& t);

private:
    bool _conditionTriggered = false;
};

} // namespace Vellgate::Online
