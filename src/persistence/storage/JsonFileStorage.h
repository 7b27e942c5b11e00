#pragma once
// A storage whose entries hold JSON text (UTF-8, no byte-order mark).
// A null jsonSerializer is ArgumentNullError "jsonSerializer".

#include "persistence/storage/BaseFileStorage.h"

#include <memory>

namespace Vellgate::Persistence::Serialization {
class IJsonSerializer;
}

namespace Vellgate::Persistence::Storage {

class JsonFileStorage final : public BaseFileStorage {
public:
    JsonFileStorage(std::shared_ptr<IDirectory> directory,
                    std::shared_ptr<Serialization::IJsonSerializer> jsonSerializer);

protected:
    void WriteObject(const Engine::TypeInfo& type, const void* obj, Engine::Stream& outputStream) override;
    void ReadObject(const Engine::TypeInfo& type, void* target, Engine::Stream& inputStream) override;

private:
    std::shared_ptr<Serialization::IJsonSerializer> _jsonSerializer;
};

} // namespace Vellgate::Persistence::Storage
