/*
 * Works out a WAV file's playing time by walking its chunk headers, without loading the samples.
 * The byte rate in "fmt " must come before "data", whose stated size is divided by it; every other
 * outcome gives none.
 */
#include "platform/audio/WavInfo.h"

#include <cstdint>
#include <cstring>
#include <fstream>

namespace tint {

namespace {
std::uint32_t le32(const unsigned char* p) {
    // Lowest byte first: 44 AC 00 00 gives 44100. The top byte is made unsigned before its shift,
    // which could otherwise reach an int's sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
}  // namespace

std::optional<double> wavSeconds(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), 12)) return std::nullopt;
    if (std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) return std::nullopt;
    std::uint32_t byteRate = 0;
    unsigned char chunk[8];
    // Walk the chunks: "fmt " gives the byte rate, "data" the length; others are skipped.
    for (int guard = 0; guard < 64 && in.read(reinterpret_cast<char*>(chunk), 8); ++guard) {
        std::uint32_t size = le32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return std::nullopt;
            byteRate = le32(fmt + 8);
            // Skips the rest of the chunk plus the pad byte that follows an odd size: 18 skips 2,
            // and 17 skips 1 + 1.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (byteRate == 0) return std::nullopt;
            return static_cast<double>(size) / byteRate;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return std::nullopt;
}

}  // namespace tint
