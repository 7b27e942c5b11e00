/*
 * Keeps the version history of the installed application in the device record and registers the
 * record's members. Both date checks work on the values already in the record, so it must be
 * loaded before UpdateAppUpdateData is called.
 */
#include "persistence/save/DeviceData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Persistence::Save {

void DeviceData::UpdateAppUpdateData(const std::string& applicationVersion, Engine::DateTime localNow) {
    if (initialInstallDate == Engine::DateTime::MinValue) {
        initialInstallDate = localNow;
        initialVersionInstalled = applicationVersion;
    }
    // The first start enters here too, as currentVersion is still "Unknown": with version "1.2"
    // both dates are set, previousVersion stays "Unknown" and currentVersion becomes "1.2".
    if (currentVersion != applicationVersion) {
        newestUpdateDate = localNow;
        previousVersion = currentVersion;
        currentVersion = applicationVersion;
    }
}

// DataMigrations reads the static currentDataVersion through this list; without it, adding a
// device step throws.
void DeviceData::Reflect(Engine::TypeBuilder<DeviceData>& t) {
    using D = DeviceData;
    t.Name("DeviceData")
        .Field("onlineSettingsSetUsed", &D::onlineSettingsSetUsed)
        .Field("resumeRunData", &D::resumeRunData)
        .Field("userFeedbackData", &D::userFeedbackData)
        .Field("currentVersion", &D::currentVersion)
        .Field("previousVersion", &D::previousVersion)
        .Field("initialVersionInstalled", &D::initialVersionInstalled)
        .Field("initialInstallDate", &D::initialInstallDate)
        .Field("newestUpdateDate", &D::newestUpdateDate)
        .Field("newUpdateNotificationVersion", &D::newUpdateNotificationVersion)
        .Field("halvexDeviceId", &D::halvexDeviceId)
        .StaticField("currentDataVersion", &D::currentDataVersion)
        .Property("dataVersion", &D::dataVersion, &D::setDataVersion);
}

} // namespace Vellgate::Persistence::Save
