#pragma once
// Shared set-up for the logging tests: a fresh type registry with the log
// types, empty preferences, a content folder of its own holding the
// settings asset the test writes, and a recording of every console entry.

#include "TestTempFolder.h"
#include "core/logging/Log.h"
#include "core/logging/LogData.h"
#include "core/logging/LogDataProvider.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/loop/Console.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/TypeBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Vellgate::Core::Logging::Testing {

struct ConsoleEntry {
    std::string message;
    Engine::LogType type;
};

class LoggingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Console::Reset();
        Engine::Console::setEcho(false);
        Engine::TypeRegistry::ResetDefaultForTests();
        LogData::RegisterTypes(Engine::TypeRegistry::Default());
        Engine::PlayerPrefs::ResetForTests();
        LogDataProvider::ResetForTests();
        Log::ResetForTests();
        _temp = std::make_unique<TestSupport::TestTempFolder>("vg-logging");
        _root = _temp->path();
        std::filesystem::create_directories(_root / "content" / "Logging");
        _console = Engine::Console::messageReceivedThreaded().Subscribe(
            [this](const std::string& message, const std::string&, Engine::LogType type) {
                std::lock_guard lock(_mutex);
                _entries.push_back({message, type});
            });
    }

    void TearDown() override {
        LogDataProvider::ResetForTests();
        Log::ResetForTests();
        _assets.reset();
        _console.Unsubscribe();
        _temp.reset();
    }

    // Writes content/Logging/LogData.json and installs a database over it.
    void WriteSettings(const std::string& fields) {
        std::ofstream(_root / "content" / "Logging" / "LogData.json")
            << R"({"type": "LogData", "fields": )" << fields << "}";
        InstallAssets();
    }
    void InstallAssets() {
        _assets = std::make_unique<Engine::AssetDatabase>(_root / "content");
        LogDataProvider::setAssets(_assets.get());
    }

    std::vector<ConsoleEntry> entries() {
        std::lock_guard lock(_mutex);
        return _entries;
    }
    void ClearEntries() {
        std::lock_guard lock(_mutex);
        _entries.clear();
    }

    std::unique_ptr<TestSupport::TestTempFolder> _temp;
    std::filesystem::path _root;
    std::unique_ptr<Engine::AssetDatabase> _assets;

private:
    std::mutex _mutex;
    std::vector<ConsoleEntry> _entries;
    Engine::Subscription _console;
};

// Settings used by several tests: three tags, a duplicate and no frame count.
inline const char* StandardSettings = R"({
    "includeFrameCount": false,
    "settings": [
        {"tag": "Shop", "level": "Error"},
        {"tag": "StateMachine", "level": "Info"},
        {"tag": "Dup", "level": "Info"},
        {"tag": "Dup", "level": "None"}
    ]})";

} // namespace Vellgate::Core::Logging::Testing
