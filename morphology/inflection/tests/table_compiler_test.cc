/*
 * Compiles inflection sources held as lines of text, writes the result as the .VER and .MOD files
 * of a language, and reads them back through the inflector and the coded strings to compare
 * counts, numbers and texts. Build has to come before a reader is made, since the reader takes its
 * data from those files. Paradigms, endings and stem rules refer to each other by numbers counted
 * from 1, which is why many lookups subtract 1. The last tests send tables through the dumper and
 * back, and cross paradigm number 255.
 */
#include "morphology/inflection/table_compiler.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "core/language_table.h"
#include "morphology/inflection/coded_string_table.h"
#include "morphology/inflection/inflector.h"
#include "morphology/inflection/table_dumper.h"
#include "morphology/inflection/tests/table_fixture.h"
#include "platform/system_name.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// The Spanish regular -ar verb and the -car class built on it.
const std::vector<std::string>& SpanishVerbs() {
    // Paradigms are numbered in the order of these lines, not in the order the classes name them:
    // v.fut and v.cond are 1 and 2 though they are groups 5 and 6 of "hablar", and car.pret is 11.
    // Moving a paradigm line changes the numbers that the tests expect.
    static const std::vector<std::string> lines = {
        "language Spanish",
        "paradigm v.fut   stem $   : é ás á emos éis án     // appended to the infinitive",
        "paradigm v.cond  stem $   : ía ías ía íamos íais ían",
        "paradigm ar.nf   stem ar$ : ando ado ada ados adas ar",
        "paradigm ar.pres stem ar$ : o as a amos áis an",
        "paradigm ar.pret stem ar$ : é aste ó amos asteis aron",
        "paradigm ar.impf stem ar$ : aba abas aba ábamos abais aban",
        "paradigm ar.subj stem ar$ : e es e emos éis en",
        "paradigm ar.sra  stem ar$ : ara aras ara áramos arais aran",
        "paradigm ar.sse  stem ar$ : ase ases ase ásemos aseis asen",
        "paradigm ar.imp  stem ar$ : #g7F2 a #g7F3 #g7F4 ad #g7F6",
        "class Verb 1 hablar",
        "  groups ar.nf ar.pres ar.pret ar.impf v.fut v.cond ar.subj ar.sra ar.imp ar.sse",
        "  rule -ar",
        "  mod \"hablar (-ar)\" \"+ar\"",
        "",
        "paradigm car.pret < ar.pret stem car$ : qué - - - - -",
        "paradigm car.subj stem car$ : que ques que quemos quéis quen",
        "class Verb 4 buscar",
        "  groups ar.nf ar.pres car.pret ar.impf v.fut v.cond car.subj ar.sra ar.imp ar.sse",
        "  rule -car",
        "  mod \"buscar (-car)\" \"+car\"",
    };
    return lines;
}

// The English regular verb and the irregular go.
const std::vector<std::string>& EnglishGo() {
    static const std::vector<std::string> lines = {
        "language English",
        "paradigm v.reg  stem $   : - s ed ed ing -",
        "paradigm v.es   stem $   : - es ed ed ing -",
        "paradigm go     < v.es stem go$ : - - went gone - -",
        "class Verb 1 want",
        "  g1 v.reg",
        "  rule -@",
        "  mod \"want (regular)\" \"\"",
        "class Verb 41 go",
        "  g1 go",
        "  rule !go",
        "  mod \"go\" \"!go\"",
    };
    return lines;
}

// Every construct of the source format. (The test's own texts are
// Windows-1252 already, as the compiler takes them.)
const std::vector<std::string>& EveryConstruct() {
    static const std::vector<std::string> lines = {
        "// a comment line",
        "language Spanish",
        "labels Verb \"1sg|2sg|3sg|1pl|2pl|3pl\"",
        "labels Noun Sg|Pl",
        "flags 16",
        "paradigm v.fut stem $ : é ás á emos éis án",
        "paradigm base stem ar$ : o as a amos áis an      // a comment after a statement",
        "paradigm child < base stem ar$ : [3]oy - - - - \"a b\"",
        "paradigm two stem \"ie,o\" : ue,o - - - - -",
        "paradigm quoted stem \"x\\\\y\" : \"say \\\"hi\\\"\" - [0]!! ! #g2F1 -",
        "paradigm unused stem $ : s - - - - -",
        "ending \"\\\"er\" stem ar$",
        "ending abc stem zz$ flags 7",
        "ending ue,o stem \"ie,o\"",
        "class Noun 1 casa",
        "  groups 0 -",
        "  attrs 1=5 3=10",
        "  mod \"casa (-a)\" \"F:+a\"",
        "class Noun 3 león",
        "\tg3 < base stem ón$ : ones - - - - -",
        "class Verb 2 hablar",
        "  groups child v.fut two quoted",
        "  g12 base",
        "  rule -ar len 5",
        "  rule F:-@c@v",
        "  mod hablar +ar,&car",
        "rule Verb 2 !estar",
        "mod Verb 2 \"second \\\"name\\\"\" \"\"",
        "class Adj. 7 -",
        "  groups - - -",
    };
    return lines;
}

// `count` paradigms over 40 stem rules, each with an ending of its own, all
// in use as the groups, hidden ones too, of noun classes.
std::vector<std::string> ManyParadigms(const std::string& language, int count) {
    std::vector<std::string> lines = {"language " + language};
    for (int i = 1; i <= count; ++i) {
        // Taking i modulo 40 gives the stems s0 to s39. The ending e<i> differs for each paradigm,
        // so a test can tell from the text which one it has reached.
        lines.push_back("paradigm p" + std::to_string(i) + " stem s" + std::to_string(i % 40) +
                        "$ : e" + std::to_string(i) + " - - - - -");
    }
    // A class takes up to 24 groups, the length of the run of zeros too. With 255 paradigms this
    // makes 11 classes, the last one holding p241 to p255.
    for (int tag = 1; 24 * (tag - 1) < count; ++tag) {
        lines.push_back("class Noun " + std::to_string(tag) + " word");
        std::string groups = "  groups";
        for (int i = 24 * (tag - 1) + 1; i <= std::min(24 * tag, count); ++i) {
            groups += " p" + std::to_string(i);
        }
        lines.push_back(groups);
    }
    return lines;
}

class TableCompilerTest : public TableFileFixture {
protected:
    TableCompilerTest() { compiler_.SetCheckFixedClasses(false); }

    // Compiles the lines and writes the two files as the tables of
    // `language` in the home directory.
    void Build(const std::vector<std::string>& lines, std::int32_t language) {
        // A failed ASSERT leaves only this function, not the test that called it, so callers still
        // check the status of what they load. The diagnostics are read only on failure, and the
        // list must then have an entry.
        ASSERT_TRUE(compiler_.CompileLines(lines)) << compiler_.GetDiagnostics().back().line << ": "
                                                   << compiler_.GetDiagnostics().back().message;
        const std::string stem = Text(GetLanguageFileStem(language));
        // The names come from the language, so a later Build for the same language replaces both
        // files.
        home_.Write(stem + ".VER", compiler_.GetInflectionTables());
        home_.Write(stem + ".MOD", compiler_.GetCodedStrings());
    }

    CTableCompiler compiler_;
};

TEST_F(TableCompilerTest, TheSpanishVerbsLoadWithTheCountsOfTheSource) {
    Build(SpanishVerbs(), kLangSpanish);
    EXPECT_TRUE(compiler_.GetDiagnostics().empty());
    const CInflector inflector(&table_file_, nullptr, kLangSpanish);
    ASSERT_EQ(inflector.GetStatus(), 0);
    const CInflectionCounts& counts = inflector.GetCounts();
    EXPECT_EQ(counts.classes, 5) << "(Unk., 1) and Verb tags 1 to 4";
    // 24 zeros, then 10 entries for each of the two verb classes: 24 + 10 + 10 = 44.
    EXPECT_EQ(counts.group_entries, 44) << "the zero run, and 10 groups for each verb class";
    EXPECT_EQ(counts.paradigms, 12);
    EXPECT_EQ(counts.stem_rules, 3) << "$ ar$ car$";
    // Equal endings under one stem rule share a record. Under $ there are 6 of v.fut and 5 of
    // v.cond, as "ía" occurs twice; under ar$ there are 42, and under car$ "qué" and 5 more: 11 +
    // 42 + 6 = 59. The "é" under $ and the one under ar$ are separate records.
    EXPECT_EQ(counts.endings, 59);
    EXPECT_EQ(counts.spelling_rules, 2);
    EXPECT_EQ(compiler_.GetStemRuleCount(), 3u);
    EXPECT_EQ(static_cast<std::int32_t>(compiler_.GetPoolBytes()), counts.pool_bytes);

    const unsigned char* header = inflector.GetHeader();
    // Reads the class base of a part of speech from its header row, low byte first. Base plus tag
    // gives the class number counted from 1, so Verb 4 with base 1 is class 5.
    auto base = [header](std::uint32_t row) {
        return header[kHeaderRowsOffset + row * kHeaderRowSize] |
               header[kHeaderRowsOffset + row * kHeaderRowSize + 1] << 8;
    };
    EXPECT_EQ(base(kPosUnknown), 0);
    EXPECT_EQ(base(kPosVerb), 1);
    // The base equals the total number of classes, so no class lies beyond it.
    EXPECT_EQ(base(kPosNoun), 5) << "a part of speech without classes selects none";
    const std::int32_t hablar = inflector.GetGroupOffset(2);
    const std::int32_t buscar = inflector.GetGroupOffset(5);
    const std::int32_t expected_hablar[] = {3, 4, 5, 6, 1, 2, 7, 8, 10, 9};
    for (std::uint32_t g = 0; g < 10; ++g) {
        EXPECT_EQ(inflector.GetGroupEntry(hablar + g), expected_hablar[g]) << "group " << g + 1;
    }
    EXPECT_EQ(inflector.GetGroupEntry(buscar + 2), 11) << "car.pret";
    EXPECT_EQ(inflector.GetGroupOffset(3), inflector.GetGroupOffset(1))
        << "tags without a class share the run of zeros";
    // Entry 23 is the last of the 24 zeros.
    EXPECT_EQ(inflector.GetGroupEntry(inflector.GetGroupOffset(3) + 23), 0);
    EXPECT_EQ(inflector.GetParadigmSlot(11, kParadigmParentSlot), 5u) << "car.pret < ar.pret";
    EXPECT_EQ(inflector.GetParadigmSlot(1, kParadigmParentSlot), kNoReference);

    // The slot holds an ending number counted from 1, with 0 for an empty slot, so 1 comes off
    // before the list is indexed. The stem rule number inside the ending works the same way.
    const CMorphTableEntry& que =
        inflector.GetEndings().GetAt(inflector.GetParadigmSlot(11, 1) - 1);
    EXPECT_EQ(Text(que.text), "qu\xE9");
    EXPECT_EQ(Text(inflector.GetStemRules().GetAt(que.stem_rule - 1).text), "car$");
    EXPECT_EQ(que.flags, 0);
    EXPECT_EQ(Text(inflector.GetEndings().GetAt(inflector.GetParadigmSlot(10, 1) - 1).text),
              "#g7F2");

    const CSpellingRuleRecord& rule = inflector.GetSpellingRules().GetAt(1);
    EXPECT_EQ(Text(rule.text), "-car");
    EXPECT_EQ(rule.part_of_speech, kPosVerb);
    EXPECT_EQ(rule.result, 4);
    EXPECT_EQ(rule.suffix_length, 3);

    const CCodedStringTable strings(&table_file_, kLangSpanish);
    EXPECT_EQ(table_file_.GetError(), 0);
    EXPECT_EQ(strings.GetBody()->GetRecordCount(), 2);
    EXPECT_EQ(Text(strings.Find(kPosVerb, 4)), "buscar (-car)");
    CWordAnalyzerResults results;
    // "sacar" ends in both -ar and -car, so the strings of both classes match.
    EXPECT_EQ(strings.FindMatches("sacar", kPosVerb, CFeatureBits(), results), 2);
}

TEST_F(TableCompilerTest, EnglishGoTakesItsMissingFormsFromItsParent) {
    Build(EnglishGo(), kLangEnglish);
    const CInflector inflector(&table_file_, nullptr, kLangEnglish);
    ASSERT_EQ(inflector.GetStatus(), 0);
    const CInflectionCounts& counts = inflector.GetCounts();
    // The tags 2 to 40 have no class in the source but still take up class numbers: 1 + 41 = 42.
    EXPECT_EQ(counts.classes, 42) << "(Unk., 1) and Verb tags 1 to 41";
    EXPECT_EQ(counts.paradigms, 3) << "v.es stays as the parent of go";
    EXPECT_EQ(counts.stem_rules, 2);
    EXPECT_EQ(counts.endings, 6) << "s ed ing es under $, went gone under go$";
    // The gaps add nothing: 24 zeros and one group for each of the two classes.
    EXPECT_EQ(counts.group_entries, 26);
    EXPECT_EQ(inflector.GetGroupEntry(inflector.GetGroupOffset(42)), 3);
    EXPECT_EQ(inflector.GetParadigmSlot(3, kParadigmParentSlot), 2u);
    EXPECT_EQ(Text(inflector.GetEndings().GetAt(inflector.GetParadigmSlot(3, 3) - 1).text), "went");
    // The "-" in the source leaves 0 here, and the parent number leads on to "es" in v.es.
    EXPECT_EQ(inflector.GetParadigmSlot(3, 2), 0u) << "an empty slot";
    EXPECT_EQ(inflector.GetSpellingRules().GetAt(0).suffix_length, 1);
    EXPECT_EQ(inflector.GetSpellingRules().GetAt(1).suffix_length, 2);
    EXPECT_EQ(inflector.GetClassAttributes().GetCount(), 42u);
}

TEST_F(TableCompilerTest, FlagsRunsAndAttributesOfEveryConstruct) {
    Build(EveryConstruct(), kLangSpanish);
    ASSERT_EQ(compiler_.GetDiagnostics().size(), 1u);
    EXPECT_TRUE(compiler_.GetDiagnostics()[0].warning);
    EXPECT_EQ(compiler_.GetDiagnostics()[0].line, 11);
    EXPECT_EQ(compiler_.GetDiagnostics()[0].message, "paradigm \"unused\" is not used: dropped");

    const CInflector inflector(&table_file_, nullptr, kLangSpanish);
    ASSERT_EQ(inflector.GetStatus(), 0);
    // The dropped paradigm uses up no number, so "quoted" is 5 and the inline one, defined later,
    // is 6.
    EXPECT_EQ(inflector.GetCounts().paradigms, 6) << "five named and one inline paradigm";
    const CDynArray<CMorphTableEntry>& endings = inflector.GetEndings();
    auto ending = [&](std::uint32_t paradigm, std::uint32_t form) -> const CMorphTableEntry& {
        return endings.GetAt(inflector.GetParadigmSlot(paradigm, form) - 1);
    };
    // Paradigms in the order of definition: v.fut base child two quoted,
    // then the inline one.
    EXPECT_EQ(ending(1, 1).flags, 16) << "the default flags";
    EXPECT_EQ(ending(3, 1).flags, 3) << "a [3] prefix";
    EXPECT_EQ(Text(ending(3, 6).text), "a b");
    EXPECT_EQ(ending(4, 1).flags, 20) << "two parts: 16 and 4";
    EXPECT_EQ(Text(ending(5, 1).text), "say \"hi\"");
    EXPECT_EQ(Text(inflector.GetStemRules().GetAt(ending(5, 1).stem_rule - 1).text), "x\\y");
    // The [0] prefix replaces the default of 16 for this one ending.
    EXPECT_EQ(ending(5, 3).flags, 0);
    EXPECT_EQ(inflector.GetParadigmSlot(6, kParadigmParentSlot), 2u) << "the inline paradigm";
    // The "ending" lines come last; "ue,o" under "ie,o" is paradigm two's
    // record already.
    EXPECT_EQ(Text(endings.GetAt(endings.GetCount() - 1).text), "abc");
    // The ending gives its own flags, 7, while the one before it takes the default of 16.
    EXPECT_EQ(endings.GetAt(endings.GetCount() - 1).flags, 7);
    EXPECT_EQ(Text(endings.GetAt(endings.GetCount() - 2).text), "\"er");
    EXPECT_EQ(endings.GetAt(endings.GetCount() - 2).flags, 16);
    EXPECT_EQ(Text(endings.GetAt(endings.GetCount() - 3).text), "ones");

    // Noun 1, Noun 3 (gap 2), Verb 2 (gap 1), Adj. 7.
    const std::int32_t noun1 = inflector.GetGroupOffset(2);
    // A 0 in the source is stored as 0, but a "-" becomes 255, the mark of a group that is not
    // given.
    EXPECT_EQ(inflector.GetGroupEntry(noun1), 0);
    EXPECT_EQ(inflector.GetGroupEntry(noun1 + 1), 255);
    const std::int32_t noun3 = inflector.GetGroupOffset(4);
    EXPECT_EQ(inflector.GetGroupEntry(noun3 + 2), 6) << "the hidden group 3";
    // Nouns come before verbs: classes 2 to 4 are Noun 1 to 3, class 5 is the gap of Verb 1, and
    // Verb 2 is class 6.
    const std::int32_t verb2 = inflector.GetGroupOffset(6);
    EXPECT_EQ(inflector.GetGroupEntry(verb2 + 4), 255) << "a visible group not given";
    EXPECT_EQ(inflector.GetGroupEntry(verb2 + 11), 2) << "g12";
    // This list is indexed from 0, while GetGroupOffset counts from 1: Noun 1 is 1 here and 2
    // there.
    EXPECT_EQ(inflector.GetClassAttributes().GetAt(1).GetAt(1), 5);
    EXPECT_EQ(inflector.GetClassAttributes().GetAt(1).GetAt(3), 10);
    EXPECT_TRUE(inflector.GetClassAttributes().GetAt(2).IsEmpty());
    // An explicit len replaces the length of the pattern: -ar would count 2 but is stored as 5.
    // Otherwise each element counts one character and the condition none, so F:-@c@v has length 2.
    EXPECT_EQ(inflector.GetSpellingRules().GetAt(0).suffix_length, 5) << "len 5";
    EXPECT_EQ(inflector.GetSpellingRules().GetAt(1).suffix_length, 2) << "F:-@c@v";
    EXPECT_EQ(inflector.GetSpellingRules().GetAt(2).suffix_length, 5) << "!estar";
}

// Compiling, dumping and compiling the dump again gives the same bytes.
TEST_F(TableCompilerTest, DumpedSourcesCompileToTheSameBytes) {
    const struct {
        const char* what;
        std::vector<std::string> lines;
        std::int32_t language;
    } cases[] = {
        {"Spanish verbs", SpanishVerbs(), kLangSpanish},
        {"English go", EnglishGo(), kLangEnglish},
        {"every construct", EveryConstruct(), kLangSpanish},
        {"256 paradigms", ManyParadigms("German", 256), kLangGerman},
    };
    for (const auto& c : cases) {
        Build(c.lines, c.language);
        // Both results are copied, because the second Build runs the same compiler again.
        const std::string ver = compiler_.GetInflectionTables();
        const std::string mod = compiler_.GetCodedStrings();
        const std::string stem = Text(GetLanguageFileStem(c.language));
        CTableDumper dumper;
        ASSERT_TRUE(dumper.Dump((home_ / (stem + ".VER")).c_str(),
                                (home_ / (stem + ".MOD")).c_str(), c.language))
            << c.what << ": " << dumper.GetError();
        std::string source;
        // The dump is turned into Windows-1252 first, the encoding in which the compiler takes its
        // lines.
        ASSERT_TRUE(platform::Windows1252Text(dumper.GetSource(), source)) << c.what;
        std::vector<std::string> dumped;
        std::string line;
        for (const char ch : source) {
            if (ch == '\n') {
                dumped.push_back(line);
                line.clear();
            } else {
                line += ch;
            }
        }
        Build(dumped, c.language);
        // Equal bytes mean that the dump kept the numbering and order as well as the texts.
        EXPECT_EQ(compiler_.GetInflectionTables(), ver) << c.what << "\n" << dumper.GetSource();
        EXPECT_EQ(compiler_.GetCodedStrings(), mod) << c.what;
    }
}

TEST_F(TableCompilerTest, Paradigm255IsNeverARealParadigm) {
    const std::vector<std::string> lines = ManyParadigms("English", 255);
    Build(lines, kLangEnglish);
    const CInflector inflector(&table_file_, nullptr, kLangEnglish);
    ASSERT_EQ(inflector.GetStatus(), 0);
    // 255 real paradigms and the unused record at 255 make 256.
    EXPECT_EQ(inflector.GetCounts().paradigms, 256);
    // Class 12 is Noun 11, whose groups start at p241: entry 13 is p254 and entry 14 is p255. The
    // latter has to skip to 256, since 255 in a group entry already means that no group is given.
    const std::int32_t noun = inflector.GetGroupOffset(12);
    EXPECT_EQ(inflector.GetGroupEntry(noun + 13), 254);
    EXPECT_EQ(inflector.GetGroupEntry(noun + 14), 256) << "the 255th paradigm is number 256";
    EXPECT_EQ(inflector.GetParadigmSlot(255, 1), kNoReference) << "an unused record";
    EXPECT_EQ(Text(inflector.GetEndings().GetAt(inflector.GetParadigmSlot(256, 1) - 1).text),
              "e255");
}

} // namespace
