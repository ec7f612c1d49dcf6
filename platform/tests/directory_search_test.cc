/*
 * Checks the wildcard matcher by itself, then whole searches over a temporary directory. A search
 * hands out its first name from Start and the others from Next, until one of them returns false
 * and empties the name.
 */
#include "platform/directory_search.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/tests/temp_directory.h"

namespace {

using platform::DirectorySearch;
using platform::MatchesWildcard;

TEST(DirectorySearchTest, WildcardsMatchWithoutRegardToCase) {
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    };
    const Case cases[] = {
        {"*.lex", "base.lex", true},
        {"*.lex", "BASE.LEX", true},
        {"*.LEX", "base.lex", true},
        {"*.lex", "base.lexx", false},
        {"*.lex", "lex", false},
        {"*", "anything", true},
        {"*", "", true},
        {"*.*", "noextension", true},
        {"?.dat", "a.dat", true},
        {"?.dat", "ab.dat", false},
        {"a*b*c", "aXXbYYc", true},
        {"a*b*c", "aXXbYY", false},
        {"*ab", "aab", true},
        {"caf\xE9*", "CAF\xC9.txt", true},
        {"exact.txt", "EXACT.TXT", true},
        {"exact.txt", "exact.tx", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MatchesWildcard(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
    }
}

// Start has already delivered a name when it returns true, so the loop stores before it calls
// Next. The final check holds for an empty listing as well.
std::vector<std::string> ListAll(DirectorySearch& search, const std::string& pattern) {
    std::vector<std::string> names;
    std::string name;
    for (bool more = search.Start(pattern, name); more; more = search.Next(name)) {
        names.push_back(name);
    }
    EXPECT_EQ(name, "");
    return names;
}

TEST(DirectorySearchTest, ListsMatchingNamesSortedWithoutRegardToCase) {
    TempDirectory dir;
    // The accented name is written to disk in UTF-8 as C3 A9 and must come back as the single byte
    // E9.
    for (const char* name : {"b.lex", "A.LEX", "c.Lex", "notes.txt", "caf\xC3\xA9.lex"}) {
        dir.Write(std::string("Packs/") + name, "");
    }
    DirectorySearch search;
    // The directory is spelled in another case and with '\' to show that the search finds it as
    // the engine names it.
    EXPECT_EQ(ListAll(search, dir.Path() + "\\PACKS\\*.lex"),
              (std::vector<std::string>{"A.LEX", "b.lex", "c.Lex", "caf\xE9.lex"}));
    // A bare star also lists the two dot entries, which sort first.
    EXPECT_EQ(ListAll(search, dir / "Packs/*"),
              (std::vector<std::string>{".", "..", "A.LEX", "b.lex", "c.Lex", "caf\xE9.lex",
                                        "notes.txt"}));
}

TEST(DirectorySearchTest, NothingToListLeavesNoSearchOpen) {
    TempDirectory dir;
    dir.Write("a.txt", "");
    DirectorySearch search;
    // A leftover value shows that a failed Start clears the name.
    std::string name = "stale";
    EXPECT_FALSE(search.Start(dir / "*.lex", name));
    EXPECT_EQ(name, "");
    EXPECT_FALSE(search.IsOpen());
    EXPECT_FALSE(search.Start(dir / "missing/*", name));
    EXPECT_FALSE(search.Next(name));

    ASSERT_TRUE(search.Start(dir / "*.txt", name));
    EXPECT_TRUE(search.IsOpen());
    // The only match was already delivered, and after Close a further Next must simply report the
    // end.
    search.Close();
    EXPECT_FALSE(search.Next(name));
    EXPECT_EQ(name, "");
}

} // namespace
