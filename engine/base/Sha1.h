#pragma once
// SHA-1 (160-bit digest). See HashAlgorithm for the protocol and failures.

#include "engine/base/HashAlgorithm.h"

#include <array>

namespace Engine {

class Sha1 final : public HashAlgorithm {
public:
    static constexpr std::size_t HashSizeBytes = 20;
    Sha1();
    // One-shot digest.
    static std::array<std::uint8_t, HashSizeBytes> HashData(std::span<const std::uint8_t> data);

private:
    void Reset() override;
    void Compress(const std::uint8_t* block) override;
};

} // namespace Engine
