#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace route {

using Sha256Digest = std::array<std::uint8_t, 32>;

// SHA-256 (FIPS 180-4), and HMAC over it (RFC 2104): the same bytes on every machine, so
// that a seed or a check value made once can be made again anywhere.
Sha256Digest Sha256(std::string_view bytes);
Sha256Digest HmacSha256(std::string_view key, std::string_view message);

// The digest as 64 lower-case hexadecimal digits.
std::string HexText(const Sha256Digest& digest);

} // namespace route
