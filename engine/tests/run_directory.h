#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>
#include <stdlib.h>

#include "core/dyn_string.h"
#include "core/file_area.h"
#include "core/language_table.h"
#include "core/tests/reported_messages.h"
#include "engine/engine_config.h"
#include "engine/startup_sources.h"
#include "engine/tests/option_file.h"
#include "platform/tests/temp_directory.h"
#include "tools/datatool/commands.h"

// Run directories for start-up: every file a language pair needs, made
// from small readable sources by the code the data tools use, so that a
// test changes one file of a complete set.
//
// The files of every pair are made once, in a directory that the tests
// copy from: the inflection tables and the message catalogue as the build
// made them in the run directory, the option files, the general
// dictionaries (current format) and the English-Spanish general rule bases,
// whose "main" takes every word's reading and has the target language's
// generator give its translation.

// One headword of a fixture dictionary with its one translation.
struct FixtureWord {
    const char* root;
    // The part of speech as a dictionary source names it ("Noun").
    const char* partOfSpeech;
    const char* translation;
};

// The English name of `language`, as a dictionary source names it.
inline std::string LanguageName(std::int32_t language) {
    for (const CLanguageInfo& info : LanguageTable()) {
        if (info.code == language) {
            return info.name.GetStr();
        }
    }
    return {};
}

// Makes the current-format dictionary `path` of the direction source ->
// target holding `words`, through the data tools' dictionary loader: the
// words take the classes that the source language's spelling rules choose
// and their forms go into the form index. The loader makes no dictionary
// without an entry, so an empty list gives one placeholder word.
inline void MakeDictionary(const std::string& path, std::int32_t source, std::int32_t target,
                           std::vector<FixtureWord> words) {
    if (words.empty()) {
        words.push_back({"placeholder", "Noun", "placeholder"});
    }
    const std::string text_path = path + ".source.txt";
    {
        std::ofstream text(text_path, std::ios::binary);
        text << "source: " << LanguageName(source) << "\ntarget: " << LanguageName(target)
             << "\ndescription: fixture\n";
        for (const FixtureWord& word : words) {
            text << word.root << '\t' << word.partOfSpeech << "\t\t" << word.translation << '\n';
        }
    }
    const std::string tables = LV_RUN_DIR;
    const char* arguments[] = {text_path.c_str(), path.c_str(), "--tables", tables.c_str()};
    EXPECT_EQ(RunDictionaryCommand(4, arguments), 0) << path;
    std::filesystem::remove(text_path);
}

// The letters of the direction source -> target, "ES" for English to
// Spanish.
inline std::string PairLetters(std::int32_t source, std::int32_t target) {
    return std::string(1, GetLanguageLetter(source)) + GetLanguageLetter(target);
}

// The pairs the fixture can lay out: English-Spanish, English-French and
// German-French, A first.
inline const std::vector<std::pair<std::int32_t, std::int32_t>>& FixturePairs() {
    static const std::vector<std::pair<std::int32_t, std::int32_t>> pairs = {
        {kLangEnglish, kLangSpanish}, {kLangEnglish, kLangFrench}, {kLangGerman, kLangFrench}};
    return pairs;
}

// The words of the English-Spanish dictionaries.
inline const std::vector<FixtureWord>& EnglishSpanishWords() {
    static const std::vector<FixtureWord> words = {
        {"the", "Art.", "el"},      {"cat", "Noun", "gato"}, {"sleep", "Verb", "dormir"},
        {"Smith", "Noun", "Smith"}, {"Dr.", "Noun", "Dr."},  {"one", "Noun", "uno"},
        {"two", "Noun", "dos"}};
    return words;
}

// Writes the files every run directory copies from into `directory`.
inline void MakeFixtureSources(const std::string& directory) {
    auto in = [&directory](const std::string& name) { return directory + "/" + name; };
    for (const char* stem : {"English", "Spanish", "French", "German"}) {
        for (const char* extension : {".MOD", ".VER"}) {
            std::filesystem::copy_file(std::string(LV_RUN_DIR) + "/" + stem + extension,
                                       in(std::string(stem) + extension));
        }
    }
    std::filesystem::copy_file(std::string(LV_RUN_DIR) + "/LVWIN.MNU", in("LVWIN.MNU"));
    auto write = [&in](const std::string& name, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(in(name)).parent_path());
        std::ofstream(in(name), std::ios::binary) << text;
    };
    // Every word takes its reading and the translation of its entry.
    write("rules/main.rule", "Translations();\nInflection();\n");
    write("rules/Translations.rule", "<NodeType WordNode> ==> <1 Disambiguate>;\n");
    write("rules/Inflection.rule", "<NodeType WordNode && !IsAttr Verb> ==> <1 InflectWord()>;\n"
                                   "<IsAttr Verb> ==> <1 InflectVerb()>;\n");
    for (const auto& [a, b] : FixturePairs()) {
        for (const std::string& letters : {PairLetters(a, b), PairLetters(b, a)}) {
            const std::vector<FixtureWord> none;
            MakeDictionary(in(letters + "GEN"), LanguageFromLetter(letters[0]),
                           LanguageFromLetter(letters[1]),
                           letters == "ES" ? EnglishSpanishWords() : none);
            write(letters + ".bop", OptionFileText({{"Unfound Word Marker", {"None", "*", "[]"}}}));
            // The other pairs have no rule bases: their directions are
            // not offered, and a test that needs them writes their rule
            // files.
            if (letters == "ES" || letters == "SE") {
                write("rules/" + letters + "GEN.manifest",
                      "ruleset Sentence main Procedure\n"
                      "ruleset Words Translations DepthTraverse\n"
                      "ruleset Generation Inflection DepthTraverse\n");
                const std::string manifest = in("rules/" + letters + "GEN.manifest");
                const char* arguments[] = {manifest.c_str(), directory.c_str()};
                EXPECT_EQ(RunRulebaseCommand(2, arguments), 0) << letters;
            }
        }
    }
}

// The directory every run directory copies from. The first test program
// to need it makes it, in a directory of its own moved into place whole;
// the build removes it whenever the test program changes.
inline std::string FixtureSources() {
    static const std::string sources = [] {
        const std::string cache = LV_STARTUP_FIXTURE;
        if (std::filesystem::exists(cache)) {
            return cache;
        }
        std::string pattern = cache + ".partXXXXXX";
        const char* building = ::mkdtemp(pattern.data());
        EXPECT_NE(building, nullptr) << cache;
        if (building == nullptr) {
            return cache;
        }
        MakeFixtureSources(building);
        std::error_code taken;
        std::filesystem::rename(building, cache, taken);
        if (taken) {
            std::filesystem::remove_all(building, taken);
        }
        return cache;
    }();
    return sources;
}

// A run directory in a fresh temporary directory, with the start-up
// sources pointed at it: the program "lvtrans" in it, and the server values
// set by SetServerValue.
class RunDirectory {
public:
    RunDirectory() { Sources() = this; }
    ~RunDirectory() {
        StartupSources() = saved_;
        Sources() = nullptr;
        InitFileAreas("");
        SetFileArea6("");
        SetFileArea7("");
    }
    RunDirectory(const RunDirectory&) = delete;
    RunDirectory& operator=(const RunDirectory&) = delete;

    // Copies the common files and those of the pairs named (all by
    // default), and writes "engine.cfg" with `switches`.
    void LayOut(const std::vector<std::pair<std::int32_t, std::int32_t>>& pairs = FixturePairs(),
                const std::string& switches = "BTREE") {
        const std::string sources = FixtureSources();
        std::vector<std::string> prefixes = {"English.", "Spanish.", "French.", "German.",
                                             "LVWIN."};
        for (const auto& [a, b] : pairs) {
            prefixes.push_back(PairLetters(a, b));
            prefixes.push_back(PairLetters(b, a));
        }
        for (const auto& file : std::filesystem::directory_iterator(sources)) {
            const std::string name = file.path().filename().string();
            for (const std::string& prefix : prefixes) {
                if (file.is_regular_file() && name.rfind(prefix, 0) == 0) {
                    std::filesystem::copy_file(file.path(), dir_ / name);
                    break;
                }
            }
        }
        dir_.Write("engine.cfg", switches + "\r\n");
    }

    // Removes every file of the run directory whose name begins with
    // `prefix`.
    void Remove(const std::string& prefix) const {
        for (const auto& file : std::filesystem::directory_iterator(dir_.Path())) {
            if (file.path().filename().string().rfind(prefix, 0) == 0) {
                std::filesystem::remove_all(file.path());
            }
        }
    }

    // Reads "engine.cfg" as start-up does, which sets the file areas.
    CEngineConfig& Configure() {
        config_ = std::make_unique<CEngineConfig>(CDynString(ProgramPath().c_str()));
        config_->Read(0, nullptr, CDynString(ProgramPath().c_str()));
        return *config_;
    }

    void SetServerValue(const std::string& name, const std::string& value) {
        values_[name] = value;
    }
    // Start-up cannot learn the program's file name.
    void LoseProgramName() {
        StartupSources().program_file_name = [] { return CDynString(); };
    }

    std::string ProgramPath() const { return dir_ / "lvtrans"; }
    // The home directory as the file layer holds it.
    std::string Home() const { return dir_.Path() + "/"; }
    const TempDirectory& Dir() const { return dir_; }

private:
    static RunDirectory*& Sources() {
        static RunDirectory* current = nullptr;
        return current;
    }
    struct Installed {
        Installed() {
            StartupSources().program_file_name = [] {
                return CDynString(Sources()->ProgramPath().c_str());
            };
            StartupSources().server_value = [](const CDynString& server, const CDynString& name) {
                const std::map<std::string, std::string>& values = Sources()->values_;
                const auto found = values.find(name.GetStr());
                const CDynString expected =
                    CDynString(Sources()->dir_.Path().c_str()) + "/tessaline";
                if (!(expected == server) || found == values.end()) {
                    return CDynString();
                }
                return CDynString(found->second.c_str());
            };
        }
    };

    TempDirectory dir_;
    CStartupSources saved_ = StartupSources();
    Installed installed_;
    std::unique_ptr<CEngineConfig> config_;
    std::map<std::string, std::string> values_;
};
