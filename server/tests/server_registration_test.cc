/*
 * Registers and unregisters a fake server description in a registry store held by each test, then
 * reads the keys back. RegisterServer writes the server's own entries and those of each direction;
 * UnregisterServer takes the directions out again and leaves the server's. The helpers for version
 * suffixes, the command word and the registered program are checked with them, since the registry
 * entries depend on the same forms.
 */
#include "server/server_registration.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace {

using platform::RegistryRoot;
using platform::RegistryStatus;
using platform::RegistryStore;

constexpr RegistryRoot kClasses = RegistryRoot::kClassesRoot;
constexpr char kEnglishSpanishClass[] = "{096146a8-a2a7-11cf-a0a7-00aa006db52a}";

// A description of two directions, English→Spanish and Spanish→English,
// whose language names are German, Spanish, French, Italian and Portuguese
// in those interface languages and English in every other.
class FakeDescription : public CServerDescription {
public:
    FakeDescription() : CServerDescription(nullptr) {}

    // The four lists run in parallel: index d in each describes the same direction. They are
    // public so that a test can change an entry between two calls.
    std::vector<std::pair<std::int32_t, std::int32_t>> directions = {{9, 10}, {10, 9}};
    std::vector<std::string> progIds = {"Tessaline.English.Spanish", "Tessaline.Spanish.English"};
    std::vector<std::string> versionedProgIds = {"Tessaline.English.Spanish.1",
                                                 "Tessaline.Spanish.English.1"};
    std::vector<std::string> classIds = {kEnglishSpanishClass,
                                         "{096146a9-a2a7-11cf-a0a7-00aa006db52a}"};

    CWideString Name(std::int32_t) override { return CWideString("Tessaline"); }
    CWideString Copyright(std::int32_t lang) override {
        // Only language 10 gets a text of its own, which lets a test see that a single language
        // subkey is written.
        return CWideString(lang == 10 ? "(c) Varnemont, derechos" : "(c) Varnemont");
    }
    CWideString Version() override { return CWideString("2.0.0, VC5.0, 0, 0"); }
    std::int32_t APILevel() override { return 3; }
    std::int32_t DirectionCount() override { return static_cast<std::int32_t>(directions.size()); }
    CWideString TranslatorProgID(std::int32_t d) override {
        return CWideString(progIds[d].c_str());
    }
    CWideString TranslatorVersionedProgID(std::int32_t d) override {
        return CWideString(versionedProgIds[d].c_str());
    }
    CWideString TranslatorCLSID(std::int32_t d) override {
        return CWideString(classIds[d].c_str());
    }
    CWideString ServerName() override { return CWideString("Tessaline"); }
    CWideString ServerProgID() override { return CWideString("Tessaline.1"); }
    CWideString ServerCLSID() override {
        return CWideString("{096146a7-a2a7-11cf-a0a7-00aa006db52a}");
    }
    std::int32_t SourceLang(std::int32_t d) override { return directions[d].first; }
    std::int32_t TargetLang(std::int32_t d) override { return directions[d].second; }
    // Joins the two language names as the interface language has them: direction 0 gives
    // "Englisch/Spanisch" for 7, and "English/Spanish" for a language not in the table.
    CWideString PairName(std::int32_t d, std::int32_t lang) override {
        const std::string text = LanguageName(directions[d].first, lang) + "/" +
                                 LanguageName(directions[d].second, lang);
        return CWideString(text.c_str());
    }

private:
    static std::string LanguageName(std::int32_t language, std::int32_t lang) {
        // The key is the language named, then the interface language it is named in, so {10, 7} is
        // Spanish in German.
        static const std::map<std::pair<std::int32_t, std::int32_t>, std::string> names = {
            {{9, 7}, "Englisch"},  {{10, 7}, "Spanisch"},  {{9, 10}, "inglés"},
            {{10, 10}, "español"}, {{9, 12}, "anglais"},   {{10, 12}, "espagnol"},
            {{9, 16}, "inglese"},  {{10, 16}, "spagnolo"}, {{9, 22}, "inglês"},
            {{10, 22}, "espanhol"}};
        const auto found = names.find({language, lang});
        if (found != names.end()) {
            return found->second;
        }
        return language == 9 ? "English" : "Spanish";
    }
};

// Reads the default value of a key. A failed read gives "(missing)", which keeps an absent value
// apart from one that is present but empty.
std::string Value(const RegistryStore& store, const std::string& key) {
    std::string value;
    const RegistryStatus status = store.Read(kClasses, key, "", value);
    return status == RegistryStatus::kOk ? value : "(missing)";
}

std::vector<std::string> Subkeys(const RegistryStore& store, const std::string& key) {
    std::vector<std::string> names;
    std::string name;
    // Subkeys are read by index until the store reports something other than kOk, so a key that
    // does not exist gives an empty list.
    for (std::size_t i = 0; store.EnumerateKey(kClasses, key, i, name) == RegistryStatus::kOk;
         ++i) {
        names.push_back(name);
    }
    return names;
}

// Registration has to be repeatable: the whole store is compared as text after the second run, so
// a changed, added or lost entry anywhere would show.
TEST(ServerRegistrationTest, WritesTheServerAndEveryTranslatorAndASecondRunChangesNothing) {
    FakeDescription description;
    RegistryStore store;
    RegisterServer(description, store, "\"/opt/var nemont/lexsrv\"");
    const std::string first = store.Text();

    const std::string translator = "MTAPI\\Translators\\Tessaline.English.Spanish.1";
    // The key name is built from the source and target language numbers, here 9 and 10, and its
    // default value is the English pair name.
    EXPECT_EQ(Value(store, translator + "\\9to10"), "English/Spanish");
    // A language gets a subkey only where its text differs from the default value. These five are
    // the languages the fake translates; they come in text order, which puts "7" after "22".
    EXPECT_EQ(Subkeys(store, translator + "\\9to10"),
              (std::vector<std::string>{"10", "12", "16", "22", "7"}));
    EXPECT_EQ(Value(store, translator + "\\9to10\\7"), "Englisch/Spanisch");
    EXPECT_EQ(Value(store, translator + "\\Name"), "Tessaline");
    // The name is the same in every language, so no language subkey is written.
    EXPECT_TRUE(Subkeys(store, translator + "\\Name").empty());
    EXPECT_EQ(Subkeys(store, translator + "\\Copyright"), std::vector<std::string>{"10"});
    EXPECT_EQ(Value(store, translator + "\\APILevel"), "3");
    EXPECT_EQ(Value(store, translator + "\\Version"), "2.0.0, VC5.0, 0, 0");
    EXPECT_EQ(Value(store, "MTAPI\\Translators\\Tessaline.1\\APILevel"), "3");
    EXPECT_EQ(Value(store, "Tessaline.English.Spanish\\CurVer"), "Tessaline.English.Spanish.1");
    EXPECT_EQ(Value(store, "Tessaline.English.Spanish.1\\CLSID"), kEnglishSpanishClass);
    EXPECT_EQ(Value(store, "Tessaline\\CLSID"), "{096146a7-a2a7-11cf-a0a7-00aa006db52a}");
    EXPECT_EQ(Value(store, "Tessaline\\CurVer"), "Tessaline.1");
    const std::string classKey = std::string("CLSID\\") + kEnglishSpanishClass;
    EXPECT_EQ(Value(store, classKey), "Tessaline.English.Spanish.1");
    EXPECT_EQ(Value(store, classKey + "\\ProgID"), "Tessaline.English.Spanish.1");
    // The command word is stored as it was passed, quotes included, with the automation switch
    // added after it.
    EXPECT_EQ(Value(store, classKey + "\\LocalServer32"), "\"/opt/var nemont/lexsrv\" /Automation");
    // Reading the program back undoes both steps: the switch is dropped and the quotes around the
    // path with a blank are removed.
    EXPECT_EQ(RegisteredServerProgram(store, kEnglishSpanishClass), "/opt/var nemont/lexsrv");

    RegisterServer(description, store, "\"/opt/var nemont/lexsrv\"");
    EXPECT_EQ(store.Text(), first);
}

TEST(ServerRegistrationTest, WithoutAProgramNoClassNamesAServer) {
    FakeDescription description;
    RegistryStore store;
    RegisterServer(description, store, "");
    EXPECT_EQ(Value(store, std::string("CLSID\\") + kEnglishSpanishClass + "\\LocalServer32"),
              "(missing)");
    EXPECT_EQ(RegisteredServerProgram(store, kEnglishSpanishClass), "");
}

// A result above 0 is the version number. 0 means the base and a dot are there but the rest is not
// wholly a number, as in "12a"; -1 means the name is not a versioned form of the base at all,
// which includes the bare base and a different case.
TEST(ServerRegistrationTest, ParseVersionSuffixReadsOnlyVersionedFormsOfTheBase) {
    const std::string base = "Tessaline.English.Spanish";
    const std::pair<std::string, std::int32_t> cases[] = {
        {"Tessaline.English.Spanish.2", 2},
        {"Tessaline.English.Spanish.1", 1},
        {"Tessaline.English.Spanish.beta", 0},
        {"Tessaline.English.Spanish.", 0},
        {"Tessaline.English.Spanish.12a", 0},
        {"Tessaline.English.SpanishX", -1},
        {"Tessaline.English.Spanish", -1},
        {"tessaline.english.spanish.2", -1},
        {"Tessaline.English", -1},
    };
    for (const auto& [candidate, version] : cases) {
        EXPECT_EQ(ParseVersionSuffix(base, candidate), version) << candidate;
    }
}

TEST(ServerRegistrationTest, UnregisteringPointsTheProgIdAtAnotherVersionOrRemovesIt) {
    FakeDescription description;
    RegistryStore store;
    RegisterServer(description, store, "/opt/lexsrv");
    // Two other versions stand beside version 1. Only version 2 has a class, so it must be chosen
    // although 3 is the higher number.
    store.Write(kClasses, "Tessaline.English.Spanish.2\\CLSID", "", "{other}");
    store.Write(kClasses, "Tessaline.English.Spanish.3", "", "no class: not a version to use");
    UnregisterServer(description, store);

    // The unversioned name now leads to version 2, and its CLSID is copied from that version so
    // that clients of the plain name still find a class.
    EXPECT_EQ(Value(store, "Tessaline.English.Spanish\\CurVer"), "Tessaline.English.Spanish.2");
    EXPECT_EQ(Value(store, "Tessaline.English.Spanish\\CLSID"), "{other}");
    EXPECT_EQ(Value(store, "Tessaline.English.Spanish.1"), "(missing)");
    EXPECT_EQ(Value(store, std::string("CLSID\\") + kEnglishSpanishClass), "(missing)");
    EXPECT_EQ(Value(store, "MTAPI\\Translators\\Tessaline.English.Spanish.1\\Name"), "(missing)");
    // No other version of this direction exists, so its unversioned name goes as well.
    EXPECT_EQ(Value(store, "Tessaline.Spanish.English"), "(missing)");
    // The server's own keys stay.
    EXPECT_EQ(Value(store, "Tessaline\\CurVer"), "Tessaline.1");
    EXPECT_EQ(Value(store, "CLSID\\{096146a7-a2a7-11cf-a0a7-00aa006db52a}\\LocalServer32"),
              "/opt/lexsrv /Automation");
    EXPECT_EQ(Value(store, "MTAPI\\Translators\\Tessaline.1\\Version"), "2.0.0, VC5.0, 0, 0");
}

TEST(ServerRegistrationTest, ADirectionWithoutAVersionedNameStopsOnlyItself) {
    FakeDescription description;
    RegistryStore store;
    RegisterServer(description, store, "/opt/lexsrv");
    // The first direction's versioned name no longer extends its ProgID.
    description.versionedProgIds[0] = "Tessaline.English.SpanishX";
    UnregisterServer(description, store);
    EXPECT_EQ(Value(store, "Tessaline.English.Spanish\\CurVer"), "Tessaline.English.Spanish.1");
    EXPECT_EQ(Value(store, "Tessaline.Spanish.English"), "(missing)");
    EXPECT_EQ(Value(store, "CLSID\\{096146a9-a2a7-11cf-a0a7-00aa006db52a}"), "(missing)");
}

// A blank would otherwise end the program's path early when the command line is split into words.
TEST(ServerRegistrationTest, TheCommandWordIsQuotedOnlyWithABlank) {
    EXPECT_EQ(ServerCommandWord("/opt/lexsrv"), "/opt/lexsrv");
    EXPECT_EQ(ServerCommandWord("/opt/a b/lexsrv"), "\"/opt/a b/lexsrv\"");
}

} // namespace
