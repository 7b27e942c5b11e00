#pragma once
// A clock for debug configurations: the trusted clock (or, when asked, the
// device's) shifted by a stored offset ("debugDateTimeData"). Only debug
// bindings would install it in place of the trusted clock; release builds
// never do. Save with the device clock off and no offset deletes the stored
// item; Reset clears both in memory only.
//
// Fails: a null storage, trueDateTimeProvider or deviceClock is
// ArgumentNullError naming it.

#include "online/IDateTimeProvider.h"
#include "online/IDebugDateTimeProvider.h"

#include <memory>

namespace Engine {
class IClock;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Persistence::Storage {
class IStorage;
}

namespace Vellgate::Online {

class DebugDateTimeProvider final : public IDateTimeProvider, public IDebugDateTimeProvider {
public:
    static constexpr const char* StorageName = "debugDateTimeData";

    struct State {
        bool useSystemClock = false;
        Engine::TimeSpan offset;
        static void Reflect(Engine::TypeBuilder<State>& t);
    };

    DebugDateTimeProvider(std::shared_ptr<Persistence::Storage::IStorage> storage,
                          std::shared_ptr<IDateTimeProvider> trueDateTimeProvider,
                          std::shared_ptr<Engine::IClock> deviceClock);

    Engine::DateTime utcNow() const override;
    Engine::DateTime now() const override;

    bool useSystemClock() const override { return _useSystemClock; }
    void setUseSystemClock(bool value) override { _useSystemClock = value; }
    Engine::TimeSpan offset() const override { return _offset; }
    void setOffset(Engine::TimeSpan value) override { _offset = value; }
    void Save() override;
    void Reset() override;

private:
    std::shared_ptr<Persistence::Storage::IStorage> _storage;
    std::shared_ptr<IDateTimeProvider> _trueDateTimeProvider;
    std::shared_ptr<Engine::IClock> _deviceClock;
    bool _useSystemClock = false;
    Engine::TimeSpan _offset;
};

} // namespace Vellgate::Online
