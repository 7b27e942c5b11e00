// Any bytes give a tree or an engine error, never a read out of bounds;
// a tree read from BSON writes back to a document that reads again.
#include "engine/base/Errors.h"
#include "persistence/serialization/BsonReader.h"
#include "persistence/serialization/BsonWriter.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

using namespace Vellgate::Persistence::Serialization;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Value tree;
    try {
        tree = BsonReader::ReadDocument(std::span<const std::uint8_t>(data, size), size % 2 == 0);
    } catch (const Engine::Exception&) {
        return 0;
    }
    std::vector<std::uint8_t> out;
    BsonWriter writer(out);
    writer.WriteRootValue(tree);
    (void)BsonReader::ReadDocument(out, size % 2 == 0);
    return 0;
}
