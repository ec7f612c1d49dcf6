/*
 * Drives one language's inflector with fixed words and bounded loops and throws the answers away,
 * so a run fails only if a call itself stops the process. The tables must already lie in the home
 * file area when the probe starts. The table file and the dictionary are handed on by address and
 * are declared first, so they outlive the inflector and the string table that use them.
 */
#pragma once

#include <cstdint>

#include "core/lang_string.h"
#include "fuzz/fuzz_input.h"
#include "model/attr_values.h"
#include "model/entry_handle.h"
#include "model/feature_bits.h"
#include "model/lex_entry_ref.h"
#include "morphology/inflection/coded_string_table.h"
#include "morphology/inflection/form_result.h"
#include "morphology/inflection/inflector.h"
#include "morphology/inflection/inflector_ref.h"
#include "morphology/inflection/table_file.h"
#include "morphology/inflection/tests/memory_dictionary.h"
#include "rulelang/vocabulary/part_of_speech.h"

// What the harnesses of a language's tables share: the tables that the
// home directory holds for a language, loaded as the engine loads them and
// put to work: every form of a few classes generated, a few words analysed
// against a small dictionary, the coded strings looked up.

#include "fuzz/fuzz_input.h"

inline void ProbeInflector(std::int32_t language) {
    CTableFile tableFile;
    MemoryDictionary dictionary(language, language == kLangEnglish ? kLangSpanish : kLangEnglish);
    const std::uint8_t partsOfSpeech[] = {kPosNoun, kPosVerb, kPosAdjective};
    for (const std::uint8_t partOfSpeech : partsOfSpeech) {
        for (std::uint8_t tag = 0; tag < 4; ++tag) {
            dictionary.Add(CEntryHandle("house", partOfSpeech, tag, CAttrValues(), CFeatureBits(),
                                        CDynString(), CDynString(), CDynString()));
        }
    }
    const CInflectorRef inflector(&tableFile, &dictionary, language);
    CInflector* body = inflector.Get();
    // Tables that do not load end the probe here, before any form, word or coded string is asked
    // for.
    if (body == nullptr || inflector.GetStatus() != 0) {
        return;
    }
    for (const std::uint8_t partOfSpeech : partsOfSpeech) {
        const std::uint8_t groups = body->FormGroupCount(partOfSpeech);
        for (std::uint8_t tag = 0; tag < 4; ++tag) {
            CLexEntryRef entry;
            entry.PartOfSpeechRef() = partOfSpeech;
            entry.TagRef() = tag;
            // The caps also end the loops: with a count of 255 an 8-bit counter would wrap from
            // 255 to 0 and never pass it. At most 24 groups of 6 forms are generated for each tag.
            for (std::uint8_t group = 1; group <= groups && group <= 24; ++group) {
                const std::uint8_t forms = body->FormCount(partOfSpeech, group);
                for (std::uint8_t form = 1; form <= forms && form <= 6; ++form) {
                    // Text, prefix and flag are made anew for each form, so no call starts from
                    // what the one before left in them.
                    CDynString text("house");
                    CDynString prefix;
                    bool ok = false;
                    body->GenerateForm(text, entry, group, form, ok, prefix);
                }
            }
        }
    }
    for (const char* word : {"HOUSES", "HOUSED", "HOUSE", "CASAS", "X", ""}) {
        CFormResult result(language, dictionary.GetTargetLanguage());
        body->AnalyzeForm(CLangString(word, language), result);
    }
    const CCodedStringTable strings(&tableFile, language);
    for (const std::uint8_t partOfSpeech : partsOfSpeech) {
        for (std::uint8_t code = 0; code < 8; ++code) {
            strings.Find(partOfSpeech, code);
        }
    }
}
