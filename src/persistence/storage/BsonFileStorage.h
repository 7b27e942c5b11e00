#pragma once
// A storage whose entries hold one BSON document.
// A null bsonSerializer is ArgumentNullError "bsonSerializer".

#include "persistence/storage/BaseFileStorage.h"

#include <memory>

namespace Vellgate::Persistence::Serialization {
class IBsonSerializer;
}

namespace Vellgate::Persistence::Storage {

class BsonFileStorage final : public BaseFileStorage {
public:
    BsonFileStorage(std::shared_ptr<IDirectory> directory,
                    std::shared_ptr<Serialization::IBsonSerializer> bsonSerializer);

protected:
    void WriteObject(const Engine::TypeInfo& type, const void* obj, Engine::Stream& outputStream) override;
    void ReadObject(const Engine::TypeInfo& type, void* target, Engine::Stream& inputStream) override;

private:
    std::shared_ptr<Serialization::IBsonSerializer> _bsonSerializer;
};

} // namespace Vellgate::Persistence::Storage
