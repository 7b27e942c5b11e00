/*
 * Builds the installation id from a stored random part and the device id. The first call to id()
 * loads or creates the random part and caches it in _info; later calls skip storage.
 */
#include "online/InstallationInfo.h"

#include "engine/base/Errors.h"
#include "engine/base/Guid.h"
#include "engine/reflect/TypeBuilder.h"
#include "persistence/storage/StorageExtensions.h"

namespace Vellgate::Online {

void InstallationInfoModel::Reflect(Engine::TypeBuilder<InstallationInfoModel>& t) {
    t.Name("InstallationInfoModel").Field("id", &InstallationInfoModel::id);
}

InstallationInfo::InstallationInfo(std::shared_ptr<Persistence::Storage::IStorage> storage, std::string deviceId)
    : _storage(std::move(storage)), _deviceId(std::move(deviceId)) {
    if (!_storage) throw Engine::ArgumentNullError("storage");
}

std::string InstallationInfo::id() {
    if (!_info) {
        InstallationInfoModel model;
        // A loaded model with an empty id counts as missing, so it is replaced and saved too.
        if (!Persistence::Storage::StorageExtensions::TryLoad(*_storage, StorageKey, model) || model.id.empty()) {
            model.id = Engine::Guid::NewGuid().ToString("N");
            Persistence::Storage::StorageExtensions::Save(*_storage, StorageKey, model);
        }
        _info = std::move(model);
    }
    // The device id is joined on at each call and is not part of the stored model: "ab12" with
    // "dev" gives "ab12dev".
    return _info->id + _deviceId;
}

} // namespace Vellgate::Online
