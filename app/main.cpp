#include <cstdio>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/Runner.h"
#include "app/WindowRunner.h"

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
        if (auto code = app::RunWindow(*options)) return *code;
        std::fprintf(stderr, "no display or no OpenGL 3.3; running headless\n");
        if (!options->screenshotPath.empty()) std::fprintf(stderr, "(no screenshot without the window)\n");
    }
    return app::RunHeadless(*options);
}
