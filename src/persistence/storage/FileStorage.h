#pragma once
// A storage whose entries hold the serializer's own format (JSON as bound at start-up); reading sniffs BSON, else JSON.
// A null serializer is ArgumentNullError "serializer".

#include "persistence/storage/BaseFileStorage.h"

#include <memory>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Serialization {
class ISerializer;
}

namespace Vellgate::Persistence::Storage {

class FileStorage final : public BaseFileStorage {
public:
    FileStorage(std::shared_ptr<IDirectory> directory, std::shared_ptr<Serialization::ISerializer> serializer);

    static void Reflect(Engine::TypeBuilder<FileStorage>& t);

protected:
    void WriteObject(const Engine::TypeInfo& type, const void* obj, Engine::Stream& outputStream) override;
    void ReadObject(const Engine::TypeInfo& type, void* target, Engine::Stream& inputStream) override;

private:
    std::shared_ptr<Serialization::ISerializer> _serializer;
};

} // namespace Vellgate::Persistence::Storage
