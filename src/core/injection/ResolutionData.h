#pragma once
// The container's entry for one binding (one resolution, however many
// types it is bound under): the object once created and its state.
//
// `complete` is the only field read without the container lock: it is set
// (release) once the object is created and initialised, after `instance`
// was written, so a reader that sees it (acquire) sees the object. Everything
// else is read and written under the lock.

#include <atomic>
#include <exception>
#include <memory>

namespace Engine {
class TypeInfo;
}

namespace Vellgate::Core::Injection {

class Resolution;

struct ResolutionData {
    std::shared_ptr<void> instance;    // points at implType; null when a factory returned null
    bool resolved = false;             // the object has been created
    bool ready = false;                // the object may be handed out (to the thread holding the lock)
    std::atomic<bool> complete{false}; // handed out to anyone without the lock
    Resolution* resolution = nullptr;  // dropped once the object is initialised
    const Engine::TypeInfo* implType = nullptr;
    std::exception_ptr initializeError; // the first failure of a non-self-resolving initialisation
};

} // namespace Vellgate::Core::Injection
