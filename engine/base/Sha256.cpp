#include "engine/base/Sha256.h"

#include <algorithm>
#include <openssl/evp.h>

namespace Engine {

Sha256::Sha256() : HashAlgorithm(EVP_MD_fetch(nullptr, "SHA256", nullptr), "Sha256") {}

std::array<std::uint8_t, Sha256::HashSizeBytes> Sha256::HashData(std::span<const std::uint8_t> data) {
    std::array<std::uint8_t, HashSizeBytes> out{};
    Sha256 sha;
    sha.TransformFinalBlock(data);
    auto h = sha.hash();
    std::copy(h.begin(), h.end(), out.begin());
    return out;
}

} // namespace Engine
