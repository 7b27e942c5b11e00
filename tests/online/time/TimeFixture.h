/*
 * Lets clock tests run without a real device, disk or time server. One virtual clock is shared by
 * the fake device and the scripted true clock, so advancing it moves uptime and both times
 * together. A test starts a synchronisation, lets time pass, and then decides the outcome through
 * Finish. Stored state and warnings are kept in memory, where the test can read them afterwards.
 */
#pragma once
// What the clock tests share: a device whose uptime and boot id the test
// sets, an in-memory storage that can be made to fail, a true clock the
// test answers by hand, and the log lines of a test.

#include "core/app/IDeviceUtility.h"
#include "core/logging/Log.h"
#include "engine/base/Errors.h"
#include "engine/platform/VirtualClock.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "online/ISynchronizedDateTimeProvider.h"
#include "online/OnlineTypes.h"
#include "persistence/storage/IStorage.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace TimeTests {

namespace Online = Vellgate::Online;

// Only uptime and boot id matter here; the rest are fixed fillers. The boot id is public so that a
// test can play a reboot by changing it, or a platform without one by clearing it.
class FakeDevice final : public Vellgate::Core::App::IDeviceUtility {
public:
    explicit FakeDevice(std::shared_ptr<Engine::VirtualClock> clock, std::string bootId = "boot-1")
        : clock(std::move(clock)), bootId(std::move(bootId)) {}
    void SetDeviceClipBoard(const std::string&) override {}
    std::string GetDeviceType() override { return "Test"; }
    std::string GetFreeDeviceMemory() override { return "0"; }
    std::string GetUsedApplicationMemory() override { return "0"; }
    std::string GetTotalDiskSpace() override { return "0"; }
    std::string GetFreeDiskSpace() override { return "0"; }
    Engine::TimeSpan GetUptime() override { return clock->uptime(); }
    std::string GetBootId() override { return bootId; }
    int GetAndroidAPILevel() override { return 0; }

    std::shared_ptr<Engine::VirtualClock> clock;
    std::string bootId;
};

class MemoryStorage final : public Vellgate::Persistence::Storage::IStorage {
public:
    void Save(std::string_view name, const Engine::TypeInfo& type, const void* obj) override {
        // Thrown before the map is touched, so a failed save leaves the previously stored item as
        // it was.
        if (failSaves) throw Engine::IOError("Disk full");
        // Stores a clone rather than the caller's pointer, replacing an item of the same name. The
        // type is held by address and must outlive the storage.
        items[std::string(name)] = {&type, type.Clone(obj)};
    }
    void Load(const Engine::TypeInfo& type, std::string_view name, void* target) override {
        const auto found = items.find(std::string(name));
        if (found == items.end()) throw Engine::IOError("Could not find file '" + std::string(name) + "'.");
        // Copies into the caller's object. A missing name has thrown by now, so the target is
        // untouched in that case.
        type.Copy(target, found->second.second.get());
    }
    bool ItemExists(std::string_view name) override { return items.count(std::string(name)) != 0; }
    void Delete(std::string_view name) override { items.erase(std::string(name)); }
    bool Revert(std::string_view) override { return false; }

    // Returns null for an unknown name. T must be the type the item was saved with, as the cast
    // does not check it. The storage keeps ownership, and the pointer holds only until that item
    // is saved again or deleted.
    template <class T>
    const T* Get(const std::string& name) const {
        const auto found = items.find(name);
        return found == items.end() ? nullptr : static_cast<const T*>(found->second.second.get());
    }

    bool failSaves = false;
    std::map<std::string, std::pair<const Engine::TypeInfo*, std::shared_ptr<void>>> items;
};

// A true clock the test answers: Finish(time) makes it synchronised at time
// (advancing with the device clock from then on), Finish() fails.
class ScriptedTrueClock final : public Online::ISynchronizedDateTimeProvider {
public:
    explicit ScriptedTrueClock(std::shared_ptr<Engine::VirtualClock> device) : device(std::move(device)) {}
    // Follows the device clock even after synchronising: with a skew of one day, moving the device
    // by two seconds moves this time by two seconds as well.
    Engine::DateTime utcNow() const override { return synced ? device->utcNow() + skew : device->utcNow(); }
    bool isSynchronized() const override { return synced; }
    bool isSynchronizing() const override { return pending; }
    std::shared_future<bool> SynchronizeAsync() override {
        // Counts joined calls too, so a test can tell whether its caller shares one request or
        // asks again.
        ++calls;
        if (!pending) {
            // A promise can be fulfilled only once, so each new exchange needs its own; calls made
            // while it is pending get the same future.
            promise = std::promise<bool>();
            task = promise.get_future().share();
            pending = true;
        }
        return task;
    }
    // Call it once for each started exchange; a second call without a new SynchronizeAsync would
    // make set_value throw. An empty skew is a failure and leaves an earlier synchronisation in
    // force.
    void Finish(std::optional<Engine::TimeSpan> trueSkew) {
        if (trueSkew) {
            skew = *trueSkew;
            synced = true;
        }
        // Cleared before the promise is fulfilled, so whoever the result wakes already sees the
        // final state.
        pending = false;
        promise.set_value(trueSkew.has_value());
    }

    std::shared_ptr<Engine::VirtualClock> device;
    Engine::TimeSpan skew;
    bool synced = false;
    bool pending = false;
    int calls = 0;
    std::promise<bool> promise;
    std::shared_future<bool> task;
};

// Keeps entries of level Warning and above as "tag: message", starting from its construction. An
// empty list therefore means no warnings, not that nothing was logged.
class LogJournal {
public:
    LogJournal() {
        _subscription = Vellgate::Core::Logging::Log::messageLogged().Subscribe(
            [this](Vellgate::Core::Logging::LogLevel level, const std::string& tag, std::string_view message) {
                if (level >= Vellgate::Core::Logging::LogLevel::Warning)
                    lines.push_back(tag + ": " + std::string(message));
            });
    }
    std::vector<std::string> lines;

private:
    // Declared after lines, so it is destroyed first and the callback's target outlives the
    // subscription.
    Engine::Subscription _subscription;
};

inline void RegisterOnlineTypes() { Online::RegisterOnlineTypes(Engine::TypeRegistry::Default()); }

} // namespace TimeTests
