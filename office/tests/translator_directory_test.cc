/*
 * Checks the translator directory against small registry stores written out as text, with no
 * installed translator and no running server. A test gives key and value pairs to Over, which
 * turns them into store text, parses it and creates a directory that owns the store. Listing then
 * reads the directory through its public questions and flattens it to one string per server, so
 * that a single comparison covers names, pairs and order. The expected orders follow from two
 * rules: keys come sorted as text, and a pair read later is put in front.
 */
#include "office/translator_directory.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/registry_store.h"

namespace {

// One store line per key: "key=value" under HKEY_CLASSES_ROOT\MTAPI\Translators
// when the key does not start with '/', else under the classes root.
std::string StoreText(const std::vector<std::pair<std::string, std::string>>& values) {
    // The pair {"Alpha\\9to10", "EN-ES"} becomes the key
    // HKEY_CLASSES_ROOT\MTAPI\Translators\Alpha\9to10 with EN-ES as its default value. Values are
    // written without escaping, so a value with a quote or a backslash would need that added here.
    std::string text;
    for (const auto& [key, value] : values) {
        const std::string path = key[0] == '/' ? key.substr(1) : "MTAPI\\Translators\\" + key;
        text += "[HKEY_CLASSES_ROOT\\" + path + "]\n@=\"" + value + "\"\n";
    }
    return text;
}

// Ends the directory through Release, the way a client does, when the test leaves its scope.
struct Release {
    void operator()(TranslatorDirectory* directory) const { directory->Release(); }
};
using Directory = std::unique_ptr<TranslatorDirectory, Release>;

// Language 9 by default, so the names stored directly on the keys are expected. A store text that
// does not parse fails the test but does not stop it.
Directory Over(const std::vector<std::pair<std::string, std::string>>& values,
               std::int32_t interfaceLanguage = 9) {
    auto store = std::make_unique<platform::RegistryStore>();
    EXPECT_EQ(store->Parse(StoreText(values)), platform::RegistryStatus::kOk);
    return Directory(TranslatorDirectory::Create(std::move(store), interfaceLanguage));
}

std::string Text(const CAnsiString& text) {
    return std::string(text.GetData(), text.GetLength());
}

// Each record as "name: source>target pair name, ...".
std::vector<std::string> Listing(TranslatorDirectory& directory) {
    // A server with one pair gives "Alpha: 9>10 EN-ES". The order of servers and pairs is kept as
    // the directory answers it, since the tests check it.
    std::vector<std::string> records;
    for (std::int32_t server = 0; server < directory.ServerCount(); ++server) {
        std::string line = Text(directory.ServerName(server)) + ":";
        for (std::int32_t pair = 0; pair < directory.PairCount(server); ++pair) {
            line += " " + std::to_string(directory.PairSourceLang(server, pair)) + ">" +
                    std::to_string(directory.PairTargetLang(server, pair)) + " " +
                    Text(directory.PairName(server, pair));
        }
        records.push_back(line);
    }
    return records;
}

// The five keys named "broken" each miss the form in one way: no target, a letter in front, no
// "to", source 0, a letter behind. None may appear. 1033 is 0x409 and 1034 is 0x40A, so with the
// mask 0x3FF that pair is listed as 9>10, beside the plain 9to10, which is not taken for a
// duplicate.
TEST(TranslatorDirectoryTest, PairKeysAreReadNewestFirst) {
    const Directory directory = Over({
        {"Alpha\\9to10", "English-Spanish"},
        {"Alpha\\10to9", "Spanish-English"},
        {"Alpha\\9to", "broken"},
        {"Alpha\\x9to10", "broken"},
        {"Alpha\\9-10", "broken"},
        {"Alpha\\0to10", "broken"},
        {"Alpha\\9to10x", "broken"},
        {"Alpha\\1033to1034", "US English-Spanish"},
        {"Alpha\\9to12\\7", "Englisch-Franzoesisch"},
        {"Alpha\\Version", "2.0"},
        {"Alpha\\Copyright", "(c) Varnemont"},
    });
    ASSERT_NE(directory, nullptr);
    // Read in the store's order "1033to1034", "10to9", "9to10", "9to12"
    // (without a name in English), each put first.
    EXPECT_EQ(Listing(*directory),
              (std::vector<std::string>{
                  "Alpha: 9>10 English-Spanish 10>9 Spanish-English 9>10 US English-Spanish"}));
    EXPECT_EQ(Text(directory->ServerVersion(0)), "2.0");
    EXPECT_EQ(Text(directory->ServerCopyright(0)), "(c) Varnemont");
    // There is no APILevel key, and the level is then 1, just enough for the default minimum.
    EXPECT_EQ(directory->ServerAPILevel(0), 1);
}

TEST(TranslatorDirectoryTest, FiltersKeepThePairsOfTheirLanguages) {
    const Directory directory = Over({
        {"Alpha\\1033to1034", "US-ES"},
        {"Alpha\\1034to1033", "ES-US"},
        {"Alpha\\9to12", "EN-FR"},
        {"Beta\\12to9", "FR-EN"},
    });
    // The setter answers with the masked language, and the filter compares masked languages too:
    // 1033 lets both 9to12 and 1033to1034 pass. Beta keeps no pair and adds nothing.
    EXPECT_EQ(directory->SetSourceLanguage(1033), 9);
    EXPECT_EQ(Listing(*directory), (std::vector<std::string>{"Alpha: 9>12 EN-FR 9>10 US-ES"}));
    // The source filter set above stays in force, so both must match now.
    EXPECT_EQ(directory->SetTargetLanguage(10), 10);
    EXPECT_EQ(Listing(*directory), (std::vector<std::string>{"Alpha: 9>10 US-ES"}));
    // Without class keys both have no command line: one server.
    directory->Reset();
    // Reset has dropped both filters. Alpha is read as 1033to1034, 1034to1033, 9to12, each put
    // first; the pair of Beta is then merged in front of them.
    EXPECT_EQ(Listing(*directory),
              (std::vector<std::string>{"Alpha: 12>9 FR-EN 9>12 EN-FR 10>9 ES-US 9>10 US-ES"}));
    // No pair has the source 7, and a record without pairs is not listed at all.
    EXPECT_EQ(directory->SetSourceLanguage(7), 7);
    EXPECT_EQ(directory->ServerCount(), 0);
}

// The order of the merged pairs, step by step: Alpha gives 9>10. Beta is read as 10to9, 9to12 and
// so holds 9>12, 10>9; moved singly to the front, they make 10>9, 9>12, 9>10. Gamma comes last in
// the store and puts 9>7 before them.
TEST(TranslatorDirectoryTest, TheRecordsOfOneServerAreMerged) {
    const Directory directory = Over({
        {"Gamma\\9to7", "EN-DE"},
        {"Alpha\\9to10", "EN-ES"},
        {"Beta\\9to12", "EN-FR"},
        {"Beta\\10to9", "ES-EN"},
        {"Alpha1\\9to16", "EN-IT"},
        {"Delta\\9to22", "EN-PT"},
        {"/Alpha\\CLSID", "{A}"},
        {"/Beta\\CLSID", "{B}"},
        {"/Gamma\\CLSID", "{C}"},
        {"/Alpha1\\CLSID", "{D}"},
        {"/Delta\\CLSID", "{E}"},
        {"/CLSID\\{A}\\LocalServer32", "/opt/lexsrv /Automation"},
        {"/CLSID\\{B}\\LocalServer32", "/opt/lexsrv /Automation"},
        {"/CLSID\\{C}\\LocalServer32", "/opt/lexsrv /Automation"},
        {"/CLSID\\{D}\\LocalServer32", "/opt/lexsrv /Automation"},
        {"/CLSID\\{E}\\LocalServer32", ""},
    });
    // Alpha, Beta and Gamma: one server; Alpha1 the same server but a
    // ProgID number of its own, first; Delta a found empty command line.
    EXPECT_EQ(Listing(*directory),
              (std::vector<std::string>{"Alpha1: 9>16 EN-IT",
                                        "Alpha: 9>7 EN-DE 10>9 ES-EN 9>12 EN-FR 9>10 EN-ES",
                                        "Delta: 9>22 EN-PT"}));
}

// A missing command line and an empty one are different things: Alpha and Beta have no class key
// and are merged, while Gamma has a command line that is empty and stays apart.
TEST(TranslatorDirectoryTest, RecordsWithoutACommandLineAreOneServer) {
    const Directory directory = Over({
        {"Alpha\\9to10", "EN-ES"},
        {"Beta\\9to12", "EN-FR"},
        {"Gamma\\9to7", "EN-DE"},
        {"/Gamma\\CLSID", "{C}"},
        {"/CLSID\\{C}\\LocalServer32", ""},
    });
    EXPECT_EQ(Listing(*directory),
              (std::vector<std::string>{"Alpha: 9>12 EN-FR 9>10 EN-ES", "Gamma: 9>7 EN-DE"}));
}

// Beta has a command line of its own, which keeps it from being merged into Alpha, and no
// APILevel, which leaves it at level 1 and below the minimum of 2.
TEST(TranslatorDirectoryTest, TheMinimumAPILevelLeavesOlderTranslatorsOut) {
    const Directory directory = Over({
        {"Alpha\\9to10", "EN-ES"},
        {"Alpha\\APILevel", "2"},
        {"Beta\\9to12", "EN-FR"},
        {"/Beta\\CLSID", "{B}"},
        {"/CLSID\\{B}\\LocalServer32", "/opt/other"},
    });
    EXPECT_EQ(directory->ServerCount(), 2);
    directory->SetMinimumAPILevel(2);
    EXPECT_EQ(Listing(*directory), (std::vector<std::string>{"Alpha: 9>10 EN-ES"}));
    EXPECT_EQ(directory->ServerAPILevel(0), 2);
    directory->SetMinimumAPILevel(3);
    EXPECT_EQ(directory->ServerCount(), 0);
}

// In language 9, Beta has no name for its pair and is left out; in 12 it appears. 1034 and 3082
// both mask to 10, and the text of 1034 is expected. The empty name for 7 gives way to the default
// one.
TEST(TranslatorDirectoryTest, NamesAreTakenInTheInterfaceLanguage) {
    const std::vector<std::pair<std::string, std::string>> values = {
        {"Alpha\\Name", "English-Spanish"},          {"Alpha\\Name\\1034", "Ingles-Espanol"},
        {"Alpha\\Name\\3082", "Ingles-Castellano"},  {"Alpha\\Name\\7", ""},
        {"Alpha\\9to10", "English/Spanish"},         {"Alpha\\9to10\\10", "Ingles/Espanol"},
        {"Beta\\9to12\\12", "Anglais/Francais"},     {"/Beta\\CLSID", "{B}"},
        {"/CLSID\\{B}\\LocalServer32", "/opt/beta"},
    };
    struct Case {
        std::int32_t language;
        std::vector<std::string> listing;
    };
    const std::vector<Case> cases = {
        {9, {"English-Spanish: 9>10 English/Spanish"}},
        {1034, {"Ingles-Espanol: 9>10 Ingles/Espanol"}},
        {7, {"English-Spanish: 9>10 English/Spanish"}},
        {12, {"English-Spanish: 9>10 English/Spanish", "Beta: 9>12 Anglais/Francais"}},
    };
    // One directory serves all cases, so a setter that kept the old records would show here as the
    // listing of the case before.
    const Directory directory = Over(values);
    for (const Case& c : cases) {
        EXPECT_EQ(directory->SetInterfaceLanguage(c.language), c.language & 0x3FF);
        EXPECT_EQ(Listing(*directory), c.listing) << c.language;
    }
}

// With one server and one pair, -1 and 1 are the nearest indexes on either side of the valid 0.
TEST(TranslatorDirectoryTest, IndexesOutsideTheListAnswerEmpty) {
    const Directory directory = Over({{"Alpha\\9to10", "EN-ES"}});
    for (const std::int32_t server : {-1, 1}) {
        EXPECT_EQ(Text(directory->ServerName(server)), "") << server;
        EXPECT_EQ(Text(directory->ServerVersion(server)), "") << server;
        EXPECT_EQ(directory->ServerAPILevel(server), 0) << server;
        EXPECT_EQ(directory->PairCount(server), 0) << server;
        EXPECT_EQ(directory->PairSourceLang(server, 0), 0) << server;
        EXPECT_EQ(directory->ConnectServer(server), nullptr) << server;
    }
    // Server 0 exists here, so it is the check of the pair index that answers.
    for (const std::int32_t pair : {-1, 1}) {
        EXPECT_EQ(directory->PairSourceLang(0, pair), 0) << pair;
        EXPECT_EQ(directory->PairTargetLang(0, pair), 0) << pair;
        EXPECT_EQ(Text(directory->PairName(0, pair)), "") << pair;
    }
}

// With no translators key to enumerate, the count is 0 and even index 0 is outside the list.
TEST(TranslatorDirectoryTest, AnEmptyStoreListsNothing) {
    const Directory directory = Over({});
    EXPECT_EQ(directory->ServerCount(), 0);
    EXPECT_EQ(Text(directory->ServerName(0)), "");
}

} // namespace
