// The sprite decoders with the checks in front of them: the same bytes as an SVG rasterised at a
// small and a large size, and as a PNG. None may crash, leak or take long; what decodes is freed.
#include "fuzz/FuzzFiles.h"
#include "platform/sdl/SpriteDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool silenced = (tint::fuzz::scratch(), true);
    (void)silenced;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string problem;
    for (int width : {32, 512}) tint::SpriteDecoder::svg(bytes, "fuzz.svg", width, nullptr, problem);
    tint::SpriteDecoder::png(bytes, "fuzz.png", problem);
    return 0;
}
