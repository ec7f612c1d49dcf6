// Runs the built lvtrans in the run directory, over the shipped data.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "documents/selector_conversion.h"
#include "platform/tests/environment_guard.h"
#include "platform/work_directory.h"
#include "tools/datatool/tests/run_program.h"
#include "tools/datatool/tests/shell_command_cases.h"

namespace {

namespace fs = std::filesystem;

class LvtransEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        work_ = fs::temp_directory_path() /
                ("lvtrans-e2e-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(work_);
        fs::create_directories(work_);
    }
    void TearDown() override { fs::remove_all(work_); }

    // Writes `text` into a file of the work directory and returns its path.
    std::string Input(const std::string& text) {
        const fs::path path = work_ / "input.txt";
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    int Run(const std::vector<std::string>& arguments) {
        return RunProgram(arguments, work_ / "errors.txt", errors_, work_ / "output.txt", &output_);
    }

    // A copy of the run directory in the work directory, without its filter
    // selector, and the path of its lvtrans. The engine's home is its
    // program's directory, where the selector is looked for.
    std::string RunDirectoryWithoutSelector() {
        const fs::path run = work_ / "run";
        CopyRunDirectory(LV_RUN_DIR, run, {"lvtrans", "libfltsel32.so"});
        fs::copy_file(TEST_PROGRAM, run / "lvtrans");
        return (run / "lvtrans").string();
    }

    // The files of the run directory `from` copied into `to`, but those
    // named in `leftOut`, and the log and shared-memory files of a
    // dictionary or rule file: they exist only while another test's engine
    // reads it, and may go before the copy is made.
    static void CopyRunDirectory(const fs::path& from, const fs::path& to,
                                 std::initializer_list<std::string_view> leftOut) {
        fs::create_directories(to);
        for (const fs::directory_entry& file : fs::directory_iterator(from)) {
            const std::string name = file.path().filename().string();
            const bool transient = name.ends_with("-shm") || name.ends_with("-wal");
            if (file.is_regular_file() && !transient &&
                std::find(leftOut.begin(), leftOut.end(), name) == leftOut.end()) {
                fs::copy_file(file.path(), to / name);
            }
        }
    }

    // The same copy with the test filter selector in place of the shipped
    // one.
    std::string RunDirectoryWithSelector() {
        const std::string program = RunDirectoryWithoutSelector();
        fs::copy_file(std::string(LV_TEST_SELECTOR_DIRECTORY) + "/libfltsel32.so",
                      work_ / "run" / "libfltsel32.so");
        return program;
    }

    // Starts lvtrans with `arguments`, its standard error a terminal, and
    // returns once it has shown `line` there, or ended; its process id, or
    // -1.
    static pid_t StartProgram(const std::vector<std::string>& arguments, const std::string& line) {
        std::vector<char*> argv{const_cast<char*>(TEST_PROGRAM)};
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (terminal < 0 || ::grantpt(terminal) != 0 || ::unlockpt(terminal) != 0) {
            return -1;
        }
        const std::string side = ::ptsname(terminal);
        const pid_t child = ::fork();
        if (child == 0) {
            const int shown = ::open(side.c_str(), O_RDWR | O_NOCTTY);
            ::dup2(shown, 2);
            ::close(terminal);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        std::string seen;
        char c;
        while (seen.find(line) == std::string::npos && ::read(terminal, &c, 1) == 1) {
            seen += c;
        }
        ::close(terminal);
        return child;
    }

    // The names in `directory` that begin with `prefix`, sorted.
    static std::vector<std::string> Entries(const fs::path& directory, const std::string& prefix) {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) == 0) {
                names.push_back(name);
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path work_;
    std::string output_;
    std::string errors_;
};

TEST_F(LvtransEndToEnd, TranslatesTheShippedSample) {
    const std::string sample = std::string(LV_SOURCE_DIR) + "/data/samples/first.en.txt";
    const std::string expected = ReadAll(std::string(LV_SOURCE_DIR) + "/data/samples/first.es.txt");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Run({"--from", "en", "--to", "es", sample}), 0) << errors_;
    EXPECT_EQ(output_, expected) << "the engine reported:\n" << errors_;
    EXPECT_EQ(errors_, "") << "a translation says nothing on standard error";
}

// The everyday sentences of each direction with their translation written
// down beforehand, one "source<TAB>target" pair a line: each translates as
// written.
TEST_F(LvtransEndToEnd, TranslatesTheGoldenSentences) {
    const struct {
        const char* from;
        const char* to;
        const char* file;
    } directions[] = {
        {"en", "es", "golden.en-es.tsv"}, {"es", "en", "golden.es-en.tsv"},
        {"en", "fr", "golden.en-fr.tsv"}, {"fr", "en", "golden.fr-en.tsv"},
        {"en", "de", "golden.en-de.tsv"}, {"de", "en", "golden.de-en.tsv"},
        {"en", "it", "golden.en-it.tsv"}, {"it", "en", "golden.it-en.tsv"},
        {"en", "pt", "golden.en-pt.tsv"}, {"pt", "en", "golden.pt-en.tsv"},
        {"it", "es", "golden.it-es.tsv"}, {"es", "it", "golden.es-it.tsv"},
        {"it", "fr", "golden.it-fr.tsv"}, {"fr", "it", "golden.fr-it.tsv"},
        {"it", "de", "golden.it-de.tsv"}, {"de", "it", "golden.de-it.tsv"},
        {"it", "pt", "golden.it-pt.tsv"}, {"pt", "it", "golden.pt-it.tsv"},
        {"de", "es", "golden.de-es.tsv"}, {"es", "de", "golden.es-de.tsv"},
        {"de", "fr", "golden.de-fr.tsv"}, {"fr", "de", "golden.fr-de.tsv"},
        {"de", "pt", "golden.de-pt.tsv"}, {"pt", "de", "golden.pt-de.tsv"},
        {"fr", "es", "golden.fr-es.tsv"}, {"es", "fr", "golden.es-fr.tsv"},
        {"fr", "pt", "golden.fr-pt.tsv"}, {"pt", "fr", "golden.pt-fr.tsv"},
        {"es", "pt", "golden.es-pt.tsv"}, {"pt", "es", "golden.pt-es.tsv"},
    };
    for (const auto& direction : directions) {
        SCOPED_TRACE(direction.file);
        std::istringstream pairs(
            ReadAll(std::string(LV_SOURCE_DIR) + "/data/samples/" + direction.file));
        std::string source;
        std::string target;
        std::string line;
        while (std::getline(pairs, line)) {
            const std::size_t tab = line.find('\t');
            ASSERT_NE(tab, std::string::npos) << line;
            source += line.substr(0, tab) + "\n";
            target += line.substr(tab + 1) + "\n";
        }
        ASSERT_FALSE(source.empty());
        EXPECT_EQ(Run({"--from", direction.from, "--to", direction.to, Input(source)}), 0)
            << errors_;
        EXPECT_EQ(errors_, "") << "a translation says nothing on standard error";
        std::istringstream expected(target);
        std::istringstream got(output_);
        std::istringstream sentences(source);
        std::string want;
        std::string have;
        while (std::getline(expected, want)) {
            std::getline(sentences, line);
            have.clear();
            std::getline(got, have);
            EXPECT_EQ(have, want) << line;
        }
    }
}

// The person spoken to as the option "Address" says, where the source
// leaves it open: English "you" as "tú" by default, "usted", "vosotros" or
// "ustedes" on request, with the verb's person, the clitics and "your" to
// match; Italian "voi" as "vosotros" or "ustedes"; Spanish "ustedes" as
// "voi" or "Loro"; an Italian question in the third person without its
// subject as "il" or "vous"; French "vous" as "voi", "Lei" or "Loro";
// Italian "voi" and a verb of the third person without its pronoun as
// "ihr", "er" or "Sie"; an Italian question in the third person without
// its subject as "ele" or "o senhor"; Portuguese "você", "vocês" and a
// question without its subject as "tu", "Lei", "voi" or "Loro"; German
// "Sie" as "usted" or "ustedes"; Spanish "ustedes" and a verb of the third
// person without its pronoun as "ihr", "er" or "Sie"; French "vous" as
// "ihr" or "Sie"; Portuguese "você", "vocês" and a question without its
// subject as "du", "Sie" or "ihr"; French "vous" as "vosotros", "usted"
// or "ustedes"; a Spanish question in the third person without its
// subject as "il" or "vous"; French "vous" as "vocês" or "o senhor";
// Portuguese "você" and a verb without its subject as "tu" or "vous"; a
// Spanish question in the third person without its subject as "ele" or
// "o senhor"; Portuguese "vocês" as "ustedes" or "vosotros". Each address
// file holds a line of the
// source and its translation under each value of the target's "Address",
// its first line naming the values.
TEST_F(LvtransEndToEnd, SpeaksToWhomTheAddressOptionSays) {
    const struct {
        const char* from;
        const char* to;
        const char* file;
    } directions[] = {
        {"en", "es", "address.en-es.tsv"}, {"it", "es", "address.it-es.tsv"},
        {"es", "it", "address.es-it.tsv"}, {"it", "fr", "address.it-fr.tsv"},
        {"fr", "it", "address.fr-it.tsv"}, {"it", "de", "address.it-de.tsv"},
        {"de", "it", "address.de-it.tsv"}, {"it", "pt", "address.it-pt.tsv"},
        {"pt", "it", "address.pt-it.tsv"}, {"de", "es", "address.de-es.tsv"},
        {"es", "de", "address.es-de.tsv"}, {"fr", "de", "address.fr-de.tsv"},
        {"pt", "de", "address.pt-de.tsv"}, {"fr", "es", "address.fr-es.tsv"},
        {"es", "fr", "address.es-fr.tsv"}, {"fr", "pt", "address.fr-pt.tsv"},
        {"pt", "fr", "address.pt-fr.tsv"}, {"es", "pt", "address.es-pt.tsv"},
        {"pt", "es", "address.pt-es.tsv"},
    };
    for (const auto& direction : directions) {
        SCOPED_TRACE(direction.file);
        std::istringstream lines(
            ReadAll(std::string(LV_SOURCE_DIR) + "/data/samples/" + direction.file));
        std::vector<std::vector<std::string>> rows;
        std::string line;
        while (std::getline(lines, line)) {
            std::vector<std::string> fields;
            std::istringstream fieldStream(line);
            std::string field;
            while (std::getline(fieldStream, field, '\t')) {
                fields.push_back(field);
            }
            ASSERT_EQ(fields.size(), rows.empty() ? fields.size() : rows[0].size()) << line;
            ASSERT_GT(fields.size(), 2u) << line;
            rows.push_back(fields);
        }
        ASSERT_GT(rows.size(), 1u);
        std::string source;
        for (std::size_t row = 1; row < rows.size(); ++row) {
            source += rows[row][0] + "\n";
        }
        const std::string input = Input(source);
        for (std::size_t column = 1; column < rows[0].size(); ++column) {
            const std::string& address = rows[0][column];
            SCOPED_TRACE(address);
            std::string expected;
            for (std::size_t row = 1; row < rows.size(); ++row) {
                expected += rows[row][column] + "\n";
            }
            EXPECT_EQ(Run({"--from", direction.from, "--to", direction.to, "--option",
                           "Address=" + address, input}),
                      0)
                << errors_;
            EXPECT_EQ(output_, expected);
            if (column == 1) {
                EXPECT_EQ(Run({"--from", direction.from, "--to", direction.to, input}), 0)
                    << errors_;
                EXPECT_EQ(output_, expected) << "\"" << address << "\" is the default";
            }
        }
    }
}

TEST_F(LvtransEndToEnd, MarksUnfoundWordsAsTheOptionSays) {
    const std::string input = Input("The zorblax sleeps.\n");
    EXPECT_EQ(Run({"--from", "en", "--to", "es", "--option", "Unfound Word Marker=[]", input}), 0)
        << errors_;
    EXPECT_EQ(output_, "El [zorblax] duerme.\n") << errors_;
}

// Input that the engine's text cannot hold as it stands: nothing of it is
// lost, each line comes out as one line with its own end, and only bytes
// that are not UTF-8 are worth a warning.
TEST_F(LvtransEndToEnd, TranslatesAwkwardInputWithoutLosingAnything) {
    const struct {
        const char* what;
        std::string input;
        std::string output;
        const char* warning;
    } cases[] = {
        {"an emoji", "The black cat \xF0\x9F\x90\x88 sleeps.\n",
         "El gato negro \xF0\x9F\x90\x88 duerme.\n", ""},
        {"Chinese", "The small house \xE4\xBD\xA0\xE5\xA5\xBD is big.\n",
         "La casa peque\xC3\xB1"
         "a \xE4\xBD\xA0\xE5\xA5\xBD es grande.\n",
         ""},
        {"an arrow between words", "The dog eats\xE2\x86\x92the cat sleeps.\n",
         "El perro come\xE2\x86\x92"
         "el gato duerme.\n",
         ""},
        {"characters around a sentence", "\xF0\x9F\x90\x88The cat sleeps.\xE2\x86\x92\n",
         "\xF0\x9F\x90\x88"
         "El gato duerme.\xE2\x86\x92\n",
         ""},
        {"a line of them alone", " \xF0\x9F\x90\x88 \xE2\x86\x92\n",
         " \xF0\x9F\x90\x88 \xE2\x86\x92\n", ""},
        {"bytes that are not UTF-8", "The black cat sleeps in the small house.\nJos\xE9 sleeps.\n",
         "El gato negro duerme en la casa peque\xC3\xB1"
         "a.\nJos\xC3\xA9 duerme.\n",
         "lvtrans: line 2: not UTF-8, read as Windows-1252\n"},
        {"a NUL", std::string("The cat\0sleeps.\n", 16), "El gato duerme.\n", ""},
        {"Windows line ends", "The cat sleeps.\r\nThe dog eats.\r\n",
         "El gato duerme.\r\nEl perro come.\r\n", ""},
        {"two sentences", "The cat sleeps.  The dog eats!\n",
         "El gato duerme.  \xC2\xA1"
         "El perro come!\n",
         ""},
        {"an empty file", "", "", ""},
        {"blank lines", "\n\nThe cat sleeps.\n\n", "\n\nEl gato duerme.\n\n", ""},
        {"no last line end", "The cat sleeps.", "El gato duerme.", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run({"--from", "en", "--to", "es", Input(c.input)}), 0) << c.what << errors_;
        EXPECT_EQ(output_, c.output) << c.what;
        EXPECT_EQ(errors_, c.warning) << c.what;
    }
}

TEST_F(LvtransEndToEnd, ReadsStandardInput) {
    const std::string input = Input("The black cat \xF0\x9F\x90\x88 sleeps.\r\n");
    const std::string command =
        "\"" + std::string(TEST_PROGRAM) + "\" --from en --to es < \"" + input + "\"";
    EXPECT_EQ(RunProgramAt("/bin/sh", {"-c", command}, (work_ / "errors.txt").string(), errors_,
                           (work_ / "output.txt").string(), &output_),
              0)
        << errors_;
    EXPECT_EQ(output_, "El gato negro \xF0\x9F\x90\x88 duerme.\r\n");
}

// The marker of unfound words goes around the words, not around the
// characters carried through.
TEST_F(LvtransEndToEnd, MarksUnfoundWordsButNotKeptCharacters) {
    const std::string input = Input("The zorblax \xF0\x9F\x90\x88 sleeps.\n");
    EXPECT_EQ(Run({"--from", "en", "--to", "es", "--option", "Unfound Word Marker=[]", input}), 0)
        << errors_;
    EXPECT_EQ(output_, "El [zorblax] \xF0\x9F\x90\x88 duerme.\n");
}

// What a user tries first on the command line: each row a shell command
// line, with the status, standard error and standard output that it
// gives. Failures end with one line that names the cause; a reader that
// stops reading ends lvtrans quietly.
TEST_F(LvtransEndToEnd, AnswersTheCommandLineAsItsUsersExpect) {
    const std::string program = "'" + std::string(TEST_PROGRAM) + "'";
    const fs::path home = work_ / "alone";
    fs::create_directory(home);
    fs::copy_file(TEST_PROGRAM, home / "lvtrans");
    const std::string alone = "'" + (home / "lvtrans").string() + "'";
    const std::string missingData = "lvtrans: the engine's data are missing from \"" +
                                    fs::canonical(home).string() +
                                    "/\": no language pair could be loaded there (lvtrans reads "
                                    "its data beside its program file)\n";
    const std::string cat = Input("The cat sleeps.\n");
    const fs::path folder = work_ / "folder";
    fs::create_directory(folder);
    const std::string missing = (work_ / "missing.txt").string();
    const fs::path big = work_ / "big.txt";
    {
        std::ofstream lines(big);
        for (int i = 0; i < 3000; ++i) {
            lines << "The black cat sleeps in the small house.\n";
        }
    }
    const ShellCommandCase cases[] = {
        {program + " --from en --to es " + folder.string() + "/", 2,
         "lvtrans: cannot read \"" + folder.string() + "/\": it is a directory\n", ""},
        {program + " --from en --to es " + missing, 2,
         "lvtrans: cannot read \"" + missing + "\": No such file or directory\n", ""},
        {program + " --from en --to es " + cat + " > /dev/full", 1,
         "lvtrans: cannot write standard output: No space left on device\n", ""},
        {program + " --help > /dev/full", 1,
         "lvtrans: cannot write standard output: No space left on device\n", ""},
        {program + " --from en --to es " + cat + " >&-", 1,
         "lvtrans: cannot write standard output: Bad file descriptor\n", ""},
        {program + " --from en --to es <&-", 2,
         "lvtrans: cannot read standard input: Bad file descriptor\n", ""},
        {program + " --from en --to es < " + folder.string(), 2,
         "lvtrans: cannot read standard input: it is a directory\n", ""},
        {program + " --from en --to es " + big.string() + " | head -1", 0, "",
         "El gato negro duerme en la casa peque\xC3\xB1"
         "a.\n"},
        {alone + " --from en --to es " + cat, 1, missingData, ""},
        {alone + " --list", 1, missingData, ""},
        {alone + " --version", 0, missingData, "lvtrans: Tessaline 2.0.0, VC5.0, 0, 0\n"},
        {program + " --frm en --to es", 2,
         "lvtrans: unknown option \"--frm\"; try \"lvtrans --help\"\n", ""},
        {program + " --from en --to xx", 2,
         "lvtrans: unknown language \"xx\" (en, es, de, fr, it, pt or their English names); "
         "try \"lvtrans --help\"\n",
         ""},
        {"echo 'You speak.' | " + program + " --from en --to es --option address=formal", 0, "",
         "Usted habla.\n"},
        {program + " --from en --to es --option address=polite " + cat, 1,
         "lvtrans: option \"Address\" has no value \"polite\" (Familiar, Formal, Familiar "
         "Plural, Formal Plural)\n",
         ""},
        {program + " --options --from en --to es", 0, "",
         "Unfound Word Marker: None (default), *, []\n"
         "Author Gender: Masculine (default), Feminine\n"
         "Audience: Indirect Audience (default), Direct Audience\n"
         "Address: Familiar (default), Formal, Familiar Plural, Formal Plural\n"},
        {program + " --from=en --to=es - < " + cat, 0, "", "El gato duerme.\n"},
        {program + " -h", 0, "", "usage: lvtrans --from <language> --to <language>", true},
        {program + " --version", 0, "", "lvtrans: Tessaline 2.0.0, VC5.0, 0, 0\n"},
    };
    ExpectShellCommands(cases, work_.string());
}

// What "--list" prints: every direction of the pair table, each pair's
// first language first.
const char* const kInstalledDirections =
    "0 English -> Spanish\n1 Spanish -> English\n2 English -> French\n"
    "3 French -> English\n4 English -> Italian\n5 Italian -> English\n"
    "6 English -> German\n7 German -> English\n"
    "8 English -> Portuguese\n9 Portuguese -> English\n"
    "10 Italian -> Spanish\n11 Spanish -> Italian\n"
    "12 Italian -> French\n13 French -> Italian\n"
    "14 Italian -> German\n15 German -> Italian\n"
    "16 Italian -> Portuguese\n17 Portuguese -> Italian\n"
    "18 German -> Spanish\n19 Spanish -> German\n"
    "20 German -> French\n21 French -> German\n"
    "22 German -> Portuguese\n23 Portuguese -> German\n"
    "24 French -> Spanish\n25 Spanish -> French\n"
    "26 French -> Portuguese\n27 Portuguese -> French\n"
    "28 Spanish -> Portuguese\n29 Portuguese -> Spanish\n";

TEST_F(LvtransEndToEnd, ListsTheDirectionsThatCanTranslate) {
    EXPECT_EQ(Run({"--list"}), 0) << errors_;
    EXPECT_EQ(output_, kInstalledDirections);
    EXPECT_EQ(errors_, "");
}

// The first sentences of the Spanish-English rule base: noun phrases in
// English order, the subject's person and number, the past, the future
// and the negation with "do".
TEST_F(LvtransEndToEnd, TranslatesSpanishIntoEnglish) {
    // UTF-8 written out: "pequeña", "trabajará".
    const std::string input =
        Input("El gato duerme.\nEl gato negro duerme en la casa peque\xC3\xB1"
              "a.\nLos gatos no durmieron.\nMi hermano trabajar\xC3\xA1 en una ciudad grande.\n");
    EXPECT_EQ(Run({"--from", "es", "--to", "en", input}), 0) << errors_;
    EXPECT_EQ(output_, "The cat sleeps.\nThe black cat sleeps in the small house.\n"
                       "The cats didn't sleep.\nMy brother will work in a big city.\n");
    EXPECT_EQ(errors_, "");
}

// English to French speaks to "tu" unless the option "Address" is
// "Formal", which gives "vous": the subject, the verb, the clitic and the
// imperative.
TEST_F(LvtransEndToEnd, AddressesTheReaderAsTheOptionSays) {
    const std::string input = Input("Do you speak French?\nOpen the door.\nI see you.\n");
    EXPECT_EQ(Run({"--from", "en", "--to", "fr", input}), 0) << errors_;
    EXPECT_EQ(output_, "Est-ce que tu parles fran\xC3\xA7"
                       "ais?\nOuvre la porte.\nJe te vois.\n");
    EXPECT_EQ(Run({"--from", "en", "--to", "fr", "--option", "Address=Formal", input}), 0)
        << errors_;
    EXPECT_EQ(output_, "Est-ce que vous parlez fran\xC3\xA7"
                       "ais?\nOuvrez la porte.\nJe vous vois.\n");
}

// English to German says "du" by default, "Sie" with "Address=Formal" and
// "ihr" with "Address=Familiar Plural", the verb agreeing with each, and so
// do the imperative and the reflexive pronoun.
TEST_F(LvtransEndToEnd, AddressesTheGermanReaderAsTheOptionSays) {
    const std::string input =
        Input("You work in the city.\nClick the Save button.\nYou wash yourself.\n");
    const struct {
        const char* address;
        const char* german;
    } cases[] = {
        {"Address=Familiar", "Du arbeitest in der Stadt.\nKlick auf die Schaltfl\xC3\xA4"
                             "che Speichern.\nDu w\xC3\xA4schst dich.\n"},
        {"Address=Formal", "Sie arbeiten in der Stadt.\nKlicken Sie auf die Schaltfl\xC3\xA4"
                           "che Speichern.\nSie waschen sich.\n"},
        {"Address=Familiar Plural", "Ihr arbeitet in der Stadt.\nKlickt auf die Schaltfl\xC3\xA4"
                                    "che Speichern.\nIhr wascht euch.\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run({"--from", "en", "--to", "de", "--option", c.address, input}), 0) << errors_;
        EXPECT_EQ(output_, c.german) << c.address;
    }
}

// A German compound that GEGEN does not hold, whose parts it holds, is
// translated part by part and not marked as unfound.
TEST_F(LvtransEndToEnd, TranslatesAGermanCompoundPartByPart) {
    const std::string input = Input("Die Haust\xC3\xBCr ist offen.\n");
    EXPECT_EQ(Run({"--from", "de", "--to", "en", "--option", "Unfound Word Marker=[]", input}), 0)
        << errors_;
    EXPECT_EQ(output_.find('['), std::string::npos) << output_;
    EXPECT_NE(output_.find("house"), std::string::npos) << output_;
    EXPECT_NE(output_.find("door is open."), std::string::npos) << output_;
}

TEST_F(LvtransEndToEnd, ADirectionWithoutItsRuleBaseNamesTheFileOnce) {
    // The shipped data without the Spanish-English rule base, beside a copy
    // of the program: the engine's home is its program's directory.
    const fs::path home = work_ / "home";
    CopyRunDirectory(fs::path(TEST_PROGRAM).parent_path(), home, {"SEGEN.RUL"});
    const std::string input = Input("El gato duerme.\n");
    EXPECT_EQ(RunProgramAt((home / "lvtrans").string(), {"--from", "es", "--to", "en", input},
                           work_ / "errors.txt", errors_, work_ / "output.txt", &output_),
              1);
    EXPECT_EQ(output_, "");
    const std::string report = "Couldn't open SEGEN.RUL\n";
    const std::size_t at = errors_.find(report);
    ASSERT_NE(at, std::string::npos) << errors_;
    EXPECT_EQ(errors_.find(report, at + 1), std::string::npos) << errors_;
    EXPECT_EQ(errors_.find('/'), std::string::npos) << "no path: " << errors_;
}

// Every pair of the six languages is installed, so a language into itself
// stands for a direction that is not; a language the engine does not know
// is refused before any direction is looked up.
TEST_F(LvtransEndToEnd, RefusesWhatIsNotInstalled) {
    const std::string input = Input("The cat sleeps.\n");
    EXPECT_NE(Run({"--from", "es", "--to", "es", input}), 0);
    EXPECT_NE(errors_.find(std::string("the direction Spanish -> Spanish is not installed; "
                                       "installed directions:\n") +
                           kInstalledDirections),
              std::string::npos)
        << errors_;
    EXPECT_EQ(Run({"--from", "xx", "--to", "es", input}), 2);
    EXPECT_NE(errors_.find("unknown language \"xx\""), std::string::npos) << errors_;
    EXPECT_NE(Run({"--from", "en", "--to", "es", "--option", "Colour=red", input}), 0);
    EXPECT_NE(errors_.find("unknown option \"Colour\""), std::string::npos) << errors_;
}

// A document goes through the engine sentence by sentence, the sentences
// of one line too, and the target is written whole.
TEST_F(LvtransEndToEnd, TranslatesADocument) {
    const std::string program = RunDirectoryWithSelector();
    const std::string source = Input("The black cat sleeps.\nThe cat sleeps. The dog eats.\n");
    const std::string target = (work_ / "translated.txt").string();
    EXPECT_EQ(RunProgramAt(program, {"--from", "en", "--to", "es", "--document", source, target},
                           work_ / "errors.txt", errors_),
              0)
        << errors_;
    EXPECT_EQ(ReadAll(target), "El gato negro duerme.\nEl gato duerme. El perro come.\n");
    // Standard error is a file: no progress is written.
    EXPECT_EQ(errors_, "");

    EXPECT_EQ(RunProgramAt(program,
                           {"--from", "en", "--to", "es", "--document",
                            (work_ / "missing.txt").string(), target},
                           work_ / "errors.txt", errors_),
              2);
    EXPECT_NE(errors_.find("missing.txt\": No such file or directory"), std::string::npos)
        << errors_;
    EXPECT_EQ(ReadAll(target), "El gato negro duerme.\nEl gato duerme. El perro come.\n");
}

// Through the shipped selector and filters, a plain text and an RTF
// document come back in their own format with the Spanish text.
TEST_F(LvtransEndToEnd, TranslatesDocumentsThroughTheShippedFilters) {
    const std::string text =
        Input("The black cat sleeps.\r\n\r\nThe dog eats.\r\n\r\nThe house is big.\r\n");
    const std::string translated_text = (work_ / "translated.txt").string();
    ASSERT_EQ(Run({"--from", "en", "--to", "es", "--document", text, translated_text}), 0)
        << errors_;
    EXPECT_EQ(ReadAll(translated_text),
              "El gato negro duerme.\r\n\r\nEl perro come.\r\n\r\nLa casa es grande.\r\n");

    const fs::path rtf = work_ / "input.rtf";
    std::ofstream(rtf, std::ios::binary)
        << "{\\rtf1\\ansi{\\fonttbl{\\f0 Times;}}\\pard The {\\b black} cat sleeps.\\par\n"
           "\\trowd\\cellx2000\\cellx4000\\intbl The house is big.\\cell The dog eats.\\cell"
           "\\row\n\\pard The cat sleeps.\\par}";
    const std::string translated_rtf = (work_ / "translated.rtf").string();
    ASSERT_EQ(Run({"--from", "en", "--to", "es", "--document", rtf.string(), translated_rtf}), 0)
        << errors_;
    const std::string written = ReadAll(translated_rtf);
    EXPECT_EQ(written.rfind("{\\rtf1", 0), 0u) << written;
    for (const char* piece : {"{\\b negro", "\\trowd", "La casa es grande.\\cell",
                              "El perro come.\\cell", "\\row", "El gato duerme."}) {
        EXPECT_NE(written.find(piece), std::string::npos) << piece << " in\n" << written;
    }
}

// The README's document example: the RTF sample comes back as RTF with
// its bold words, its footnote once, its table and the Spanish text.
TEST_F(LvtransEndToEnd, TranslatesTheShippedDocumentSample) {
    const std::string sample = std::string(LV_SOURCE_DIR) + "/data/samples/letter.en.rtf";
    const std::string translated = (work_ / "letter.es.rtf").string();
    ASSERT_EQ(Run({"--from", "en", "--to", "es", "--document", sample, translated}), 0) << errors_;
    const std::string written = ReadAll(translated);
    EXPECT_EQ(written.rfind("{\\rtf1", 0), 0u) << written;
    for (const char* piece : {"\\b El gato negro", "duerme en la casa peque\\'F1a.",
                              "El perro come.", "{\\footnote El gato duerme.}", "\\trowd",
                              "La casa es grande.\\cell", "El perro come.\\cell", "\\row"}) {
        EXPECT_NE(written.find(piece), std::string::npos) << piece << " in\n" << written;
    }
    const std::size_t footnote = written.find("\\footnote");
    EXPECT_EQ(written.find("\\footnote", footnote + 1), std::string::npos) << "one footnote in\n"
                                                                           << written;
}

// An HTML page comes back with its links, its script as it stood and the
// Spanish text of its paragraph, its links and its table; a link that ends
// inside a sentence, before a phrase of the dictionary too, ends there.
TEST_F(LvtransEndToEnd, TranslatesAnHtmlPageThroughTheShippedFilter) {
    const std::string script = "<SCRIPT>if (a<b && c>d) { s = \"The cat sleeps.\"; }</SCRIPT>";
    const fs::path page = work_ / "input.htm";
    std::ofstream(page, std::ios::binary)
        << "<html><head><title>Cats</title>" << script
        << "</head><body>\n<p>The black cat sleeps.</p>\n"
           "<p><a href=\"house.htm\">The house is big.</a></p>\n"
           "<p>The cat sleeps in <a href=\"small.htm\">the small house</a> every day.</p>\n"
           "<table><tr><td>The dog eats.</td><td>The cat sleeps.</td></tr></table>\n"
           "</body></html>\n";
    const std::string translated = (work_ / "translated.htm").string();
    ASSERT_EQ(Run({"--from", "en", "--to", "es", "--document", page.string(), translated}), 0)
        << errors_;
    const std::string written = ReadAll(translated);
    for (const std::string& piece :
         {script, std::string("El gato negro duerme."),
          std::string("<a href=\"house.htm\">La casa es grande.</a>"),
          std::string("<a href=\"small.htm\">la casa peque&#241;a </a>cada "
                      "d&#237;a."),
          std::string("El perro come."), std::string("El gato duerme."), std::string("<td>"),
          std::string("</table>")}) {
        EXPECT_NE(written.find(piece), std::string::npos) << piece << " in\n" << written;
    }
}

TEST_F(LvtransEndToEnd, ADocumentWithoutTheSelectorIsReported) {
    const std::string source = Input("The cat sleeps.\n");
    const std::string target = (work_ / "translated.txt").string();
    EXPECT_EQ(RunProgramAt(RunDirectoryWithoutSelector(),
                           {"--from", "en", "--to", "es", "--document", source, target},
                           work_ / "errors.txt", errors_),
              1);
    EXPECT_NE(errors_.find("error 563, the filter selector libfltsel32.so cannot be loaded"),
              std::string::npos)
        << errors_;
    EXPECT_FALSE(fs::exists(target));
    // The shipped selector finds no filter library for Word for Windows 2.
    const fs::path word = work_ / "input.doc";
    std::ofstream(word, std::ios::binary)
        << std::string("\x9B\xA5\x21\0", 4) << std::string(26, '\0');
    EXPECT_EQ(Run({"--from", "en", "--to", "es", "--document", word.string(), target}), 1);
    EXPECT_NE(errors_.find("error 562, no filter for its format is installed"), std::string::npos)
        << errors_;
    EXPECT_FALSE(fs::exists(target));
    EXPECT_EQ(Run({"--from", "en", "--to", "es", "--document", source}), 2);
    EXPECT_EQ(Run({"--from", "en", "--to", "es", "--document", source, target, source}), 2);
}

// Each failure is one line on standard error that names the file and the
// cause, before anything is written: the files are checked before any
// work, and a format that no filter reads is refused by the selector.
TEST_F(LvtransEndToEnd, ADocumentThatCannotBeTranslatedSaysWhyInOneLine) {
    const std::string text = Input("The cat sleeps.\n");
    const fs::path png = work_ / "picture.png";
    std::ofstream(png, std::ios::binary)
        << std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\1\0\0\0\1\x08\x02", 26);
    const fs::path gzip = work_ / "text.gz";
    std::ofstream(gzip, std::ios::binary)
        << std::string("\x1f\x8b\x08\0\0\0\0\0\0\x03\xcbH\xcd\xc9\xc9\xe7\x02\0", 18);
    const fs::path pdf = work_ / "paper.pdf";
    std::ofstream(pdf, std::ios::binary) << "%PDF-1.4\n% The cat sleeps.\n1 0 obj << >> endobj\n";
    const fs::path unreadable = work_ / "unreadable.txt";
    std::ofstream(unreadable) << "The cat sleeps.\n";
    fs::permissions(unreadable, fs::perms::none);
    const fs::path folder = work_ / "folder";
    fs::create_directory(folder);
    const fs::path fifo = work_ / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path link = work_ / "link.txt";
    fs::create_symlink(text, link);
    const fs::path locked = work_ / "locked";
    fs::create_directory(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    // The superuser reads and writes whatever its permissions say: a
    // directory of the kernel's takes no file of his, and a device of the
    // test's own stands for one it must not replace (elsewhere /dev/null,
    // whose directory takes no file of a user).
    const bool superuser = ::geteuid() == 0;
    const std::string unwritable =
        superuser ? "/sys/kernel/out.txt" : (locked / "out.txt").string();
    std::string device = "/dev/null";
    if (superuser) {
        device = (work_ / "device").string();
        ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 3)), 0);
    }
    const std::string target = (work_ / "out.txt").string();
    const struct {
        const char* what;
        std::string source;
        std::string target;
        int status;
        std::string line;
    } cases[] = {
        {"a missing source", (work_ / "missing.txt").string(), target, 2,
         "cannot read \"" + (work_ / "missing.txt").string() + "\": No such file or directory"},
        {"a directory", folder.string(), target, 2,
         "cannot read \"" + folder.string() + "\": it is a directory"},
        {"a PNG", png.string(), target, 1,
         "error 533, it is not in a format the filters read (plain text, RTF, HTML)"},
        {"a gzip file", gzip.string(), target, 1,
         "error 533, it is not in a format the filters read (plain text, RTF, HTML)"},
        {"a PDF that starts as text", pdf.string(), target, 1,
         "error 533, it is not in a format the filters read (plain text, RTF, HTML)"},
        {"an unreadable source", unreadable.string(), target, 2,
         "cannot read \"" + unreadable.string() + "\": Permission denied"},
        {"a device", text, device, 2,
         "cannot write \"" + device + "\": it is a device, a pipe or a socket"},
        {"a FIFO", text, fifo.string(), 2,
         "cannot write \"" + fifo.string() + "\": it is a device, a pipe or a socket"},
        {"a directory as target", text, folder.string(), 2,
         "cannot write \"" + folder.string() + "\": it is a directory"},
        {"a symbolic link", text, link.string(), 2,
         "cannot write \"" + link.string() + "\": it is a symbolic link"},
        {"a directory that takes no file", text, unwritable, 2,
         "cannot write \"" + unwritable +
             "\": " + (superuser ? "Operation not permitted" : "Permission denied")},
    };
    const auto entries = [this] {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(work_)) {
            names.push_back(entry.path().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    };
    for (const auto& c : cases) {
        if (superuser && c.source == unreadable.string()) {
            continue;
        }
        std::error_code missing;
        const fs::file_type before = fs::symlink_status(c.target, missing).type();
        const std::vector<std::string> was = entries();
        EXPECT_EQ(Run({"--from", "en", "--to", "es", "--document", c.source, c.target}), c.status)
            << c.what;
        EXPECT_EQ(std::count(errors_.begin(), errors_.end(), '\n'), 1) << c.what << ": " << errors_;
        EXPECT_NE(errors_.find(c.line), std::string::npos) << c.what << ": " << errors_;
        EXPECT_EQ(fs::symlink_status(c.target, missing).type(), before) << c.what;
        // The files of the run's two outputs are the only entries that may
        // be new.
        std::vector<std::string> now = entries();
        std::vector<std::string> expected = was;
        for (const char* output : {"errors.txt", "output.txt"}) {
            std::erase(now, (work_ / output).string());
            std::erase(expected, (work_ / output).string());
        }
        EXPECT_EQ(now, expected) << c.what;
    }
    EXPECT_EQ(ReadAll(text), "The cat sleeps.\n");
    fs::permissions(locked, fs::perms::owner_all);
}

TEST_F(LvtransEndToEnd, ATranslatedTargetKeepsItsPermissions) {
    const std::string text = Input("The cat sleeps.\n");
    const fs::path target = work_ / "out.txt";
    std::ofstream(target) << "the old translation";
    const fs::perms permissions =
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(target, permissions);
    ASSERT_EQ(Run({"--from", "en", "--to", "es", "--document", text, target.string()}), 0)
        << errors_;
    EXPECT_NE(ReadAll(target).find("El gato duerme."), std::string::npos);
    EXPECT_EQ(fs::status(target).permissions(), permissions);
    EXPECT_EQ(fs::symlink_status(target).type(), fs::file_type::regular);
}

// A run killed with SIGKILL leaves its work directory in the temporary
// directory, and a conversion killed while it wrote leaves one beside the
// target: the next run removes both, and leaves those of live runs alone.
TEST_F(LvtransEndToEnd, TheNextRunRemovesWhatAKilledRunLeft) {
    const fs::path temporary = work_ / "temporary";
    fs::create_directory(temporary);
    EnvironmentGuard environment{"TEMP"};
    ::setenv("TEMP", temporary.c_str(), 1);
    std::string long_text;
    for (int i = 0; i < 3000; ++i) {
        long_text += "The black cat sleeps in the small house.\n\n";
    }
    const std::string source = Input(long_text);
    const fs::path target = work_ / "out.txt";

    // A run killed while it translates: its work directory stays. A
    // conversion into the same target that ended without cleaning up
    // (made here by a process that exits at once) stays beside the target.
    const pid_t killed = StartProgram(
        {"--from", "en", "--to", "es", "--document", source, target.string()}, "lvtrans: 10%");
    ASSERT_GT(killed, 0);
    ::kill(killed, SIGKILL);
    ::waitpid(killed, nullptr, 0);
    if (::fork() == 0) {
        const platform::WorkDirectory left = MakeConversionDirectory(target.string());
        std::ofstream(left.Path() + "/out.txt") << "half a translation";
        ::_exit(0);
    }
    ::wait(nullptr);
    const std::vector<std::string> killedRun = Entries(temporary, "lvtrans-");
    const std::vector<std::string> killedConversion = Entries(work_, ".out.txt.part-");
    ASSERT_EQ(killedRun.size(), 1u);
    ASSERT_EQ(killedConversion.size(), 1u);

    // The work directories of runs that live on stay.
    const platform::WorkDirectory liveRun(temporary.string(), "lvtrans-");
    const platform::WorkDirectory liveConversion = MakeConversionDirectory(target.string());

    const std::string small = (work_ / "small.txt").string();
    std::ofstream(small) << "The cat sleeps.\n";
    ASSERT_EQ(
        Run({"--from", "en", "--to", "es", "--document", small, (work_ / "other.txt").string()}), 0)
        << errors_;
    EXPECT_EQ(Entries(temporary, ""),
              std::vector<std::string>{fs::path(liveRun.Path()).filename().string()});
    EXPECT_EQ(Entries(work_, ".out.txt.part-"),
              std::vector<std::string>{fs::path(liveConversion.Path()).filename().string()});
}

} // namespace
