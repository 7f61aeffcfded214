#pragma once
// The CRC-32 of zip files and PNG (reflected polynomial 0xEDB88320), the checksum a bundle's
// description promises for its package.
//
//   std::uint32_t crc = engine::Crc32(bytes);   // Crc32("123456789") == 0xCBF43926
#include <cstdint>
#include <span>

namespace engine {

std::uint32_t Crc32(std::span<const std::uint8_t> bytes);

}  // namespace engine
