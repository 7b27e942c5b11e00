/*
 * Records each named slide-in with its payload, hands it to the view of that name and then
 * publishes the name. Enqueue drives the rest: Present stops at missing view services and catches
 * what the UI throws, and PresentOn checks the name before it touches a view. An entry that could
 * not be shown is still recorded and published.
 */
#include "ui/menu/SlideInRegistry.h"

#include "engine/loop/Console.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/core/IUISystem.h"
#include "ui/core/SlideInResources.h"
#include "ui/core/View.h"
#include "ui/core/ViewServices.h"

#include <algorithm>
#include <exception>

namespace Vellgate::UI::Menu {

namespace {

void PresentOn(Core::SlideInResources& slideIns, const std::string& name, const std::any& payload) {
    const auto& properties = Core::SlideInResources::Properties();
    if (std::find(properties.begin(), properties.end(), name) == properties.end()) {
        Engine::Console::LogError("No slide-in is called " + name + "; skipped.");
        return;
    }
    // The template is emptied once its view is made; an empty one before
    // that throws from the cache, caught below.
    if (!slideIns.IsBound(name)) {
        Engine::Console::LogError("The slide-in " + name + " has no view class; skipped.");
        return;
    }
    if (Core::SlideInBase* view = slideIns.TryGetBound(name)) view->EnqueueAny(payload);
}

void Present(const std::string& name, const std::any& payload) {
    if (!Core::ViewServices::installed()) return;
    // The try covers making the view as well as queueing the payload, so after a standard
    // exception Enqueue still goes on to publish.
    try {
        PresentOn(Core::View::system().slideins(), name, payload);
    } catch (const std::exception& e) {
        Engine::Console::LogError("The slide-in " + name + " could not be shown: " + e.what());
    }
}

} // namespace

// Recorded first and published last, so a listener already finds the entry in queued() and
// entries().
void SlideInRegistry::Enqueue(std::string slideIn, std::any payload) {
    _queued.push_back(slideIn);
    _entries.push_back({slideIn, payload});
    Present(slideIn, payload);
    _enqueued.Publish(slideIn);
}

void SlideInRegistry::Reflect(Engine::TypeBuilder<SlideInRegistry>& t) { t.Name("SlideInRegistry"); }

} // namespace Vellgate::UI::Menu
