#include <cstdio>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/Runner.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::ParseOptions(args, &error);
    if (!options) {
        std::fprintf(stderr, "%s\n%s", error.c_str(), app::Usage());
        return 2;
    }
    if (options->help) {
        std::printf("%s", app::Usage());
        return 0;
    }
    if (!options->headless) {
        // The window build is not there yet; the game runs headless meanwhile.
        std::fprintf(stderr, "no window backend in this build; running headless\n");
    }
    return app::RunHeadless(*options);
}
