/*
 * Builds a whole PNG in memory, then puts it on disk in one step. WritePng lays the pixels out as
 * rows with a filter byte each, compresses them in one go and wraps header, data and end mark with
 * Chunk. Put32 supplies the big-endian numbers that the format asks for.
 */
#include "tools/art/png_writer.h"

#include <zlib.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace art {
namespace {

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The length counts only the data, while the checksum covers the type and the data; `start` is
// taken after the length is written to keep it out. `type` must have at least four characters.
void Chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
  Put32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
  Put32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
  const auto w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
  // The row copies below rely on this exact size: 2 by 3 pixels need 24 bytes.
  if (width <= 0 || height <= 0 || rgba.size() != w * h * 4) return false;
  std::vector<std::uint8_t> raw;
  raw.reserve((w * 4 + 1) * h);
  for (std::size_t y = 0; y < h; ++y) {
    raw.push_back(0);  // filter: none
    raw.insert(raw.end(), rgba.begin() + static_cast<std::ptrdiff_t>(y * w * 4),
               rgba.begin() + static_cast<std::ptrdiff_t>((y + 1) * w * 4));
  }
  // The worst-case size goes in and compress2 replaces it with the real one, to which `packed` is
  // then cut.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_SPEED) != Z_OK) {
    return false;
  }
  packed.resize(packedSize);

  std::vector<std::uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<std::uint8_t> header;
  Put32(header, static_cast<std::uint32_t>(width));
  Put32(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter set, no interlace
  Chunk(file, "IHDR", header);
  Chunk(file, "IDAT", packed);
  Chunk(file, "IEND", {});

  // Written aside and renamed, so a build stopped half-way never leaves a broken picture behind.
  const std::string part = path + ".part";
  {
    // The inner block closes the stream before the rename.
    std::ofstream out(part, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    if (!out) return false;
  }
  std::error_code ec;
  std::filesystem::rename(part, path, ec);
  return !ec;
}

}  // namespace art
