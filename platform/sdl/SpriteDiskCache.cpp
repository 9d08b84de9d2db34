#include "platform/sdl/SpriteDiskCache.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

namespace tint {

namespace {
namespace fs = std::filesystem;

constexpr std::uint32_t kMagic = 0x54534331;  // "TSC1"
constexpr int kLargestSide = 8192;

// Written and read as raw memory, so layout and byte order are the machine's own. Changing a field
// calls for a new kMagic, or old files would be misread.
struct Header {
    std::uint32_t magic = kMagic;
    std::uint32_t width = 0, height = 0;
    std::uint64_t sourceBytes = 0;
};

std::uint64_t fnv1a(const std::string& text) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}
}  // namespace

fs::path SpriteDiskCache::defaultFolder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    // A relative path is ignored, as it would depend on the directory the game was started from.
    // With neither variable usable the result is empty, which means no cache.
    if (cache && *cache && fs::path(cache).is_absolute()) return fs::path(cache) / "tintmaze" / "sprites";
    const char* home = std::getenv("HOME");
    if (home && *home && fs::path(home).is_absolute())
        return fs::path(home) / ".cache" / "tintmaze" / "sprites";
    return {};
}

fs::path SpriteDiskCache::fileFor(const std::string& svg, int width) const {
    char name[64];
    std::snprintf(name, sizeof name, "%016llx-%d.argb", static_cast<unsigned long long>(fnv1a(svg)), width);
    return folder_ / name;
}

// One read for the whole file: the header and the pixels straight into the surface (an ARGB
// surface's rows are packed, so its pixels are one run). A byte more is asked for, so a file longer
// than its header says shows as one that does not match.
SpriteDecoder::Surface SpriteDiskCache::load(const std::string& svg, int width) const {
    if (folder_.empty() || width <= 0 || width > kLargestSide) return nullptr;
    int fd = ::open(fileFor(svg, width).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return nullptr;
    struct stat st {};
    std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    bool sane = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > static_cast<off_t>(sizeof(Header));
    std::size_t fileBytes = sane ? static_cast<std::size_t>(st.st_size) : 0;
    std::size_t pixelBytes = sane ? fileBytes - sizeof(Header) : 0;
    int height = pixelBytes % rowBytes == 0 ? static_cast<int>(pixelBytes / rowBytes) : 0;
    void* mapped = height > 0 && height <= kLargestSide
                       ? ::mmap(nullptr, fileBytes, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0)
                       : MAP_FAILED;
    ::close(fd);
    if (mapped == MAP_FAILED) return nullptr;
    Header h;
    std::memcpy(&h, mapped, sizeof h);
    bool ok = h.magic == kMagic && h.sourceBytes == svg.size() && h.width == static_cast<std::uint32_t>(width) &&
              h.height == static_cast<std::uint32_t>(height);
    // Read only (a texture is made from it), so the pages stay the file's own.
    SDL_Surface* s = ok ? SDL_CreateRGBSurfaceWithFormatFrom(static_cast<char*>(mapped) + sizeof(Header), width,
                                                              height, 32, static_cast<int>(rowBytes),
                                                              SDL_PIXELFORMAT_ARGB8888)
                        : nullptr;
    if (!s) {
        ::munmap(mapped, fileBytes);
        return nullptr;
    }
    return SpriteDecoder::Surface(s, SpriteDecoder::FreeSurface{mapped, fileBytes});
}

void SpriteDiskCache::store(const std::string& svg, int width, SDL_Surface* surface) const {
    // load insists on the requested width, so a surface of another width would be stored but never
    // accepted.
    if (folder_.empty() || !surface || surface->w != width) return;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    fs::path file = fileFor(svg, width);
    fs::path part = file;
    part += ".part" + std::to_string(SDL_GetTicks64());
    bool ok = false;
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        Header h;
        h.width = static_cast<std::uint32_t>(argb->w);
        h.height = static_cast<std::uint32_t>(argb->h);
        h.sourceBytes = svg.size();
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        for (int y = 0; y < argb->h; ++y)
            out.write(static_cast<const char*>(argb->pixels) + y * argb->pitch,
                      static_cast<std::streamsize>(argb->w) * 4);
        // Closing writes out what is still buffered, so a full disk may show only now; the stream
        // is tested afterwards for that reason.
        out.close();
        ok = static_cast<bool>(out);
    }
    SDL_FreeSurface(argb);
    // Renamed into place whole, so a second game starting at the same moment never reads half a file.
    if (ok) fs::rename(part, file, ec);
    // Clears away the partial file after a failed write or rename.
    if (!ok || ec) fs::remove(part, ec);
}

}  // namespace tint
