/*
 * Holds the one process-wide service source and a counter that tells holders when their cached
 * answer is stale. ViewService compares its stored generation with this counter on every get and
 * asks the source again when they differ.
 */
#include "ui/core/ViewServices.h"

#include "engine/base/Errors.h"

namespace Vellgate::UI::Core {

namespace {
ViewServices::Source& source() {
    // Built on first call, so a source can be installed even during static initialisation of
    // another file.
    static ViewServices::Source installed;
    return installed;
}
int currentGeneration = 0;
} // namespace

void ViewServices::SetSource(Source value) {
    source() = std::move(value);
    ++currentGeneration;
}

int ViewServices::generation() { return currentGeneration; }

bool ViewServices::installed() { return static_cast<bool>(source()); }

std::shared_ptr<void> ViewServices::Get(const Engine::TypeInfo& type) {
    if (!source()) throw Engine::InvalidOperationError("No view service source is installed.");
    return source()(type);
}

void ViewServices::ResetForTests() {
    source() = nullptr;
    ++currentGeneration;
}

} // namespace Vellgate::UI::Core
