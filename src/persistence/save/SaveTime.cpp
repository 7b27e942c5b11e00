/*
 * Keeps one process-wide state, the installed provider function and the time source it yielded, so
 * the function is called again only while it has yielded nothing.
 */
#include "persistence/save/SaveTime.h"

#include "engine/base/Errors.h"
#include "online/IDateTimeProvider.h"

#include <utility>

namespace Vellgate::Persistence::Save {

namespace {

struct State {
    SaveTime::Provider provider;
    std::shared_ptr<Online::IDateTimeProvider> resolved;
};

State& GetState() {
    static State state;
    return state;
}

} // namespace

// Replacing the whole state also drops the cached source, so the next UtcNow asks the new
// provider.
void SaveTime::InitializeType(Provider provider) { GetState() = State{std::move(provider), nullptr}; }

Engine::DateTime SaveTime::UtcNow() {
    State& s = GetState();
    if (!s.resolved) {
        // A null result isn't cached: this call throws and the next one asks the provider again.
        if (s.provider) s.resolved = s.provider();
        if (!s.resolved) throw Engine::InvalidOperationError("No time provider installed for the save wrappers");
    }
    return s.resolved->utcNow();
}

void SaveTime::ResetTypeForTests() { GetState() = State{}; }

} // namespace Vellgate::Persistence::Save
