/*
 * Tells the time as an anchor, _startTime, plus the engine's running seconds, so a read needs
 * neither network nor wall clock. The constructor picks the first anchor from the best source
 * available, and a finished synchronisation replaces it. No callback does that: the public reads
 * and SynchronizeAsync first call TakeUpSynchronization, which is why the anchor and flags are
 * mutable and change inside const methods. Nothing is locked, so these calls belong on one thread.
 */
#include "online/UptimeDateTimeProvider.h"

#include "core/app/IDeviceUtility.h"
#include "core/logging/Log.h"
#include "engine/base/Errors.h"
#include "engine/loop/Time.h"
#include "engine/platform/IClock.h"
#include "engine/reflect/TypeBuilder.h"
#include "persistence/storage/IStorage.h"
#include "persistence/storage/StorageExtensions.h"

#include <cmath>

namespace Vellgate::Online {

namespace {

const Core::Logging::Log& ClassLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("UptimeDateTimeProvider");
    return *log;
}

// valid() comes first because waiting on a future without shared state is undefined. The zero
// timeout makes this a poll that does not block.
bool IsReady(const std::shared_future<bool>& task) {
    return task.valid() && task.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

UptimeDateTimeProvider::UptimeDateTimeProvider(std::shared_ptr<Persistence::Storage::IStorage> storage,
                                               std::shared_ptr<Core::App::IDeviceUtility> deviceUtility,
                                               std::shared_ptr<ISynchronizedDateTimeProvider> trueDateTimeProvider,
                                               std::shared_ptr<Engine::IClock> deviceClock,
                                               std::function<double()> realtime)
    : _storage(std::move(storage)), _deviceUtility(std::move(deviceUtility)),
      _trueDateTimeProvider(std::move(trueDateTimeProvider)), _deviceClock(std::move(deviceClock)),
      _realtime(std::move(realtime)) {
    if (!_storage) throw Engine::ArgumentNullError("storage");
    if (!_deviceUtility) throw Engine::ArgumentNullError("deviceUtility");
    if (!_deviceClock) throw Engine::ArgumentNullError("deviceClock");
    _bootId = _deviceUtility->GetBootId();
    // Subtracting the seconds already run moves each anchor back to engine start. If it is
    // 12:00:40 and 40 seconds have run, the anchor is 12:00:00, and at 100 seconds utcNow gives
    // 12:01:40.
    const Engine::TimeSpan sinceStart = Engine::TimeSpan::FromSeconds(Realtime());
    if (_trueDateTimeProvider && _trueDateTimeProvider->isSynchronized()) {
        _startTime = _trueDateTimeProvider->utcNow() - sinceStart;
        _isSynchronized = true;
        return;
    }
    State stored;
    if (!_bootId.empty() && Persistence::Storage::StorageExtensions::TryLoad(*_storage, StorageName, stored) &&
        stored.bootId == _bootId) {
        // Boot time plus uptime is the present. Booted at 08:00, up two hours and running for 10
        // seconds, the anchor becomes 09:59:50. The boot id must match, since uptime counts from
        // that boot only.
        _startTime = stored.bootTime + _deviceUtility->GetUptime() - sinceStart;
        _isSynchronized = true;
        return;
    }
    _startTime = _deviceClock->utcNow() - sinceStart;
}

double UptimeDateTimeProvider::Realtime() const {
    return _realtime ? _realtime() : Engine::Time::realtimeSinceStartupAsDouble();
}

Engine::DateTime UptimeDateTimeProvider::utcNow() const {
    TakeUpSynchronization();
    // Rounds to whole milliseconds: 1.2346 seconds adds 1235 ms.
    return Engine::DateTime::SpecifyKind(_startTime +
                                             Engine::TimeSpan::FromMilliseconds(std::nearbyint(Realtime() * 1000.0)),
                                         Engine::DateTimeKind::Utc);
}

bool UptimeDateTimeProvider::isSynchronized() const {
    TakeUpSynchronization();
    return _isSynchronized;
}

bool UptimeDateTimeProvider::isSynchronizing() const {
    TakeUpSynchronization();
    return _pending;
}

std::shared_future<bool> UptimeDateTimeProvider::SynchronizeAsync() {
    TakeUpSynchronization();
    if (_pending) return _synchronizationTask;
    if (!_trueDateTimeProvider) {
        std::promise<bool> none;
        none.set_value(false);
        _synchronizationTask = none.get_future().share();
        return _synchronizationTask;
    }
    try {
        _synchronizationTask = _trueDateTimeProvider->SynchronizeAsync();
        // Set only after the call has returned, so a throwing provider leaves nothing pending and
        // the next call can try again.
        _pending = true;
    } catch (const std::exception& error) {
        ClassLog().Error(std::string("Exception: ") + error.what());
        std::promise<bool> failed;
        failed.set_value(false);
        _synchronizationTask = failed.get_future().share();
    }
    // Takes up an answer that was ready at once, before the caller sees the future.
    TakeUpSynchronization();
    return _synchronizationTask;
}

void UptimeDateTimeProvider::TakeUpSynchronization() const {
    if (!_pending || !IsReady(_synchronizationTask)) return;
    // Cleared before get(), which rethrows a stored failure; otherwise each later read would meet
    // and log the same failure again.
    _pending = false;
    try {
        (void)_synchronizationTask.get();
        // The true clock says why it failed, if it tried at all.
        if (!_trueDateTimeProvider->isSynchronized()) return;
        const Engine::DateTime trueNow = _trueDateTimeProvider->utcNow();
        // The anchor in memory is replaced before anything is saved, and without a boot id the
        // method ends there. The saved value is a different moment: at 12:00 with two hours of
        // uptime, bootTime is 10:00.
        _startTime = trueNow - Engine::TimeSpan::FromSeconds(Realtime());
        _isSynchronized = true;
        if (_bootId.empty()) return;
        State state{_bootId, trueNow - _deviceUtility->GetUptime()};
        Persistence::Storage::StorageExtensions::Save(*_storage, StorageName, state);
    } catch (const std::exception& error) {
        ClassLog().Error(std::string("Exception: ") + error.what());
    }
}

void UptimeDateTimeProvider::State::Reflect(Engine::TypeBuilder<State>& t) {
    t.Name("UptimeDateTimeProvider.State").Field("bootId", &State::bootId).Field("bootTime", &State::bootTime);
}

// The realtime argument is not registered, so an instance built through reflection runs on
// Engine::Time.
void UptimeDateTimeProvider::Reflect(Engine::TypeBuilder<UptimeDateTimeProvider>& t) {
    t.Name("UptimeDateTimeProvider")
        .Implements<ISynchronizedDateTimeProvider>()
        .Implements<IDateTimeProvider>()
        .Constructor<std::shared_ptr<Persistence::Storage::IStorage>, std::shared_ptr<Core::App::IDeviceUtility>,
                     std::shared_ptr<ISynchronizedDateTimeProvider>, std::shared_ptr<Engine::IClock>>(
            {"storage", "deviceUtility", "trueDateTimeProvider", "deviceClock"});
}

} // namespace Vellgate::Online
