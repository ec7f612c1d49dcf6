// The seeds of the readers on the translation path (fuzz/seed_writer.h).

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/block_dyn.h"
#include "core/dyn_string.h"
#include "core/file_area.h"
#include "core/language_table.h"
#include "core/message_catalog.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/seed_writer.h"
#include "morphology/inflection/table_compiler.h"
#include "rulelang/compiler/compile_ruleset.h"
#include "rulelang/program/rule_program.h"
#include "rules/rule_file.h"
#include "rules/rule_records.h"

namespace {

namespace fs = std::filesystem;

// Gathers starting inputs for the harnesses and stores each through the SeedWriter under its
// harness's name. The rule part compiles small built-in rulesets and those of the shipped
// manifest, storing sources and images, then packs one record of each type and builds a whole rule
// file in a scratch directory. The morphology part does the same with the table sources of six
// languages, and the text part takes excerpts and literal samples. Where a harness reads a
// selector from its first byte, that byte is put in front of the content here, so the two sides
// must agree on its values. A failed compilation or rule file step ends the run with false, and
// seeds stored before it stay.
const fs::path kSourceData = fs::path(LV_SOURCE_DIR) / "data";
const fs::path kRunDirectory = LV_RUN_DIR;

// The selector byte of a ruleset kind, as fuzz/rule_run.h reads it.
char KindSelector(std::uint16_t kind) {
    // The order must match kKinds in RulesetKindOf, since the position is the byte stored:
    // kRulesetRightReduce gives 2, and RulesetKindOf(2) gives kRulesetRightReduce back. A kind not
    // in the table gets 0, the same byte as kRulesetProcedure.
    static constexpr std::uint16_t kKinds[] = {
        kRulesetProcedure, kRulesetDepthTraverse, kRulesetRightReduce, kRulesetTopTraverse,
        kRulesetVerbFrame, kRulesetReduceSet,     kRulesetKeyed};
    for (char i = 0; i < 7; ++i) {
        if (kKinds[static_cast<int>(i)] == kind) {
            return i;
        }
    }
    return 0;
}

std::string Bytes(const CBlockDyn& block) {
    // The length is passed along because an image may hold zero bytes, at which a plain C string
    // would end.
    return std::string(reinterpret_cast<const char*>(block.GetData()), block.GetLength());
}

std::vector<std::string> FileLines(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    // Splits at line feeds only, so a carriage return before one stays at the end of its line. A
    // file that cannot be opened gives no lines rather than an error.
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

struct RuleSource {
    std::string name;
    std::uint16_t kind;
    std::string text;
};

// The shipped rulesets with the kinds their manifest gives, and a few of
// every kind.
std::vector<RuleSource> RuleSources() {
    // RuleSeeds takes the entry at index 4, "words", for its listing seed, so a new entry belongs
    // after it or that index must change too.
    std::vector<RuleSource> sources = {
        {"procedure", kRulesetProcedure, "Translations();\nInflection();\n"},
        {"swap", kRulesetRightReduce, "<NodeType NounPhrase> <NodeType VerbPhrase> ==> <2> <1>;"},
        {"punctuation", kRulesetTopTraverse,
         "<NodeType NounPhrase> [NodeType Determiner] <NodeType VerbPhrase> ==> <3> [2] <1>;\n"
         "<IsAttr Noun> ==> <1> if {IsAttr Noun:Plural} AddPunct(Comma) else "
         "{AddPunct(Period)};"},
        {"frame", kRulesetVerbFrame,
         "\"sleep\" Obj(SX_Direct) Particle(\"on\") ==> \"dormir\" AddObj(SX_Indirect, \"en\", "
         "\"el\") Make(SX_Direct, SX_Indirect, Number = 3) Delete(SX_Direct);"},
        {"words", kRulesetTopTraverse,
         "<NodeType Statement> ==> <1 Disambiguate> AddTargetWord(\"y\", Noun) AddStringNode "
         "\"s\";"},
    };
    const std::vector<std::string> manifest = FileLines(kSourceData / "rules/ESGEN/ESGEN.manifest");
    for (const std::string& line : manifest) {
        std::istringstream words(line);
        std::string keyword, group, name, kind;
        // Lines with fewer than four words, or with another keyword, are passed over. The group is
        // read only to reach the name and kind behind it.
        if (!(words >> keyword >> group >> name >> kind) || keyword != "ruleset") {
            continue;
        }
        const std::uint16_t kinds[] = {kRulesetProcedure, kRulesetDepthTraverse,
                                       kRulesetRightReduce, kRulesetTopTraverse};
        for (const std::uint16_t candidate : kinds) {
            // The manifest spells a kind as its header word, so each candidate's word is compared
            // with it. A ruleset whose word matches none of the four is left out without an error.
            if (RulesetHeaderWord(candidate) == CDynString(kind.c_str())) {
                sources.push_back({"ESGEN_" + name, candidate,
                                   FileBytes(kSourceData / "rules/ESGEN" / (name + ".rule"))});
            }
        }
    }
    return sources;
}

bool RuleSeeds(SeedWriter& seeds) {
    // The catalogue has to be open before the first CompileRuleset, because the rule language
    // takes its part-of-speech words from it.
    if (!GlobalMessageCatalog().Open((kRunDirectory / "LVWIN.MNU").c_str())) {
        return false;
    }
    CBlockDyn someImage;
    for (const RuleSource& source : RuleSources()) {
        const char kind = KindSelector(source.kind);
        seeds.Put("rule_source", source.name, kind + source.text);
        CBlockDyn image;
        CDynString message;
        std::int32_t line = 0;
        CompileRuleset(image, source.text.c_str(), source.kind, 0, message, line);
        if (image.GetLength() == 0) {
            return false;
        }
        seeds.Put("rule_image", source.name, kind + Bytes(image));
        // The image of the last source compiled is kept, to give the image record below real
        // content.
        someImage = image;
    }
    // In 0x81 the high bit asks for the listing, and the remaining 1 selects
    // kRulesetDepthTraverse, whatever kind the source has in the list.
    seeds.Put("rule_source", "listing", static_cast<char>(0x81) + RuleSources()[4].text);

    CRuleGroupRecord group;
    group.SetText("Syntax");
    CRuleSourceRecord source;
    source.SetKind(kRulesetDepthTraverse);
    source.SetGroup("Words");
    source.SetSource("<NodeType WordNode> ==> <1 Disambiguate>;");
    CRuleImageRecord image;
    image.SetKind(kRulesetRightReduce);
    image.SetCompiledCode(101);
    image.SetGroup("Words");
    image.SetImage(someImage);
    CKeyedRuleRecord keyed;
    keyed.References().Add(CRuleRef{"main", 3});
    keyed.References().Add(CRuleRef{"Translations", 4});
    // The position here becomes the selector byte, so the order must follow the cases of the
    // rule_records harness: 0 group, 1 source, 2 image, 3 keyed rule.
    CRuleRecord* records[] = {&group, &source, &image, &keyed};
    for (char selector = 0; selector < 4; ++selector) {
        CRuleRecord& record = *records[static_cast<int>(selector)];
        record.Pack();
        seeds.Put("rule_records", "record" + std::to_string(selector),
                  selector +
                      std::string(reinterpret_cast<const char*>(record.Data()), record.Length()));
    }

    const fs::path work = seeds.Root() / "rule_work";
    fs::create_directories(work);
    // Makes the scratch directory the place where CRuleFile puts SEED.RUL, which is read from
    // there below.
    InitFileAreas((work.string() + "/").c_str());
    {
        CRuleFile rules("SEED", kLangEnglish, kLangSpanish);
        // The steps build on each other, so their order matters: the group, a ruleset in it, its
        // compiled form, then a key that refers to it. The first nonzero status skips the rest.
        if (rules.AddRuleGroup("Words", "") != 0 ||
            rules.WriteRuleset("Words", "main", "Translations();", kRulesetProcedure) != 0 ||
            rules.CompileAndStore("main", 0) != 0 || rules.AddKeyedRule("main", "cat", 3) != 0) {
            return false;
        }
    }
    // Read only after the block above has destroyed the CRuleFile. The byte 4 leads to the
    // harness's default case, which walks a whole rule file.
    seeds.Put("rule_records", "file", '\4' + FileBytes(work / "SEED.RUL"));
    fs::remove_all(work);
    return true;
}

bool MorphologySeeds(SeedWriter& seeds) {
    for (char selector = 0; selector < 6; ++selector) {
        const std::int32_t language = LanguageOf(static_cast<std::uint8_t>(selector));
        const std::string stem = GetLanguageFileStem(language).GetStr();
        const fs::path source = kSourceData / "morphology" / (stem + ".tables");
        CTableCompiler compiler;
        if (!compiler.CompileFile(AREA_AS_GIVEN, source.c_str())) {
            return false;
        }
        // Stored without a selector, since the table_source harness finds the language in the
        // first line of the source itself.
        seeds.Put("table_source", stem, FileBytes(source));
        seeds.Put("inflection_tables", stem, selector + compiler.GetInflectionTables());
        seeds.Put("coded_strings", stem, selector + compiler.GetCodedStrings());
        seeds.Put("inflection_definitions", stem,
                  selector + FileBytes(kRunDirectory / (stem + ".idf")));
    }
    return true;
}

void TextSeeds(SeedWriter& seeds) {
    for (const char* name : {"en-es.txt", "es-en.txt"}) {
        const std::vector<std::string> lines = FileLines(kSourceData / "dictionaries" / name);
        std::string head;
        // Forty lines at most keep the seed small; a shorter dictionary is taken whole.
        for (std::size_t i = 0; i < lines.size() && i < 40; ++i) {
            head += lines[i] + "\n";
        }
        seeds.Put("dictionary_source", name, head);
    }
    seeds.Put("dictionary_source", "small",
              "source: English\ntarget: Spanish\ndescription: seed\n"
              "house\tNoun\t\tcasa\t+Feminine\n"
              "post office\tNoun\t1\toficina* de correos\n"
              "Dr.\tNoun\t\tDr.\n"
              "run\tVerb\t\tcorrer\t\tto run\ta note\n");

    seeds.Put("engine_config", "shipped", FileBytes(kSourceData / "engine.cfg"));
    seeds.Put("engine_config", "switches",
              "BTREE LIVE DEVELOP /A data /D user /Q dict /I EN ES\r\n");
    seeds.Put("engine_config", "program", "/P /tmp TESSALINE LOG document.txt\r\nsecond line\r\n");

    const std::string sample = FileBytes(kSourceData / "samples/first.en.txt");
    seeds.Put("tokenizer", "sample", sample);
    seeds.Put("tokenizer", "markup",
              "<b>The</b> cat\\233s sleep.\r\nMr. Smith's 3.14 well-known AT&T $5 U.S.A.\tend "
              "<open <tag> \\000 \\256 \r\r\n");
    seeds.Put("translate", "sample", sample);
    std::size_t line = 0;
    for (const std::string& row : FileLines(kSourceData / "samples/golden.en-es.tsv")) {
        // Only the text before the first tab is stored; a row without a tab is stored whole, as
        // find then gives npos. Names count from 1: golden1, golden2.
        seeds.Put("translate", "golden" + std::to_string(++line), row.substr(0, row.find('\t')));
    }

    // The escape in the last word ends before the "g", which is no hexadecimal digit, so it gives
    // the single byte E1, an accented a in Windows-1252.
    const struct {
        char selector;
        const char* word;
    } words[] = {{0, "won't"},     {0, "It's"},  {0, "CANNOT"}, {1, "del"},      {1, "conmigo"},
                 {1, "Vd"},        {2, "qu'il"}, {2, "au"},     {3, "zum"},      {3, "ins"},
                 {4, "dell'uomo"}, {4, "nel"},   {5, "dele"},   {5, "d'\xE1gua"}};
    std::size_t number = 0;
    for (const auto& word : words) {
        seeds.Put("contraction_splitting", "word" + std::to_string(++number),
                  word.selector + std::string(word.word));
    }
}

} // namespace

bool WriteTranslationPathSeeds(SeedWriter& seeds) {
    // RuleSeeds runs first, and its failure keeps MorphologySeeds from starting. TextSeeds
    // compiles nothing and reports no failure, so it does not affect the answer.
    if (!RuleSeeds(seeds) || !MorphologySeeds(seeds)) {
        return false;
    }
    TextSeeds(seeds);
    return true;
}
