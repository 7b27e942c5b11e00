#pragma once
// The root record of the device-data file: application versions and
// install dates, the device id sent to the backend, the feedback-prompt
// state, the settings set picked in test builds and the interrupted run.
// It has no wrapper: callers change its members through ISaveGame::device.
//
// UpdateAppUpdateData (the main screen's load, once a start): the first
// start stamps the install date and version; a start with another version
// stamps the update date and moves the old version to previousVersion; the
// same version changes nothing. It saves nothing (the next save writes it).

#include "engine/base/DateTime.h"
#include "online/OnlineSettingsSetInfo.h"
#include "online/UserFeedbackSaveData.h"
#include "persistence/save/IVersionedData.h"
#include "persistence/save/ResumeRunSaveData.h"

#include <optional>
#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {

class DeviceData : public IVersionedData {
public:
    static constexpr int currentDataVersion = 1;
    // Keys every version of the file has written (the first, which had none,
    // is read only by the migrations).
    static constexpr const char* KeysOfEveryVersion[] = {"dataVersion"};

    std::optional<Online::OnlineSettingsSetInfo> onlineSettingsSetUsed;
    ResumeRunSaveData resumeRunData;
    Online::UserFeedbackSaveData userFeedbackData;
    std::string currentVersion = "Unknown";
    std::string previousVersion = "Unknown";
    std::string initialVersionInstalled = "Unknown";
    Engine::DateTime initialInstallDate = Engine::DateTime::MinValue;
    Engine::DateTime newestUpdateDate = Engine::DateTime::MinValue;
    std::string newUpdateNotificationVersion = "Unknown";
    std::optional<std::string> halvexDeviceId;

    void UpdateAppUpdateData(const std::string& applicationVersion, Engine::DateTime localNow);

    int dataVersion() const override { return _dataVersion; }
    void setDataVersion(int value) { _dataVersion = value; }

    static void Reflect(Engine::TypeBuilder<DeviceData>& t);

private:
    int _dataVersion = currentDataVersion;
};

} // namespace Vellgate::Persistence::Save
