#pragma once
// The installation identifier: a random id made on first use and stored
// under ".installationInfo-nobackup", followed by the device identifier
// given at construction (no separator). A stored id that cannot be read
// is replaced by a new one. Nothing in the game binds a consumer yet.
//
// Fails: a null storage is ArgumentNullError("storage").

#include "online/IInstallationInfo.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Vellgate::Persistence::Storage {
class IStorage;
}

namespace Vellgate::Online {

struct InstallationInfoModel {
    std::string id;

    static void Reflect(Engine::TypeBuilder<InstallationInfoModel>& t);
};

class InstallationInfo : public IInstallationInfo {
public:
    static constexpr const char* StorageKey = ".installationInfo-nobackup";

    InstallationInfo(std::shared_ptr<Persistence::Storage::IStorage> storage, std::string deviceId);
    std::string id() override;

private:
    std::shared_ptr<Persistence::Storage::IStorage> _storage;
    std::string _deviceId;
    std::optional<InstallationInfoModel> _info;
};

} // namespace Vellgate::Online
