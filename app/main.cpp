/*
 * Turns the command line into options and picks the run: a window unless headless was asked for,
 * and headless play when no window can open. The process exits with the chosen run's code, or 2
 * for bad options.
 */
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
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
    std::error_code ec;
    app::ResolvePaths(*options, std::filesystem::current_path(ec));
    if (!options->headless) {
        if (auto code = app::RunWindow(*options)) return *code;
        // A flag that needs the window stops the program here instead of being quietly ignored by
        // the headless run.
        const std::string flag = app::WindowOnlyFlag(*options);
        if (!flag.empty()) {
            std::fprintf(stderr, "%s needs the window, which cannot open here (see above); %s\n", flag.c_str(),
                         app::kNoScreenAdvice);
            return 2;
        }
        std::fprintf(stderr, "running headless: the window cannot open here (see above)\n");
    }
    return app::RunHeadless(*options);
}
