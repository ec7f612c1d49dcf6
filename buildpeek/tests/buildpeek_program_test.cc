// The buildpeek program as its users start it: by hand, with "/Install",
// and by an automation client on the session bus.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "buildpeek/tests/suite_directory.h"

namespace {

namespace fs = std::filesystem;

// Runs the command through the shell and returns what it wrote to standard output. The exit status
// is dropped, and a pipe that cannot be opened gives an empty string, so callers judge by the text
// alone.
std::string Output(const std::string& command) {
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return output;
    // A read takes at most 255 characters plus the terminator; longer lines arrive in pieces and
    // are joined again here.
    std::array<char, 256> chunk{};
    while (std::fgets(chunk.data(), chunk.size(), pipe) != nullptr)
        output += chunk.data();
    ::pclose(pipe);
    return output;
}

// A file that cannot be opened gives an empty string, so a missing file shows up as a failed
// search in the tests.
std::string Contents(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class BuildpeekProgramTest : public testing::Test {
protected:
    // The program's settings go to directories of the test's own.
    std::string Environment() const {
        // The settings go in front of the command through "env", so they hold for that command and
        // what it starts, not for the test itself. The closing blank matters, because the command
        // is appended directly.
        const fs::path home = directory.Path();
        return "env XDG_CONFIG_HOME=" + (home / "config").string() +
               " XDG_DATA_HOME=" + (home / "data").string() + " QT_QPA_PLATFORM=offscreen ";
    }
    fs::path RegistryFile() const { return directory.Path() / "config" / "varnemont" / "registry"; }
    fs::path ServiceFile() const {
        return directory.Path() / "data" / "dbus-1" / "services" /
               "org.varnemont.Buildpeek.service";
    }

    buildpeek::testing::SuiteDirectory directory{"buildpeek-program"};
};

TEST_F(BuildpeekProgramTest, InstallWritesTheRegistrationAndActivation) {
    // The literals join at compile time, so TEST_PROGRAM has to be a quoted path.
    EXPECT_EQ(std::system((Environment() + TEST_PROGRAM " /Install").c_str()), 0);
    const std::string registry = Contents(RegistryFile());
    EXPECT_NE(registry.find("[HKEY_CLASSES_ROOT\\Buildpeek.Application\\CLSID]"), std::string::npos)
        << registry;
    EXPECT_NE(registry.find("{73ECDB85-C96F-11D1-9EE1-00A0C9A9FB85}"), std::string::npos);
    const std::string service = Contents(ServiceFile());
    EXPECT_NE(service.find("Name=org.varnemont.Buildpeek"), std::string::npos) << service;
    EXPECT_NE(service.find("/Automation"), std::string::npos) << service;
}

// The plain start is the counterpart of "/Install": neither the registration nor the service file
// may appear.
TEST_F(BuildpeekProgramTest, PlainStartWritesNothing) {
    // The window stays until it is closed: the run is ended from outside.
    const int status = std::system((Environment() + "timeout -s TERM 2 " TEST_PROGRAM).c_str());
    // 124: the window was still open when the time was up.
    EXPECT_EQ(WEXITSTATUS(status), 124);
    EXPECT_FALSE(fs::exists(RegistryFile()));
    EXPECT_FALSE(fs::exists(ServiceFile()));
}

TEST_F(BuildpeekProgramTest, AutomationStartOwnsTheBusNameWhileTheWindowShows) {
    // The program starts in the background, and the bus is asked up to 50 times, 0.1 seconds
    // apart, whether the name has an owner. "grep -q" swallows those answers, so only the final
    // call prints one. "$!" is the background program, which is then ended.
    const std::string script = TEST_PROGRAM
        " /Automation & "
        "for i in $(seq 50); do "
        "  gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus "
        "    --method org.freedesktop.DBus.NameHasOwner org.varnemont.Buildpeek | grep -q true "
        "  && break; sleep 0.1; done; "
        "gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus "
        "  --method org.freedesktop.DBus.NameHasOwner org.varnemont.Buildpeek; kill $!";
    // The script runs on a session bus of its own. Single quotes keep the outer shell from
    // expanding "$(seq 50)" and "$!", so the script itself must not contain any.
    const std::string output =
        Output(Environment() + "dbus-run-session -- sh -c '" + script + "' 2>/dev/null");
    EXPECT_NE(output.find("(true,)"), std::string::npos) << output;
    EXPECT_FALSE(fs::exists(RegistryFile()));
}

} // namespace
