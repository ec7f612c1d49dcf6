// The start of the window programs without a display: each built program
// (WINDOW_PROGRAMS, their paths separated by '|') is run with the display variables removed.
#include "platform/ui/toolkit_start.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/tests/environment_guard.h"
#include "platform/tests/temp_directory.h"

namespace {

// Splits the build's list at each '|': "a|b" gives "a" and "b", and an empty list gives no
// programs.
std::vector<std::string> WindowPrograms() {
    std::vector<std::string> programs;
    std::istringstream list(WINDOW_PROGRAMS);
    for (std::string program; std::getline(list, program, '|');)
        programs.push_back(program);
    return programs;
}

// Runs `program` without input; its exit status (-1 when it did not exit),
// its standard error in `errors`.
int RunProgram(const std::string& program, const std::string& errors_file, std::string& errors) {
    // The quotes keep a path with spaces in one piece for the shell. The call returns only when
    // the program has ended, so the error file is complete when it is read.
    const int status =
        std::system(("'" + program + "' </dev/null >/dev/null 2>'" + errors_file + "'").c_str());
    std::ifstream in(errors_file, std::ios::binary);
    errors.assign(std::istreambuf_iterator<char>(in), {});
    // What std::system returns is a wait status, not an exit code, and its code may be read only
    // after a normal exit. If the shell can't find the program it exits with 127, which also fails
    // a comparison with 2.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ToolkitStartTest, ADisplayIsAPlatformOrAnXOrWaylandDisplayThatIsNamed) {
    // A null pointer stands for a variable that is unset and "" for one that is set but empty; the
    // rows show that neither counts as a display.
    struct Case {
        const char* platform;
        const char* x_display;
        const char* wayland_display;
        bool has_display;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, false},    {nullptr, "", "", false},
        {"offscreen", nullptr, nullptr, true}, {nullptr, ":0", nullptr, true},
        {nullptr, nullptr, "wayland-0", true}, {"", "", "wayland-0", true},
    };
    // Every row sets all three variables, so nothing carries over from the row before or from the
    // caller's environment.
    EnvironmentGuard environment({"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"});
    const auto set = [](const char* name, const char* value) {
        EnvironmentGuard::Set(name, value ? std::optional<std::string>(value) : std::nullopt);
    };
    // Streaming a null char pointer is undefined behaviour, so the failure message needs a text in
    // its place.
    const auto shown = [](const char* value) { return value ? value : "(unset)"; };
    for (const Case& row : cases) {
        set("QT_QPA_PLATFORM", row.platform);
        set("DISPLAY", row.x_display);
        set("WAYLAND_DISPLAY", row.wayland_display);
        EXPECT_EQ(svl::HasDisplay(), row.has_display)
            << shown(row.platform) << " " << shown(row.x_display) << " "
            << shown(row.wayland_display);
    }
}

TEST(ToolkitStartTest, EveryWindowProgramWithoutADisplaySaysSoInOneLineAndEndsWithTwo) {
    const std::vector<std::string> programs = WindowPrograms();
    // The loop below would pass without checking anything if the list were empty. A program added
    // to or taken from the list needs this number changed.
    ASSERT_EQ(programs.size(), 6u);
    TempDirectory work;
    EnvironmentGuard environment({"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"});
    // The programs inherit this process's environment, so the variables have to be gone before the
    // first run.
    environment.UnsetAll();
    for (const std::string& program : programs) {
        std::string errors;
        EXPECT_EQ(RunProgram(program, work / "errors", errors), 2) << program;
        // The part after the last slash: "/bin/tool" gives "tool". Without a slash, npos + 1 wraps
        // to 0 and the whole path is the name.
        const std::string name = program.substr(program.find_last_of('/') + 1);
        // Compares the whole of standard error, so any further line, such as a message from Qt,
        // fails the test.
        EXPECT_EQ(errors, name + ": " + svl::kNoDisplayText + "\n") << program;
    }
}

} // namespace
