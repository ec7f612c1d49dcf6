/*
 * Checks how lvtrans turns its arguments into a `CommandLine`, or refuses them with an error text,
 * without running a translation. Each parsing test hands a plain argument list, without the
 * program's name, to `ParseCommandLine` and then looks at the fields it filled. Accepted forms
 * come first, refusals last, mostly as tables with one row per command line. An assertion that
 * stops the test guards the places where later lines would index into the options.
 */
#include "tools/lvtrans/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Two-letter codes and full English names give the same id, whatever their case: "ES" and
// "spanish" are both 10. A three-letter code, an empty name and a language outside the six give
// -1, so -1 must stay free as an id.
TEST(LanguageIdOf, CodesAndEnglishNamesInAnyCase) {
    const struct {
        const char* name;
        int langId;
    } cases[] = {
        {"en", 9},       {"ES", 10},     {"de", 7},       {"fr", 12},    {"it", 16},
        {"pt", 22},      {"English", 9}, {"spanish", 10}, {"GERMAN", 7}, {"Portuguese", 22},
        {"Italian", 16}, {"French", 12}, {"eng", -1},     {"", -1},      {"Dutch", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LanguageIdOf(c.name), c.langId) << c.name;
    }
}

// One `command` goes through four parses in a row on purpose: each call must clear what the last
// one set, or the checks on `file` and `list` below fail.
TEST(ParseCommandLine, ReadsTranslationRequests) {
    CommandLine command;
    std::string error;
    ASSERT_TRUE(ParseCommandLine({"--from", "en", "--to", "Spanish", "--option",
                                  "Unfound Word Marker=[]", "--option", "Address=Formal", "in.txt"},
                                 command, error))
        << error;
    EXPECT_FALSE(command.list);
    EXPECT_EQ(command.sourceLangId, 9);
    EXPECT_EQ(command.targetLangId, 10);
    ASSERT_EQ(command.options.size(), 2u);
    EXPECT_EQ(command.options[0].first, "Unfound Word Marker");
    EXPECT_EQ(command.options[0].second, "[]");
    EXPECT_EQ(command.options[1].second, "Formal");
    EXPECT_EQ(command.file, "in.txt");

    // Empty when no document is asked for.
    EXPECT_EQ(command.documentSource, "");

    // The arguments arrive as UTF-8 and the document's name is kept in Windows-1252: the two bytes
    // C3 A9 become the single byte E9, and C3 A0 becomes E0.
    ASSERT_TRUE(ParseCommandLine(
        {"--document", "D\xC3\xA9j\xC3\xA0.doc", "out.doc", "--from", "en", "--to", "es"}, command,
        error))
        << error;
    EXPECT_EQ(command.documentSource, "D\xE9j\xE0.doc");
    EXPECT_EQ(command.documentTarget, "out.doc");
    // The first parse left "in.txt" here; a document request has no text input file, so it must be
    // gone.
    EXPECT_EQ(command.file, "");

    ASSERT_TRUE(ParseCommandLine({"--list"}, command, error));
    EXPECT_TRUE(command.list);
    ASSERT_TRUE(ParseCommandLine({"--version"}, command, error));
    EXPECT_TRUE(command.version);
    // Still true from the parse before unless the parser resets it.
    EXPECT_FALSE(command.list);
}

// The forms a command-line user expects: a value after "=", "-" for
// standard input, "--" before a FILE that begins with "-".
TEST(ParseCommandLine, TakesTheCommonForms) {
    // In `file`, an empty string stands for standard input, whether "-" was given or no FILE at
    // all. "--" lets "-in.txt" through as a name, but a lone "-" after it still means standard
    // input.
    const struct {
        std::vector<std::string> arguments;
        const char* file;
        std::size_t options;
    } cases[] = {
        {{"--from=en", "--to=es", "in.txt"}, "in.txt", 0},
        {{"--from", "en", "--to", "es", "-"}, "", 0},
        {{"--from", "en", "--to", "es", "--", "-in.txt"}, "-in.txt", 0},
        {{"--from", "en", "--to", "es", "--", "-"}, "", 0},
        {{"--option=Address=Formal", "--from", "en", "--to=es"}, "", 1},
    };
    for (const auto& c : cases) {
        CommandLine command;
        std::string error;
        ASSERT_TRUE(ParseCommandLine(c.arguments, command, error)) << c.arguments[0] << error;
        EXPECT_EQ(command.sourceLangId, 9) << c.arguments[0];
        EXPECT_EQ(command.targetLangId, 10) << c.arguments[0];
        EXPECT_EQ(command.file, c.file) << c.arguments[0];
        EXPECT_TRUE(command.TranslatesText()) << c.arguments[0];
        ASSERT_EQ(command.options.size(), c.options) << c.arguments[0];
    }
    CommandLine command;
    std::string error;
    // Only the first "=" ends the option's name: "--option=Address=Formal" has the value
    // "Address=Formal", which is then split into "Address" and "Formal".
    ASSERT_TRUE(
        ParseCommandLine({"--option=Address=Formal", "--from=en", "--to=es"}, command, error));
    EXPECT_EQ(command.options[0], std::make_pair(std::string("Address"), std::string("Formal")));
    // "--options" differs from "--option" by one letter and takes no value, so names have to match
    // whole, not by prefix.
    ASSERT_TRUE(ParseCommandLine({"--options", "--from", "en", "--to", "es"}, command, error));
    EXPECT_TRUE(command.listOptions);
    EXPECT_FALSE(command.TranslatesText());
    // "--document" takes two values; with "=" the source is attached and the target is the
    // argument that follows.
    ASSERT_TRUE(
        ParseCommandLine({"--document=in.txt", "out.txt", "--from=en", "--to=es"}, command, error))
        << error;
    EXPECT_EQ(command.documentSource, "in.txt");
    EXPECT_EQ(command.documentTarget, "out.txt");
}

// --help and -h ask for the usage whatever else stands beside them, even a
// wrong argument, but not as a FILE after "--".
TEST(ParseCommandLine, HelpWinsOverEverythingElse) {
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"--help"},
                                               {"--from", "en", "--help"},
                                               {"--verbose", "--help"},
                                               {"--list", "--help"},
                                               {"--from", "en", "-h", "--to"}}) {
        CommandLine command;
        std::string error;
        // The parse succeeds even where "--verbose" is unknown or the last "--to" lacks its value.
        EXPECT_TRUE(ParseCommandLine(arguments, command, error)) << arguments[0];
        EXPECT_TRUE(command.help) << arguments[0];
    }
    EXPECT_NE(std::string(UsageText()).find("--help"), std::string::npos);
    CommandLine command;
    std::string error;
    ASSERT_TRUE(ParseCommandLine({"--from", "en", "--to", "es", "--", "-h"}, command, error));
    EXPECT_FALSE(command.help);
    EXPECT_EQ(command.file, "-h");
}

// The two UTF-8 bytes C3 B1 become the one byte F1.
TEST(ParseCommandLine, OptionTextsBecomeWindows1252) {
    CommandLine command;
    std::string error;
    ASSERT_TRUE(ParseCommandLine(
        {"--from", "es", "--to", "en", "--option", "Tratamiento=Se\xC3\xB1or"}, command, error));
    EXPECT_EQ(command.options[0].second, "Se\xF1or");
}

// Each refusal is one line that names what is wrong.
TEST(ParseCommandLine, RefusesBadArguments) {
    // These texts are compared whole, so a change of wording breaks the test. In the last row "-"
    // counts as an input file although it is stored as an empty name, so a second FILE cannot be
    // detected by looking at whether `file` is empty.
    const struct {
        std::vector<std::string> arguments;
        const char* error;
    } named[] = {
        {{"--frm", "en"}, "unknown option \"--frm\""},
        {{"-x"}, "unknown option \"-x\""},
        {{"--list=all"}, "--list takes no value"},
        {{"--from=xx", "--to", "es"},
         "unknown language \"xx\" (en, es, de, fr, it, pt or their English names)"},
        {{"--from", "en", "--to"}, "--to needs a value"},
        {{"--options", "--from", "en", "--to", "es", "in.txt"},
         "--options takes only --from and --to"},
        {{"--from", "en", "--to", "es", "-", "in.txt"}, "only one input file may be given"},
    };
    for (const auto& c : named) {
        CommandLine command;
        std::string error;
        EXPECT_FALSE(ParseCommandLine(c.arguments, command, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
    // Here a refusal with some error text is enough. In the "Name=" row the euro sign exists in
    // Windows-1252 but the snowman after it does not, so one such character refuses the whole
    // value. A FILE beside "--document" is refused both before and after it, so the check cannot
    // depend on the order of arguments.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--from", "en"},
        {"--from", "en", "--to"},
        {"--from", "xx", "--to", "es"},
        {"--from", "en", "--to", "es", "--option", "Colour"},
        {"--from", "en", "--to", "es", "--option", "=red"},
        {"--from", "en", "--to", "es", "--verbose"},
        {"--from", "en", "--to", "es", "a.txt", "b.txt"},
        {"--list", "--from", "en"},
        {"--version", "--list"},
        {"--version", "in.txt"},
        {"--from", "en", "--to", "es", "--option", "Name=\xE2\x82\xAC\xE2\x98\x83"},
        {"--from", "en", "--to", "es", "--document", "in.txt"},
        {"--from", "en", "--to", "es", "--document", "in.txt", "out.txt", "file.txt"},
        {"file.txt", "--from", "en", "--to", "es", "--document", "in.txt", "out.txt"},
        {"--document", "in.txt", "out.txt"},
        {"--from", "en", "--document", "in.txt", "out.txt"},
        {"--from", "en", "--to", "es", "--document", "in.txt", "--option", "A=B"},
        {"--from", "en", "--to", "es", "--document", "", "out.txt"},
        {"--from", "en", "--to", "es", "--document", "in.txt", "a\\b.txt"},
        {"--from", "en", "--to", "es", "--document", "\xE2\x98\x83.txt", "out.txt"},
        {"--from", "en", "--to", "es", "--document", "a", "b", "--document", "c", "d"},
        {"--list", "--document", "in.txt", "out.txt"},
        {"--from=", "--to", "es"},
        {"--document=in.txt", "--from", "en", "--to", "es"},
        {"--options", "--from", "en", "--to", "es", "--option", "Address=Formal"},
        {"--options", "--from", "en"},
        {"--options", "--list"},
    };
    for (const auto& arguments : cases) {
        CommandLine command;
        std::string error;
        std::string joined;
        // The whole list labels a failure, since the first row is empty and has no first argument
        // to show.
        for (const std::string& argument : arguments) {
            joined += argument + ' ';
        }
        EXPECT_FALSE(ParseCommandLine(arguments, command, error)) << joined;
        EXPECT_FALSE(error.empty()) << joined;
    }
}

} // namespace
