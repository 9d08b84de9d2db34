#include "app/WindowCommand.h"

#include <cstdio>

namespace tint {

// The node build has no window: it plays headless only.
int runWindow(const CommandLine&, const std::filesystem::path&) {
    std::fputs("tintmaze: this build has no window; use --headless, --solve or --check "
               "(the browser build plays in a page: tools/web.sh --serve)\n",
               stderr);
    return 2;
}

}  // namespace tint
