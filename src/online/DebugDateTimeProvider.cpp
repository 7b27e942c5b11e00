/*
 * Serves the current time from one of two clocks plus an offset, and keeps that choice in storage.
 * The constructor restores the saved choice; the setters and Reset change only the fields, which
 * the next time query already uses, and Save makes them last beyond this object.
 */
#include "online/DebugDateTimeProvider.h"

#include "engine/base/Errors.h"
#include "engine/platform/IClock.h"
#include "engine/reflect/TypeBuilder.h"
#include "persistence/storage/IStorage.h"
#include "persistence/storage/StorageExtensions.h"

namespace Vellgate::Online {

using Persistence::Storage::StorageExtensions;

DebugDateTimeProvider::DebugDateTimeProvider(std::shared_ptr<Persistence::Storage::IStorage> storage,
                                             std::shared_ptr<IDateTimeProvider> trueDateTimeProvider,
                                             std::shared_ptr<Engine::IClock> deviceClock)
    : _storage(std::move(storage)), _trueDateTimeProvider(std::move(trueDateTimeProvider)),
      _deviceClock(std::move(deviceClock)) {
    if (!_storage) throw Engine::ArgumentNullError("storage");
    if (!_trueDateTimeProvider) throw Engine::ArgumentNullError("trueDateTimeProvider");
    if (!_deviceClock) throw Engine::ArgumentNullError("deviceClock");
    // Loading goes into a local State, so a record that fails to load leaves the clock unshifted
    // and on the true provider.
    State stored;
    if (_storage->ItemExists(StorageName) && StorageExtensions::TryLoad(*_storage, StorageName, stored)) {
        _useSystemClock = stored.useSystemClock;
        _offset = stored.offset;
    }
}

Engine::DateTime DebugDateTimeProvider::utcNow() const {
    // The offset applies to whichever clock is chosen: 12:00 with an offset of two hours reads as
    // 14:00.
    return (_useSystemClock ? _deviceClock->utcNow() : _trueDateTimeProvider->utcNow()) + _offset;
}

Engine::DateTime DebugDateTimeProvider::now() const {
    return (_useSystemClock ? _deviceClock->localNow() : _trueDateTimeProvider->now()) + _offset;
}

void DebugDateTimeProvider::Save() {
    // These are the values the constructor starts from without an item, so nothing needs storing.
    if (!_useSystemClock && _offset == Engine::TimeSpan::Zero) {
        if (_storage->ItemExists(StorageName)) _storage->Delete(StorageName);
        return;
    }
    StorageExtensions::Save(*_storage, StorageName, State{_useSystemClock, _offset});
}

// The stored item survives until Save is called, so without it the old shift returns with the next
// instance.
void DebugDateTimeProvider::Reset() {
    _offset = Engine::TimeSpan::Zero;
    _useSystemClock = false;
}

void DebugDateTimeProvider::State::Reflect(Engine::TypeBuilder<State>& t) {
    t.Name("DebugDateTimeProvider.State")
        .Field("useSystemClock", &State::useSystemClock)
        .Field("offset", &State::offset);
}

} // namespace Vellgate::Online
