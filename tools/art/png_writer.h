#pragma once
// Writes RGBA pictures as PNG files: one zlib-compressed IDAT, no filters but "none" per row, which
// is all a flat-coloured placeholder picture needs to stay small.
#include <cstdint>
#include <string>
#include <vector>

namespace art {

// False (and nothing half-written left under `path`) when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace art
