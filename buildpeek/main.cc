// buildpeek: lists the suite's programs and libraries of the current
// directory with their versions.
#include <filesystem>
#include <string>
#include <vector>

#include "buildpeek/buildpeek_app.h"
#include "platform/file_system.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::error_code error;
    const std::string directory = std::filesystem::current_path(error).string();
    return buildpeek::RunBuildpeek(arguments, directory.empty() ? "." : directory,
                                   platform::ModuleFileName());
}
