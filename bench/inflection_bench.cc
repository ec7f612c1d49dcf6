// Measures form analysis: how many word forms per second the English
// inflector traces back to their roots, by stripping the endings of its
// tables and checking every candidate by generation, and through a form
// index. The table and the dictionary are small test ones, held in memory.
//
//   bench_inflection [roots]    (default 400)

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/file_area.h"
#include "core/file_names.h"
#include "core/lang_string.h"
#include "core/language_table.h"
#include "core/temp_file_name.h"
#include "core/whole_file.h"
#include "model/entry_handle.h"
#include "morphology/inflection/form_result.h"
#include "morphology/inflection/inflector.h"
#include "morphology/inflection/inflector_ref.h"
#include "morphology/inflection/spelling_rules.h"
#include "morphology/inflection/table_compiler.h"
#include "morphology/inflection/table_file.h"
#include "morphology/inflection/tests/memory_dictionary.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// The class numbers are tied to Fill, which passes them as tags: Verb 1 to 4 and Adj. 1.
// Renumbering a class here means changing the tags there. The noun class is compiled too, but Fill
// makes no nouns.
const std::vector<std::string>& EnglishSource() {
    static const std::vector<std::string> lines = {
        "language English",
        "paradigm v.reg stem $ : - s ed ed ing -",
        "paradigm v.e stem e$ : - es ed ed ing -",
        "paradigm v.dbl < v.reg stem $ : - - &ed &ed &ing -",
        "paradigm v.y stem y$ : - ies ied ied ying -",
        "paradigm n.reg stem $ : - s 's s' - -",
        "paradigm a.reg stem $ : - er est - - -",
        "class Verb 1 want",
        "  g1 v.reg",
        "  rule -@",
        "class Verb 2 stop",
        "  g1 v.dbl",
        "  rule >1",
        "class Verb 3 like",
        "  g1 v.e",
        "  rule -e",
        "class Verb 4 try",
        "  g1 v.y",
        "  rule -@cy",
        "class Noun 1 dog",
        "  g1 n.reg",
        "  rule -@",
        "class Adj. 1 tall",
        "  g1 a.reg",
        "  rule -@",
    };
    return lines;
}

// A made-up root of class `n`: letters from the number, ending as the
// class's roots end.
std::string Root(int n, int kind) {
    // The vowels spell n + 7 in base 5, lowest digit first, so different numbers never give the
    // same root within a kind. For n = 0, v runs through 7 and 1, which yields "ri" and "de", and
    // kind 0 completes "ridente" without its last letter: "ridentt" never arises, only "rident".
    std::string root;
    for (int v = n + 7; v > 0; v /= 5) {
        root += "bdklmnprst"[v % 10];
        root += "aeiou"[v % 5];
    }
    switch (kind) {
    case 0:
        return root + "nt";
    case 1:
        return root + "p";
    case 2:
        return root + "ke";
    case 3:
        return root + "ry";
    default:
        return root + "ll";
    }
}

// Puts `roots` roots of the classes into the dictionary (and their forms
// into its form index when `withIndex`), and answers the keys of all their
// forms.
std::vector<CDynString> Fill(const CInflectorRef& inflector, MemoryDictionary& dictionary,
                             int roots, bool withIndex) {
    std::vector<CDynString> keys;
    for (int n = 0; n < roots; ++n) {
        // Kinds 0 to 3 become verbs with tags 1 to 4, and kind 4 the adjective with tag 1. Number
        // 7, for instance, is kind 2: a root in "ke" with tag 3, the class of "like".
        const int kind = n % 5;
        const std::string root = Root(n, kind);
        const std::uint8_t part_of_speech = kind == 4 ? kPosAdjective : kPosVerb;
        const auto tag = static_cast<std::uint8_t>(kind == 4 ? 1 : kind + 1);
        dictionary.Add(CEntryHandle(root.c_str(), part_of_speech, tag, CAttrValues(),
                                    CFeatureBits(), CDynString(), CDynString(), CDynString()));
        CDynStringArray forms;
        // The inflector itself generates the forms that are later analyzed, so they fit the
        // compiled table by construction. Each one yields a key, and repeated forms are kept.
        inflector.InflectAll(root.c_str(), part_of_speech, tag, CAttrSpecList(), forms);
        for (std::uint32_t i = 0; i < forms.GetCount(); ++i) {
            keys.push_back(MakeEntryKey(forms.GetAt(i), kLangEnglish));
            if (withIndex) {
                dictionary.AddForm(forms.GetAt(i).GetStr(), root.c_str(), 1,
                                   static_cast<std::uint8_t>(i + 1));
            }
        }
    }
    return keys;
}

// Answers the fastest of five passes, which lessens the effect of other load on the machine.
// `foundCount` starts afresh in each pass, so it holds the count of the last one and not a sum.
// The rate covers all keys, found or not, and includes constructing a fresh result for each.
double Measure(CInflector& inflector, const std::vector<CDynString>& keys, int& foundCount) {
    constexpr int kRounds = 5;
    double best = 0;
    for (int round = 0; round < kRounds; ++round) {
        foundCount = 0;
        const auto start = std::chrono::steady_clock::now();
        for (const CDynString& key : keys) {
            CFormResult result(kLangEnglish, kLangSpanish);
            if (inflector.AnalyzeForm(CLangString(key, kLangEnglish), result)) {
                ++foundCount;
            }
        }
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
        const double rate = static_cast<double>(keys.size()) / seconds.count();
        if (rate > best) {
            best = rate;
        }
    }
    return best;
}

} // namespace

int main(int argc, char** argv) {
    // Text that is not a number makes strtol answer 0, which the next test turns into the usage
    // message.
    const long roots = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 400;
    if (roots <= 0) {
        std::fprintf(stderr, "usage: bench_inflection [roots]\n");
        return 2;
    }
    // The tables go into a private scratch directory, the bench's home.
    CDynString scratch;
    if (!MakeTempFileName(scratch)) {
        std::fprintf(stderr, "no scratch directory\n");
        return 1;
    }
    // Only the directory is wanted, so the file named by `scratch` goes. The areas must be set up
    // before the table is written below, because it is written to AREA_HOME.
    DeleteAreaFile(AREA_AS_GIVEN, scratch);
    InitFileAreas(TempFileDirectory());
    CTableCompiler compiler;
    compiler.SetCheckFixedClasses(false);
    if (!compiler.CompileLines(EnglishSource()) ||
        !ReplaceWholeFile(AREA_HOME, "English.VER", compiler.GetInflectionTables())) {
        std::fprintf(stderr, "the test table cannot be made\n");
        return 1;
    }
    CTableFile table_file;
    // Each pass starts with an empty dictionary and fills it with the same roots, so the two rates
    // differ only by the recorded forms.
    for (const bool with_index : {false, true}) {
        MemoryDictionary dictionary(kLangEnglish, kLangSpanish);
        const CInflectorRef inflector(&table_file, &dictionary, kLangEnglish);
        CSpellingRules rules;
        // The rules and the inflector refer to each other, so both links must be made before Fill
        // and Measure use the inflector. It is given the plain address of `rules`, which therefore
        // has to stay in scope until Measure is done.
        rules.SetInflector(inflector);
        inflector.Get()->SetSpellingRuleSet(&rules);
        const std::vector<CDynString> keys =
            Fill(inflector, dictionary, static_cast<int>(roots), with_index);
        int found = 0;
        const double rate = Measure(*inflector.Get(), keys, found);
        std::printf("%s: %zu forms of %ld roots, %d found: %.0f analyses/s (best of 5 passes)\n",
                    with_index ? "form index" : "endings", keys.size(), roots, found, rate);
    }
    DeleteAreaFile(AREA_HOME, "English.VER");
    return 0;
}
