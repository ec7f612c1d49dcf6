#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/dyn_string.h"
#include "core/language_table.h"
#include "model/entry_handle.h"
#include "model/lex_entry_ref.h"
#include "model/word_ref.h"
#include "morphology/inflection/inflector.h"
#include "morphology/inflection/inflector_ref.h"
#include "morphology/inflection/table_compiler.h"
#include "morphology/inflection/tests/table_fixture.h"
#include "rulelang/vocabulary/attr_spec_list.h"

// Inflectors over small table sources: the test compiles them with the
// table compiler and writes them as a language's tables into the fresh
// home directory of TableFileFixture.
class InflectorFixture : public TableFileFixture {
protected:
    // Compiles `lines` (Windows-1252, as the test's literals are) and writes
    // the tables of `language`.
    void Build(const std::vector<std::string>& lines, std::int32_t language) {
        CTableCompiler compiler;
        compiler.SetCheckFixedClasses(false);
        ASSERT_TRUE(compiler.CompileLines(lines)) << compiler.GetDiagnostics().back().line << ": "
                                                  << compiler.GetDiagnostics().back().message;
        const std::string stem = Text(GetLanguageFileStem(language));
        home_.Write(stem + ".VER", compiler.GetInflectionTables());
        home_.Write(stem + ".MOD", compiler.GetCodedStrings());
    }
    // Writes `bytes` as the tables of `language`.
    void Write(const std::string& bytes, std::int32_t language) {
        home_.Write(Text(GetLanguageFileStem(language)) + ".VER", bytes);
    }
    // The inflector of `language` over the tables written, looking words up
    // in `dictionary`.
    CInflectorRef Make(std::int32_t language, CDictionary* dictionary = nullptr) {
        return CInflectorRef(&table_file_, dictionary, language);
    }
};

// The generated form of `root`: the form, "-" for an empty text, and " !"
// after it when ok is clear; with a particle returned, "particle|form".
inline std::string Generate(CInflector& inflector, const CEntryRef& entry, const char* root,
                            std::uint8_t group, std::uint8_t form) {
    CDynString text(root);
    CDynString prefix("stale");
    bool ok = false;
    inflector.GenerateForm(text, entry, group, form, ok, prefix);
    std::string shown = text.GetLength() == 0 ? "-" : Text(text);
    if (prefix.GetLength() != 0) {
        shown = Text(prefix) + "|" + shown;
    }
    return ok ? shown : shown + " !";
}

// A temporary entry as generation sees one.
inline CLexEntryRef LexEntry(std::uint8_t partOfSpeech, std::uint8_t tag,
                             std::uint32_t features = 0, const char* specs = "") {
    CLexEntryRef entry;
    entry.PartOfSpeechRef() = partOfSpeech;
    entry.TagRef() = tag;
    if (features != 0) {
        entry.FeaturesRef() = CFeatureBits::CFeatureBitsOf(features);
    }
    CAttrSpecList list;
    list.Parse(specs);
    entry.AttrSpecsRef() = list;
    return entry;
}

// A dictionary entry as words hold them.
inline CEntryHandle DictEntry(const char* root, std::uint8_t partOfSpeech, std::uint8_t tag,
                              std::uint32_t features = 0, const char* note = "") {
    return CEntryHandle(root, partOfSpeech, tag, CAttrValues(),
                        features == 0 ? CFeatureBits() : CFeatureBits::CFeatureBitsOf(features),
                        CDynString(), CDynString(), note);
}

// The form items of entry `index` of `word`, as "group/form:text" joined
// by blanks.
inline std::string Items(const CWordRef& word, std::uint8_t index) {
    CDictEntryRef entry = word.GetEntryAt(index);
    const CTaggedTextList& items = entry.TaggedTextsRef();
    std::string shown;
    for (std::uint32_t i = 0; i < items.GetCount(); ++i) {
        const CTaggedText& item = items.GetAt(i);
        shown += (i == 0 ? "" : " ") + std::to_string(item.flag1) + "/" +
                 std::to_string(item.flag2) + ":" + Text(item.text);
        if (item.number != 0) {
            shown += "#" + std::to_string(item.number);
        }
    }
    return shown;
}
