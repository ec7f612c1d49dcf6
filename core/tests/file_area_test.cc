/*
 * Checks how an area number and a file name become a path. Each test sets the process-wide areas
 * through InitFileAreas and the SetFileArea functions, then reads them back by resolving a short
 * name or through the getters. The areas are shared state, so a test sets the ones it depends on
 * first. TEMP, TMP and TMPDIR are cleared before InitFileAreas wherever the result could depend on
 * them, because that call is what picks up the temporary area.
 */
#include "core/file_area.h"

#include <stdlib.h>

#include <string>

#include <gtest/gtest.h>

#include "core/open_file_list.h"
#include "platform/tests/environment_guard.h"

namespace {

// ResolveFileName rewrites its string in place, so the name goes into a CDynString first. The
// std::string result makes the tests compare contents, not pointers.
std::string Resolve(int area, const char* name) {
    CDynString resolved(name);
    ResolveFileName(area, resolved);
    return resolved.GetStr();
}

TEST(FileAreaTest, NamesWithADirectoryOrDriveStayAsGivenInEveryArea) {
    EnvironmentGuard temp_variables{"TEMP", "TMP", "TMPDIR"};
    temp_variables.UnsetAll();
    InitFileAreas("/opt/lv");
    SetFileArea2("/home/user");
    SetFileArea6("/dicts");
    SetFileArea7("/shared");
    // A colon, a backslash or a slash in the name is enough to keep the area out of it, also for 9
    // and -1.
    for (int area : {0, 1, 2, 3, 4, 5, 6, 7, 9, -1}) {
        for (const char* name : {"c:name.txt", "dir\\name.txt", "dir/name.txt", "\\name"}) {
            EXPECT_EQ(Resolve(area, name), name) << "area " << area;
        }
    }
    EXPECT_EQ(Resolve(AREA_AS_GIVEN, "name.txt"), "name.txt");
    EXPECT_EQ(Resolve(9, "name.txt"), "name.txt");
    // The home was given without a separator at its end, so a backslash is put in before the name,
    // even though the path itself uses slashes.
    EXPECT_EQ(Resolve(AREA_HOME, "LVWIN.MNU"), "/opt/lv\\LVWIN.MNU");
    EXPECT_EQ(Resolve(AREA_USER, "a"), "/home/user\\a");
    EXPECT_EQ(Resolve(AREA_DICTIONARY, "a"), "/dicts\\a");
}

TEST(FileAreaTest, InitSetsTheAreasFromTheProgramDirectory) {
    EnvironmentGuard temp_variables{"TEMP", "TMP", "TMPDIR"};
    temp_variables.UnsetAll();
    // Area 1 has to be set before the init, which moves its old value to AREA_PREVIOUS_DATA and
    // then points the data area at the program directory.
    SetFileArea1("/first/data");
    InitFileAreas("/opt/lv\\");
    EXPECT_EQ(Resolve(AREA_HOME, "x"), "/opt/lv\\x") << "no second separator";
    EXPECT_EQ(Resolve(AREA_DATA, "x"), "/opt/lv\\x");
    EXPECT_EQ(Resolve(AREA_USER, "x"), "x") << "the empty user area leaves the bare name";
    EXPECT_EQ(Resolve(AREA_PREVIOUS_DATA, "x"), "/first/data\\x");
    EXPECT_EQ(Resolve(AREA_TEMP, "x"), "/opt/lv\\x") << "no TEMP, TMP or TMPDIR: the home";
    EXPECT_EQ(GetFileArea0().GetStr(), std::string("/opt/lv\\"));
    ASSERT_NE(OpenFileList(), nullptr);

    CListNode* list = OpenFileList();
    SetFileArea1("/second/data");
    InitFileAreas("/opt/other");
    EXPECT_EQ(OpenFileList(), list) << "the open-file list is made once";
    EXPECT_EQ(Resolve(AREA_PREVIOUS_DATA, "x"), "/second/data\\x");
    EXPECT_EQ(Resolve(AREA_DATA, "x"), "/opt/other\\x");
}

TEST(FileAreaTest, TheTemporaryAreaFollowsTheEnvironment) {
    EnvironmentGuard temp_variables{"TEMP", "TMP", "TMPDIR"};
    temp_variables.UnsetAll();
    ::setenv("TMPDIR", "/var/tmp3", 1);
    // The area is taken from the environment at this call, so it is repeated after each change.
    // The weaker variables stay set, which proves the order: TEMP wins over TMP, and TMP over
    // TMPDIR.
    InitFileAreas("/opt/lv");
    EXPECT_EQ(Resolve(AREA_TEMP, "x"), "/var/tmp3\\x");
    ::setenv("TMP", "/var/tmp2", 1);
    InitFileAreas("/opt/lv");
    EXPECT_EQ(Resolve(AREA_TEMP, "x"), "/var/tmp2\\x");
    ::setenv("TEMP", "/var/tmp1/", 1);
    InitFileAreas("/opt/lv");
    // A slash at the end counts as a separator too, so no backslash is added after "/var/tmp1/".
    EXPECT_EQ(Resolve(AREA_TEMP, "x"), "/var/tmp1/x");
}

TEST(FileAreaTest, DictionaryAndSharedAreasKeepTheirCase) {
    // The setter returns the stored area, with a separator added only where none is there. The
    // byte above 127 must come through unchanged.
    EXPECT_EQ(std::string(SetFileArea6("/data/Dicts\xE9").GetStr()), "/data/Dicts\xE9\\");
    EXPECT_EQ(std::string(GetFileArea6().GetStr()), "/data/Dicts\xE9\\");
    EXPECT_EQ(std::string(SetFileArea7("c:\\Shared\\").GetStr()), "c:\\Shared\\");
    EXPECT_EQ(std::string(GetFileArea7().GetStr()), "c:\\Shared\\");
    // An empty area gets no separator; with one, "x" would turn into "\x".
    SetFileArea2("");
    EXPECT_EQ(Resolve(AREA_USER, "x"), "x");
}

} // namespace
