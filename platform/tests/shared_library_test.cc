/*
 * Checks that shared libraries load by absolute name only, that symbols are looked up in one
 * library or in the program, and that code can learn the name of the module it lies in. The tests
 * load a sample module and call its two exported functions through the addresses found.
 */
#include "platform/shared_library.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/file_system.h"

namespace {

using AnswerFunction = int (*)();

// Has to be an absolute path, spelled as the system reports it: loading refuses other names, and
// one test compares the module's own report with this string.
const std::string kSampleModule = LV_SAMPLE_MODULE;

// Does nothing; its address serves as a place known to lie in the test program itself.
void ProgramAddress() {}

TEST(SharedLibraryTest, AnAbsoluteNameLoadsAndItsExportsAreFound) {
    const platform::SharedLibrary library(kSampleModule);
    ASSERT_TRUE(library.IsLoaded());
    auto* answer = reinterpret_cast<AnswerFunction>(library.FindSymbol("SampleAnswer"));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);
    EXPECT_EQ(library.FindSymbol("NoSuchFunction"), nullptr);
}

TEST(SharedLibraryTest, NamesTheSystemWouldSearchForAreRefused) {
    const std::filesystem::path module(kSampleModule);
    const std::filesystem::path previous = std::filesystem::current_path();
    // From the module's own directory the bare name and the "./" name both lead to a real file, so
    // they are refused for their form and not because the file is missing.
    std::filesystem::current_path(module.parent_path());
    for (const std::string& name : {module.filename().string(), "./" + module.filename().string(),
                                    std::string("libc.so.6"), std::string()}) {
        const platform::SharedLibrary library(name);
        EXPECT_FALSE(library.IsLoaded()) << name;
        EXPECT_EQ(library.FindSymbol("SampleAnswer"), nullptr) << name;
    }
    std::filesystem::current_path(previous);
}

TEST(SharedLibraryTest, AMissingOrBrokenFileIsNotLoaded) {
    const std::filesystem::path module(kSampleModule);
    EXPECT_FALSE(
        platform::SharedLibrary((module.parent_path() / "no_such_module.so").string()).IsLoaded());
    // A directory exists under an absolute name but is no library, so loading must fail without
    // help from the name check.
    EXPECT_FALSE(platform::SharedLibrary(module.parent_path().string()).IsLoaded());
}

TEST(SharedLibraryTest, ALibraryLearnsItsOwnFullName) {
    using NameFunction = const char* (*)();
    const platform::SharedLibrary library(kSampleModule);
    ASSERT_TRUE(library.IsLoaded());
    auto* name = reinterpret_cast<NameFunction>(library.FindSymbol("SampleModuleName"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(std::string(name()), kSampleModule);
    EXPECT_EQ(platform::ModuleFileNameOf(reinterpret_cast<const void*>(&ProgramAddress)),
              platform::ModuleFileName());
}

TEST(SharedLibraryTest, TheProgramsSymbolsAreFoundButNotThoseOfALoadedLibrary) {
    // malloc normally comes from the C library, so the lookup covers the libraries the program was
    // started with as well as its own code.
    EXPECT_NE(platform::FindProgramSymbol("malloc"), nullptr);
    EXPECT_EQ(platform::FindProgramSymbol("NoSuchFunctionAnywhere"), nullptr);
    const platform::SharedLibrary library(kSampleModule);
    ASSERT_TRUE(library.IsLoaded());
    // The library is still loaded at this point, so the null result shows that its exports stay
    // out of the program-wide lookup.
    EXPECT_EQ(platform::FindProgramSymbol("SampleAnswer"), nullptr);
}

} // namespace
