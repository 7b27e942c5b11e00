/*
 * Ties a receiver's registration to the life of its object. Awake looks the View up once, keeps a
 * handle to it and registers; OnDestroy unregisters through that same handle rather than searching
 * the hierarchy again.
 */
#include "ui/core/ViewCallbackReceiver.h"

#include "core/logging/Log.h"
#include "engine/scene/SceneObject.h"
#include "ui/core/View.h"

namespace Vellgate::UI::Core {

namespace {
const std::shared_ptr<Vellgate::Core::Logging::Log>& log() {
    static const auto instance = Vellgate::Core::Logging::Log::Create("ViewCallbackReceiver");
    return instance;
}
} // namespace

void ViewCallbackReceiver::Awake() {
    View* found = GetComponentInParent<View>(true);
    if (!found) {
        log()->Error(NoViewMessage, this);
        return;
    }
    _view = found;
    found->RegisterForCallbacks(*this);
}

void ViewCallbackReceiver::OnDestroy() {
    // The handle stays empty when Awake found no view, and then there is nothing to undo.
    if (View* v = _view.get()) v->UnregisterCallbacks(*this);
}

} // namespace Vellgate::UI::Core
