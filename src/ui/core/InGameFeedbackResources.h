#pragma once
// The in-run feedback views of the UI system, each made on first use from
// its template ("slideInTest", "payoutFeedbackTemplate",
// "coinPayoutFeedbackTemplate", "fullscreenColorEffect", see ViewRegistry;
// no preload). A data asset: the designer's templates are its fields
// (_testIngameFeedbackTemplate, _payoutFeedbackTemplate,
// _coinPayoutFeedbackTemplate, _fullscreenColorEffect), each emptied once
// its view is made. payoutFeedbackTemplate is the reward feedback the run
// and the milestone manager queue: the view made from its template, or,
// in a registry without one, a view of its own outside any scene (it
// queues like the real one and shows nothing).

#include "ui/core/InGameFeedbackBase.h"
#include "ui/core/ViewRegistry.h"

#include <memory>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Run {
class IngamePayoutFeedback;
}

namespace Vellgate::UI::Core {

class InGameFeedbackResources : public ViewRegistry<InGameFeedbackBase> {
public:
    static const std::vector<std::string>& Properties();
    // In-run feedbacks are made on first use only.
    void Preload() = delete;

    InGameFeedbackResources();
    ~InGameFeedbackResources();
    // The rows refer to this object's own template fields.
    InGameFeedbackResources(const InGameFeedbackResources&) = delete;
    InGameFeedbackResources& operator=(const InGameFeedbackResources&) = delete;

    UI::Run::IngamePayoutFeedback& payoutFeedbackTemplate();

    InGameFeedbackBase* _testIngameFeedbackTemplate = nullptr;
    InGameFeedbackBase* _payoutFeedbackTemplate = nullptr;
    InGameFeedbackBase* _coinPayoutFeedbackTemplate = nullptr;
    InGameFeedbackBase* _fullscreenColorEffect = nullptr;

    static void Reflect(Engine::TypeBuilder<InGameFeedbackResources>& t);

private:
    std::unique_ptr<UI::Run::IngamePayoutFeedback> _payoutFeedback;
    // The template's field is emptied once its view is made.
    bool _payoutFeedbackMade = false;
};

} // namespace Vellgate::UI::Core
