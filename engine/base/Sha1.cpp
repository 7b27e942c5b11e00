#include "engine/base/Sha1.h"

#include <algorithm>
#include <openssl/evp.h>

namespace Engine {

Sha1::Sha1() : HashAlgorithm(EVP_MD_fetch(nullptr, "SHA1", nullptr), "Sha1") {}

std::array<std::uint8_t, Sha1::HashSizeBytes> Sha1::HashData(std::span<const std::uint8_t> data) {
    std::array<std::uint8_t, HashSizeBytes> out{};
    Sha1 sha;
    sha.TransformFinalBlock(data);
    auto h = sha.hash();
    std::copy(h.begin(), h.end(), out.begin());
    return out;
}

} // namespace Engine
