#include "core/streams/Checksum.h"

#include "engine/base/Sha1.h"
#include "engine/base/Sha256.h"

namespace Vellgate::Core::Streams {

namespace {
std::span<const std::uint8_t> Bytes(std::string_view text) {
    return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}
} // namespace

std::array<std::uint8_t, 20> Checksum::ComputeSHA1(std::span<const std::uint8_t> data) {
    return Engine::Sha1::HashData(data);
}

std::array<std::uint8_t, 32> Checksum::ComputeSHA256(std::span<const std::uint8_t> data) {
    return Engine::Sha256::HashData(data);
}

std::array<std::uint8_t, 20> Checksum::ComputeSHA1(std::string_view text) { return ComputeSHA1(Bytes(text)); }

std::array<std::uint8_t, 32> Checksum::ComputeSHA256(std::string_view text) { return ComputeSHA256(Bytes(text)); }

} // namespace Vellgate::Core::Streams
