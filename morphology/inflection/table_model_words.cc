/*
 * Completes compiled inflection tables with what only generating forms can show. ApplyModelWords
 * loads a copy of the table bytes into the language's inflector, has RootRecord try the forms of
 * each class that needs a record, and writes the resulting cells into the caller's bytes.
 * CheckFixedClasses then uses the same inflector on the classes that FixedClassesOf lists. The
 * inflector is loaded once, before the first write, so the forms do not depend on the records
 * written here. The first failure ends the work with one diagnostic.
 */
#include "morphology/inflection/table_model_words.h"

#include <algorithm>
#include <array>

#include "core/language_table.h"
#include "core/little_endian.h"
#include "model/lex_entry_ref.h"
#include "morphology/inflection/inflector.h"
#include "morphology/inflection/inflector_ref.h"
#include "morphology/inflection/table_file_sources.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

using Record = std::array<std::uint8_t, kAttributeCellCount>;

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string ClassName(std::uint8_t partOfSpeech, std::uint8_t tag) {
    return std::string(PosTagName(partOfSpeech).GetStr()) + " " + std::to_string(tag);
}

CLexEntryRef EntryOf(std::uint8_t partOfSpeech, std::uint8_t tag) {
    CLexEntryRef entry;
    entry.PartOfSpeechRef() = partOfSpeech;
    entry.TagRef() = tag;
    return entry;
}

// The visible forms of the class that generate `model` itself.
Record RootRecord(CInflector& inflector, std::uint8_t partOfSpeech, std::uint8_t tag,
                  const CDynString& model) {
    Record record{};
    const CLexEntryRef entry = EntryOf(partOfSpeech, tag);
    const std::uint8_t groups = inflector.FormGroupCount(partOfSpeech);
    // Groups count from 1, so cell 0 stays 0. The second bound keeps the group a valid index of
    // the record, whatever count the inflector gives.
    for (std::uint8_t group = 1; group <= groups && group < kAttributeCellCount; ++group) {
        const std::uint8_t forms = inflector.FormCount(partOfSpeech, group);
        for (std::uint8_t form = 1; form <= forms; ++form) {
            // GenerateForm takes the word in the text and leaves the form there, so each call
            // starts from a fresh copy of the model and an empty prefix.
            CDynString text = model;
            CDynString prefix;
            bool ok = false;
            inflector.GenerateForm(text, entry, group, form, ok, prefix);
            // A form that comes with a prefix is not the bare model, even when its text equals it.
            if (ok && prefix.GetLength() == 0 && text == model) {
                // Form f sets bit f - 1: when forms 1 and 3 both give the model, the cell becomes
                // 1 | 4 = 5.
                record[group] = static_cast<std::uint8_t>(record[group] | (1u << (form - 1)));
            }
        }
    }
    // The German inflector computes cell 1 of a verb from the entry itself
    // (a separable verb's particle, its ge-); every other class keeps it.
    if (inflector.GetLanguage() == kLangGerman && partOfSpeech == kPosVerb) {
        record[1] = 0;
    }
    return record;
}

bool Fail(std::vector<CTableDiagnostic>& diagnostics, std::int32_t line, std::string message) {
    diagnostics.push_back({line, std::move(message), false});
    return false;
}

bool CheckFixedClasses(const CTableSource& source, CInflector& inflector,
                       std::vector<CTableDiagnostic>& diagnostics) {
    for (const CFixedClass& fixed : FixedClassesOf(source.language)) {
        const auto found = std::find_if(
            source.classes.begin(), source.classes.end(), [&fixed](const CSourceClass& owner) {
                return owner.part_of_speech == fixed.part_of_speech && owner.tag == fixed.tag;
            });
        const std::string name = ClassName(fixed.part_of_speech, fixed.tag);
        const std::string word = fixed.model != nullptr ? fixed.model : "";
        // A missing class has no line of its own, so the error is put at the language statement.
        if (found == source.classes.end()) {
            return Fail(diagnostics, source.language_line,
                        "the tables lack the class " + name +
                            (word.empty() ? std::string() : " (" + Quoted(word) + ")") +
                            ", which the generators name");
        }
        // A null model in the list has become an empty word, which skips this comparison.
        if (!word.empty() && found->model != word) {
            return Fail(diagnostics, found->line,
                        "the class " + name + " must have the model word " + Quoted(word) +
                            ", not " + Quoted(found->model));
        }
        CDynString text(found->model.c_str());
        CDynString prefix;
        bool ok = false;
        // Only success counts here: form 1 of group 1 need not equal the model word.
        inflector.GenerateForm(text, EntryOf(fixed.part_of_speech, fixed.tag), 1, 1, ok, prefix);
        if (!ok) {
            return Fail(diagnostics, found->line,
                        "the class " + name + " gives no first form of its model word");
        }
    }
    return true;
}

} // namespace

// The accented letters are single bytes, as in Latin-1 (0xEA is ê), and CheckFixedClasses compares
// model words byte by byte, so a source written in UTF-8 would not match them.
std::vector<CFixedClass> FixedClassesOf(std::int32_t language) {
    switch (language) {
    case kLangEnglish:
        return {{kPosVerb, 1, "want"},  {kPosVerb, 15, "use"}, {kPosVerb, 17, "do"},
                {kPosVerb, 30, "may"},  {kPosVerb, 32, "be"},  {kPosVerb, 41, "go"},
                {kPosVerb, 43, "have"}, {kPosVerb, 156, "can"}};
    case kLangSpanish:
        return {{kPosVerb, 2, "deber"},  {kPosVerb, 49, "estar"}, {kPosVerb, 53, "haber"},
                {kPosVerb, 55, "hacer"}, {kPosVerb, 57, "poder"}, {kPosVerb, 62, "ser"},
                {kPosVerb, 64, "ir"}};
    case kLangPortuguese:
        return {{kPosVerb, 2, "dever"},  {kPosVerb, 14, "estar"}, {kPosVerb, 33, "fazer"},
                {kPosVerb, 36, "ser"},   {kPosVerb, 37, "ter"},   {kPosVerb, 42, "poder"},
                {kPosVerb, 53, "haver"}, {kPosVerb, 65, "ir"}};
    case kLangFrench:
        return {{kPosVerb, 5, "avoir"},     {kPosVerb, 6, "\xEAtre"},  {kPosVerb, 42, "devoir"},
                {kPosVerb, 43, "pouvoir"},  {kPosVerb, 48, "vouloir"}, {kPosVerb, 62, "faire"},
                {kPosAdjective, 1, nullptr}};
    case kLangItalian:
        return {{kPosVerb, 18, "avere"},  {kPosVerb, 60, "dovere"},  {kPosVerb, 70, "essere"},
                {kPosVerb, 73, "fare"},   {kPosVerb, 119, "potere"}, {kPosVerb, 163, "stare"},
                {kPosVerb, 188, "volere"}};
    case kLangGerman:
        return {{kPosVerb, 69, "d\xFCrfen"},  {kPosVerb, 89, "haben"},
                {kPosVerb, 100, "k\xF6nnen"}, {kPosVerb, 114, "m\xF6gen"},
                {kPosVerb, 115, "m\xFCssen"}, {kPosVerb, 139, "sein"},
                {kPosVerb, 145, "sollen"},    {kPosVerb, 159, "werden"},
                {kPosVerb, 162, "wollen"},    {kPosAdjective, 1, nullptr}};
    default:
        return {};
    }
}

bool ApplyModelWords(const CTableSource& source, bool checkFixed, std::string& ver,
                     std::vector<CTableDiagnostic>& diagnostics) {
    // The file holds its own copy of the bytes, and it is declared before the reference so that it
    // outlives it.
    CImageTableFile file(ver);
    const CInflectorRef reference(&file, nullptr, source.language);
    CInflector* inflector = reference.Get();
    if (inflector == nullptr || reference.GetStatus() != 0) {
        return Fail(diagnostics, source.language_line,
                    "the inflector cannot load the tables or select the class (Unk., 1)");
    }
    const unsigned char* header = inflector->GetHeader();
    const auto classes = static_cast<std::uint32_t>(inflector->GetCounts().classes);
    // The attribute records stand at the end of the tables, one for each class, so the first is
    // found by counting back from the end.
    const std::size_t records = ver.size() - std::size_t{classes} * kAttributeRecordSize;
    for (const CSourceClass& owner : source.classes) {
        if (owner.has_attrs || owner.model == "-") {
            continue;
        }
        // The row's first field plus the tag gives a record number that counts from 1: with 40 in
        // the row, tag 3 is record 43, at index 42.
        const std::uint32_t number =
            LoadUInt16(header + kHeaderRowsOffset + owner.part_of_speech * kHeaderRowSize) +
            owner.tag;
        const Record record = RootRecord(*inflector, owner.part_of_speech, owner.tag,
                                         CDynString(owner.model.c_str()));
        // The bytes skipped at the start of the record keep their compiled values; the cells after
        // them are all overwritten, zeros included.
        const std::size_t at = records + (number - 1) * kAttributeRecordSize + kAttributeRecordSkip;
        std::copy(record.begin(), record.end(), ver.begin() + static_cast<std::ptrdiff_t>(at));
    }
    if (checkFixed && !source.classes.empty()) {
        // The records are already written by now, so the bytes stay changed even when this check
        // fails.
        return CheckFixedClasses(source, *inflector, diagnostics);
    }
    return true;
}
