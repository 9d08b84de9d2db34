/*
 * Checks RendererChoice::softwareRasteriser against a table of renderer strings, each paired with
 * the answer it must give.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/RendererChoice.h"

using tint::RendererChoice;

TEST(RendererChoiceTest, TellsSoftwareRasterisersFromGpus) {
    struct Case {
        const char* gl;
        bool software;
    };
    // The Radeon string also contains "LLVM", so a match on that word alone would wrongly call a
    // real GPU software.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa DRI swrast", true},
        {"Software Rasterizer", true},
        {"AMD Radeon RX 6600 (navy_flounder, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(RendererChoice::softwareRasteriser(c.gl), c.software) << c.gl;
}
