// CRC-32 of ZIP and PNG (ISO 3309, ITU-T V.42; ISO/IEC 15948 annex D).
#pragma once

#include <cstdint>
#include <string_view>

// Reflected polynomial 0xEDB88320, initial value 0xFFFFFFFF, final inversion.
// The empty sequence gives 0.
std::uint32_t Crc32(std::string_view Bajtovi);
