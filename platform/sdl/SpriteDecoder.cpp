#include "platform/sdl/SpriteDecoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <sys/mman.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

#include "platform/sdl/SpriteDiskCache.h"

namespace tint {

namespace {
// An SVG is rasterised at most this many times taller than wide, however it declares its size.
constexpr int kMaxSvgAspect = 4;

std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// The size in the PNG's header chunk, checked before anything is decoded: the declared size alone
// decides what the decoder allocates.
bool pngSizeAllowed(const std::string& bytes, const std::filesystem::path& file, std::string& problem) {
    static const std::string signature = "\x89PNG\r\n\x1a\n";
    if (bytes.size() < 24 || bytes.compare(0, 8, signature) != 0 || bytes.compare(12, 4, "IHDR") != 0) {
        problem = file.string() + " is not a PNG picture";
        return false;
    }
    std::uint32_t w = bigEndian(bytes, 16), h = bigEndian(bytes, 20);
    if (w == 0 || h == 0 || w > SpriteDecoder::kMaxPngSide || h > SpriteDecoder::kMaxPngSide) {
        problem = file.string() + " declares " + std::to_string(w) + "x" + std::to_string(h) +
                  " pixels; sprites may be at most " + std::to_string(SpriteDecoder::kMaxPngSide) + " on a side";
        return false;
    }
    return true;
}

constexpr double kMaxDeclaredSide = 1e6;

// The numbers an attribute of the root element starts with (at most `count`), or none.
std::vector<double> attributeNumbers(const std::string& svg, std::size_t open, std::size_t close, const char* name,
                                     std::size_t count) {
    std::vector<double> numbers;
    std::string key = std::string(" ") + name + "=";
    std::size_t at = svg.find(key, open);
    if (at == std::string::npos || at > close) return numbers;
    at += key.size();
    if (at < close && (svg[at] == '"' || svg[at] == '\'')) ++at;
    std::string text = svg.substr(at, std::min<std::size_t>(96, close - at));
    const char* p = text.c_str();
    while (numbers.size() < count) {
        while (*p == ' ' || *p == ',') ++p;
        char* end = nullptr;
        double v = std::strtod(p, &end);
        if (end == p) break;
        numbers.push_back(v);
        p = end;
    }
    return numbers;
}

bool sane(double side) {
    return side >= 1 && side <= kMaxDeclaredSide;
}

// SDL_image drops (and leaks) a parse whose size comes out as nothing, so a picture must say its
// size plainly on its root element, by width and height or by a viewBox, as every sprite does.
bool declaresItsSize(const std::string& svg, std::size_t open) {
    std::size_t close = svg.find('>', open);
    if (close == std::string::npos) return false;
    std::vector<double> w = attributeNumbers(svg, open, close, "width", 1);
    std::vector<double> h = attributeNumbers(svg, open, close, "height", 1);
    if (w.size() == 1 && h.size() == 1) return sane(w[0]) && sane(h[0]);
    std::vector<double> box = attributeNumbers(svg, open, close, "viewBox", 4);
    return box.size() == 4 && sane(box[2]) && sane(box[3]);
}

// Skips what may stand before the root element: a byte-order mark, white space, the XML
// declaration, comments and a doctype. Returns where the root element opens, or npos.
std::size_t rootElement(const std::string& svg) {
    std::size_t at = svg.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    while (true) {
        at = svg.find_first_not_of(" \t\r\n", at);
        if (at == std::string::npos || svg[at] != '<') return std::string::npos;
        std::string_view rest = std::string_view(svg).substr(at);
        std::string_view closing = rest.starts_with("<?")     ? "?>"
                                   : rest.starts_with("<!--") ? "-->"
                                   : rest.starts_with("<!")   ? ">"
                                                              : "";
        if (closing.empty()) return at;
        std::size_t end = svg.find(closing, at + 2);
        if (end == std::string::npos) return std::string::npos;
        at = end + closing.size();
    }
}

// The shapes, paints and attributes the game's art is drawn with. SDL_image's reader is safe on
// these and has been seen to read off its tables on others (mangled names, paints that are no
// colour), so a sprite stays within them.
constexpr std::string_view kElements[] = {"svg",  "defs",    "g",        "rect",           "circle",
                                          "ellipse", "path", "polygon",  "polyline",       "line",
                                          "stop", "linearGradient", "radialGradient"};
constexpr std::string_view kAttributes[] = {
    "xmlns",          "version",         "viewBox",      "width",          "height",          "x",
    "y",              "rx",              "ry",           "cx",             "cy",              "r",
    "fx",             "fy",              "d",            "points",         "transform",       "id",
    "x1",             "y1",              "x2",           "y2",             "fill",            "stroke",
    "stroke-width",   "stroke-linecap",  "stroke-linejoin", "stroke-dasharray", "stroke-miterlimit", "opacity",
    "fill-opacity",   "stroke-opacity",  "fill-rule",    "stop-color",     "stop-opacity",    "offset",
    "gradientUnits",  "gradientTransform"};

bool listed(std::string_view name, std::span<const std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Whether every character of `text` passes `ok`.
template <class Ok>
bool every(std::string_view text, Ok ok) {
    return std::all_of(text.begin(), text.end(), [&](char c) { return ok(static_cast<unsigned char>(c)); });
}

// A paint: none, a hex colour, a colour name, or a gradient by id.
bool paintAllowed(std::string_view v) {
    if (v.starts_with('#'))
        return (v.size() == 4 || v.size() == 7) && every(v.substr(1), [](unsigned char c) { return std::isxdigit(c); });
    if (v.starts_with("url(#") && v.ends_with(')'))
        return v.size() > 6 && every(v.substr(5, v.size() - 6), [](unsigned char c) {
                   return std::isalnum(c) || c == '_' || c == '-';
               });
    return !v.empty() && every(v, [](unsigned char c) { return std::isalpha(c); });
}

// Whether every tag is well formed: a name the art uses, then name="value" attributes it uses,
// apart by white space, quoted values without '<', paints that are colours.
bool tagsWellFormed(const std::string& svg) {
    auto isNameChar = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' || c == '.';
    };
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t at = svg.find('<');
    while (at != std::string::npos) {
        std::string_view rest = std::string_view(svg).substr(at);
        if (rest.starts_with("<!--") || rest.starts_with("<?") || rest.starts_with("<!")) {
            std::string_view closing = rest.starts_with("<!--") ? "-->" : rest.starts_with("<?") ? "?>" : ">";
            std::size_t end = svg.find(closing, at + 2);
            if (end == std::string::npos) return false;
            at = svg.find('<', end + closing.size());
            continue;
        }
        std::size_t i = at + 1;
        if (i < svg.size() && svg[i] == '/') ++i;
        std::size_t nameStart = i;
        while (i < svg.size() && isNameChar(svg[i])) ++i;
        if (i == nameStart || !listed(std::string_view(svg).substr(nameStart, i - nameStart), kElements)) return false;
        for (;;) {
            bool spaced = false;
            while (i < svg.size() && isSpace(svg[i])) ++i, spaced = true;
            if (i >= svg.size()) return false;
            if (svg[i] == '>') break;
            if (svg[i] == '/') {
                if (i + 1 >= svg.size() || svg[i + 1] != '>') return false;
                ++i;
                break;
            }
            if (!spaced) return false;
            std::size_t attrStart = i;
            while (i < svg.size() && isNameChar(svg[i])) ++i;
            std::string_view attribute = std::string_view(svg).substr(attrStart, i - attrStart);
            if (i == attrStart || !listed(attribute, kAttributes)) return false;
            while (i < svg.size() && isSpace(svg[i])) ++i;
            if (i >= svg.size() || svg[i] != '=') return false;
            ++i;
            while (i < svg.size() && isSpace(svg[i])) ++i;
            if (i >= svg.size() || (svg[i] != '"' && svg[i] != '\'')) return false;
            std::size_t close = svg.find(svg[i], i + 1);
            if (close == std::string::npos || svg.find('<', i + 1) < close) return false;
            std::string_view value = std::string_view(svg).substr(i + 1, close - i - 1);
            bool paint = attribute == "fill" || attribute == "stroke" || attribute == "stop-color";
            if (paint && !paintAllowed(value)) return false;
            i = close + 1;
        }
        at = svg.find('<', i + 1);
    }
    return true;
}

// Whether every number in the text is plain and within a million: SDL_image's reader turns a
// gradient at -1e300 % into a read far off its tables. A number is a run of digits not glued to a
// name or a colour (#3E4656, id="b2"), with its sign, point and exponent.
bool numbersPlain(const std::string& svg) {
    auto isWordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '#'; };
    for (std::size_t i = 0; i < svg.size(); ++i) {
        bool digitStart = std::isdigit(static_cast<unsigned char>(svg[i])) ||
                          (svg[i] == '.' && i + 1 < svg.size() && std::isdigit(static_cast<unsigned char>(svg[i + 1])));
        if (!digitStart || (i > 0 && (isWordChar(svg[i - 1]) || svg[i - 1] == '.'))) continue;
        std::size_t end = i;
        while (end < svg.size() && (std::isdigit(static_cast<unsigned char>(svg[end])) || svg[end] == '.')) ++end;
        if (end < svg.size() && (svg[end] == 'e' || svg[end] == 'E') && end + 1 < svg.size() &&
            (std::isdigit(static_cast<unsigned char>(svg[end + 1])) || svg[end + 1] == '-' || svg[end + 1] == '+'))
            return false;  // an exponent
        if (end - i > 12 || std::strtod(svg.c_str() + i, nullptr) > 1e6) return false;
        i = end;
    }
    return true;
}

// SDL_image keeps (leaks) its parse of a file that holds no picture, or whose picture is not the
// root, so such files stop here too.
bool svgAllowed(const std::string& svg, const std::filesystem::path& file, std::string& problem) {
    std::size_t open = rootElement(svg);
    if (open == std::string::npos || svg.compare(open, 4, "<svg") != 0 || open + 4 >= svg.size() ||
        std::string_view(" \t\r\n>/").find(svg[open + 4]) == std::string_view::npos) {
        problem = file.string() + " is not an SVG picture (its first element must be <svg>)";
        return false;
    }
    if (svg.size() > SpriteDecoder::kMaxSvgBytes) {
        problem = file.string() + " has " + std::to_string(svg.size()) + " bytes; an SVG sprite may have at most " +
                  std::to_string(SpriteDecoder::kMaxSvgBytes / 1024) + " KB";
        return false;
    }
    std::size_t text = svg.starts_with("\xEF\xBB\xBF") ? 3 : 0;  // a byte-order mark may lead
    if (std::any_of(svg.begin() + static_cast<long>(text), svg.end(), [](char c) {
            auto u = static_cast<unsigned char>(c);
            return u >= 0x7f || (u < 0x20 && u != '\t' && u != '\n' && u != '\r' && u != 0);
        })) {
        problem = file.string() + " holds a byte that is not plain text (the art is ASCII)";
        return false;
    }
    if (svg.find('\0') != std::string::npos) {  // the decoder would read only up to it
        problem = file.string() + " holds a zero byte, which no SVG text has";
        return false;
    }
    if (!declaresItsSize(svg, open)) {
        problem = file.string() +
                  " does not declare its size on its <svg> element (width and height, or a viewBox, from 1 to "
                  "1000000)";
        return false;
    }
    if (svg.find("</svg>", open) == std::string::npos) {
        problem = file.string() + " is cut short: it has no closing </svg>";
        return false;
    }
    if (!tagsWellFormed(svg)) {
        problem = file.string() +
                  " has a tag that is not well formed, or a shape, attribute or paint the game's art does not use "
                  "(attributes are name=\"value\", apart by spaces; paints are colours or url(#id))";
        return false;
    }
    if (!numbersPlain(svg)) {
        problem = file.string() + " has a number with an exponent or beyond 1000000";
        return false;
    }
    return true;
}
}  // namespace

void SpriteDecoder::FreeSurface::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
    if (mapped) ::munmap(mapped, mappedBytes);
}

SpriteDecoder::Surface SpriteDecoder::png(const std::string& bytes, const std::filesystem::path& file,
                                          std::string& problem) {
    if (!pngSizeAllowed(bytes, file, problem)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = rw ? IMG_LoadPNG_RW(rw) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!surface) problem = "cannot load " + file.string() + ": " + IMG_GetError();
    return Surface(surface);
}

SpriteDecoder::Surface SpriteDecoder::svg(const std::string& bytes, const std::filesystem::path& file, int width,
                                          const SpriteDiskCache* disk, std::string& problem) {
    if (!svgAllowed(bytes, file, problem)) return nullptr;
    if (Surface cached = disk ? disk->load(bytes, width) : nullptr) return cached;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, width, width * kMaxSvgAspect) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!surface) problem = "cannot load " + file.string() + ": " + IMG_GetError();
    if (surface && disk) disk->store(bytes, width, surface);
    return Surface(surface);
}

}  // namespace tint
