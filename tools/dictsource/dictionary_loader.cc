#include "tools/dictsource/dictionary_loader.h"

#include <array>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <vector>

#include "core/dyn_string.h"
#include "core/file_area.h"
#include "core/language_table.h"
#include "core/source_line_reader.h"
#include "dictionary/dictionary_list.h"
#include "dictionary/entry_list.h"
#include "dictionary/isam_dictionary.h"
#include "model/word_analyzer.h"
#include "morphology/inflection/inflector.h"
#include "morphology/inflection/inflector_ref.h"
#include "morphology/inflection/table_file_sources.h"
#include "morphology/word_analyzer_body.h"
#include "platform/directory_search.h"
#include "platform/file_system.h"
#include "platform/keyed_file_replace.h"
#include "platform/system_name.h"
#include "platform/temp_file.h"
#include "rulelang/vocabulary/attr_spec_list.h"
#include "rulelang/vocabulary/part_of_speech.h"
#include "tools/dictsource/dictionary_source.h"
#include "tools/dictsource/phrase_senses.h"
#include "tools/dictsource/specification_check.h"

namespace {

// The one file of a new current-format dictionary (its journal is off).
constexpr const char* kContainer = ".CDS";

CDynString Engine(const std::string& name) {
    return CDynString(platform::EngineName(name).c_str());
}

// The directory part of `path` without its separator ("." for none), and
// the file name.
std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string FileNameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool Fail(DictionaryLoadError& error, const std::string& file, std::int32_t line,
          const std::string& message) {
    error.file = file;
    error.line = line;
    error.message = message;
    return false;
}

bool ReadSource(const std::string& file, std::vector<std::string>& lines,
                DictionaryLoadError& error) {
    CSourceLineReader reader;
    if (!reader.Open(AREA_AS_GIVEN, Engine(file))) {
        return Fail(error, file, 0, "cannot be opened");
    }
    std::string line;
    for (;;) {
        switch (reader.Next(line)) {
        case CSourceLineReader::kLine:
            lines.push_back(line);
            break;
        case CSourceLineReader::kEnd:
            return true;
        case CSourceLineReader::kBadText:
            return Fail(error, file, reader.GetLineNumber(),
                        "the line is not UTF-8 of characters that Windows-1252 holds");
        default:
            return Fail(error, file, 0, "cannot be read");
        }
    }
}

// The files of a source: the "*.txt" files of a directory in name order,
// else the source itself.
std::vector<std::string> SourceFiles(const std::string& source) {
    std::vector<std::string> files;
    platform::DirectorySearch search;
    std::string name;
    for (bool more = search.Start(platform::EngineName(source + "/*.txt"), name); more;
         more = search.Next(name)) {
        files.push_back(source + "/" + platform::SystemName(name));
    }
    if (files.empty()) {
        files.push_back(source);
    }
    return files;
}

// Reads and parses one file of a source; its senses keep its name.
bool ReadSourceFile(const std::string& file, DictionarySource& parsed, DictionaryLoadError& error) {
    std::vector<std::string> lines;
    if (!ReadSource(file, lines, error)) {
        return false;
    }
    DictionarySourceError fault;
    if (!ParseDictionarySource(lines, parsed, fault)) {
        return Fail(error, file, fault.line, fault.message);
    }
    for (DictionarySource::Headword& headword : parsed.headwords) {
        for (DictionarySource::Sense& sense : headword.senses) {
            sense.file = file;
        }
    }
    return true;
}

// Adds the headwords of a later file of a directory source to the source
// read so far, whose first file is `first`.
bool Join(const std::string& first, DictionarySource& part, DictionarySource& joined,
          DictionaryLoadError& error) {
    const DictionarySource::Sense& start = part.headwords.front().senses.front();
    if (part.sourceLanguage != joined.sourceLanguage ||
        part.targetLanguage != joined.targetLanguage || part.description != joined.description) {
        return Fail(error, start.file, 0, "the header differs from that of " + first);
    }
    std::map<std::string, const DictionarySource::Sense*> given;
    for (const DictionarySource::Headword& headword : joined.headwords) {
        given.emplace(headword.text, &headword.senses.front());
    }
    for (DictionarySource::Headword& headword : part.headwords) {
        if (const auto found = given.find(headword.text); found != given.end()) {
            const DictionarySource::Sense& sense = headword.senses.front();
            return Fail(error, sense.file, sense.line,
                        headword.text + ": also given in " + found->second->file + ":" +
                            std::to_string(found->second->line));
        }
    }
    for (DictionarySource::Headword& headword : part.headwords) {
        joined.headwords.push_back(std::move(headword));
    }
    return true;
}

// The inflection tables of one language, read from a directory.
class LanguageTables {
public:
    LanguageTables(const std::string& directory, std::int32_t language)
        : ver_(directory + "/" + Stem(language) + ".VER"),
          file_(Engine(ver_), Engine(directory + "/" + Stem(language) + ".MOD")),
          inflector_(&file_, nullptr, language) {}

    CTableFile& File() { return file_; }
    const std::string& VerName() const { return ver_; }
    bool IsRead() const { return inflector_.Get() != nullptr && inflector_.GetStatus() == 0; }

    // True when the tables give the class (part of speech, tag) or give
    // the part of speech no class at all; a tag of 255 marks a word that
    // does not inflect and always holds.
    bool Knows(std::uint8_t partOfSpeech, std::uint8_t tag) const {
        const std::uint32_t classes = inflector_.Get()->ClassCount(partOfSpeech);
        return tag == 0xFF || classes == 0 || tag <= classes;
    }

private:
    static std::string Stem(std::int32_t language) {
        const CDynString stem = GetLanguageFileStem(language);
        return std::string(stem.GetStr(), stem.GetLength());
    }

    std::string ver_;
    CNamedTableFile file_;
    CInflectorRef inflector_;
};

// The first sense with a tag that the tables lack or a specification that
// it cannot carry stops the check.
bool CheckSenses(const DictionarySource& source, LanguageTables& tables,
                 DictionaryLoadError& error) {
    for (const DictionarySource::Headword& headword : source.headwords) {
        for (const DictionarySource::Sense& sense : headword.senses) {
            if (!tables.Knows(sense.partOfSpeech, sense.tag)) {
                const CDynString tag = PosTagName(sense.partOfSpeech);
                return Fail(error, sense.file, sense.line,
                            "no class " + std::string(tag.GetStr()) + " " +
                                std::to_string(sense.tag) + " in " + tables.VerName());
            }
            const std::string fault =
                CheckSpecifications(sense.specifications, sense.partOfSpeech, source.sourceLanguage,
                                    source.targetLanguage);
            if (!fault.empty()) {
                return Fail(error, sense.file, sense.line, fault);
            }
        }
    }
    return true;
}

// Reads, parses and checks `source` with the tables of its source language
// from `tablesDirectory`; `tables` holds them afterwards.
bool CheckSource(const std::string& source, const std::string& tablesDirectory,
                 DictionarySource& parsed, std::optional<LanguageTables>& tables,
                 DictionaryLoadError& error) {
    if (!ReadDictionarySource(source, parsed, error)) {
        return false;
    }
    tables.emplace(tablesDirectory, parsed.sourceLanguage);
    if (!tables->IsRead()) {
        return Fail(error, tables->VerName(), 0, "the inflection tables cannot be read");
    }
    return CheckSenses(parsed, *tables, error);
}

// The editable entries of a headword's senses, for the dictionary's two
// languages.
CEntryList EntriesOf(const DictionarySource& source, const DictionarySource::Headword& headword) {
    CEntryList entries(LangIdOfLanguage(source.sourceLanguage),
                       LangIdOfLanguage(source.targetLanguage));
    for (const DictionarySource::Sense& sense : headword.senses) {
        CEntryForms record;
        record.SetForm1(CDynString(headword.text.c_str()));
        record.SetPartOfSpeech(sense.partOfSpeech);
        record.SetTag(sense.tag);
        CAttrSpecList specifications;
        specifications.Parse(CDynString(sense.specifications.c_str()));
        record.SetFeatures(specifications);
        record.SetForm2(CDynString(sense.translation.c_str()));
        record.SetForm3(CDynString(sense.note.c_str()));
        record.SetForm4(CDynString(sense.phrase.c_str()));
        entries.GetEntryFormsList()->Add(record);
    }
    return entries;
}

// Stores every headword of the source into a new dictionary at `path`
// (engine text); false with `error` at the first failure. `names` are the
// source's and the dictionary's names as the user gave them.
bool StoreHeadwords(const DictionarySource& source, const std::string& path,
                    const std::array<std::string, 2>& names, LanguageTables& tables,
                    DictionaryLoadError& error) {
    const std::string& shownPath = names[1];
    CDictionaryList list(source.sourceLanguage, source.targetLanguage);
    auto* created = new (std::nothrow)
        CIsamDictionary(source.sourceLanguage, source.targetLanguage, CDynString(path.c_str()),
                        CIsamDictionary::kCreate, CDynString(source.description.c_str()));
    if (created == nullptr || created->GetStatus() != 0 ||
        !list.Add(created, CDynString(path.c_str()), 0)) {
        const std::int32_t status = created == nullptr ? 3000 : created->GetStatus();
        delete created;
        return Fail(error, shownPath, 0,
                    "cannot be created (status " + std::to_string(status) + ")");
    }
    // Made here rather than through MakeWordAnalyzer: the source's tags are
    // final, which only the body's own StoreFinalEntry knows. The handle
    // owns the body.
    auto* body = new (std::nothrow)
        CWordAnalyzerBody(&tables.File(), source.sourceLanguage, source.targetLanguage, &list);
    const CWordAnalyzer owner(body);
    if (body == nullptr || body->GetStatus() != 0) {
        return Fail(error, shownPath, 0, "no word analyzer can be made over the tables");
    }
    std::int32_t status = list.BeginEditBatch();
    for (std::size_t i = 0; status == 0 && i < source.headwords.size(); ++i) {
        const DictionarySource::Headword& headword = source.headwords[i];
        CEntryList entries = EntriesOf(source, headword);
        status = body->StoreFinalEntry(0, CDynString(headword.text.c_str()), entries);
        if (status != 0) {
            list.EndEditBatch(false);
            return Fail(error, headword.senses.front().file, headword.senses.front().line,
                        "the headword cannot be stored (status " + std::to_string(status) + ")");
        }
    }
    if (status == 0) {
        status = list.EndEditBatch(true);
    }
    if (status != 0) {
        return Fail(error, shownPath, 0,
                    "the entries cannot be written (status " + std::to_string(status) + ")");
    }
    return true;
}

// Removes the private build directory with whatever a failed build left in
// it.
void RemoveBuildDirectory(const std::string& directory, const std::string& path) {
    platform::DeleteKeyedFile(path + kContainer);
    platform::RemoveEmptyDirectory(directory);
}

} // namespace

std::string DictionaryLoadError::Text() const {
    return line == 0 ? file + ": " + message : file + ":" + std::to_string(line) + ": " + message;
}

bool ReadDictionarySource(const std::string& source, DictionarySource& parsed,
                          DictionaryLoadError& error) {
    const std::vector<std::string> files = SourceFiles(source);
    for (std::size_t i = 0; i < files.size(); ++i) {
        DictionarySource part;
        if (!ReadSourceFile(files[i], part, error)) {
            return false;
        }
        if (i == 0) {
            parsed = std::move(part);
        } else if (!Join(files[0], part, parsed, error)) {
            return false;
        }
    }
    return true;
}

bool CheckDictionarySource(const std::string& source, const std::string& tablesDirectory,
                           DictionarySource& parsed, DictionaryLoadError& error) {
    std::optional<LanguageTables> tables;
    return CheckSource(source, tablesDirectory, parsed, tables, error);
}

bool LoadDictionarySource(const std::string& source, const std::string& dictionary,
                          const std::string& tablesDirectory, DictionaryLoadError& error,
                          PhraseReadings phrases) {
    DictionarySource parsed;
    std::optional<LanguageTables> tables;
    if (!CheckSource(source, tablesDirectory, parsed, tables, error)) {
        return false;
    }
    if (phrases == PhraseReadings::kFromHeadwords) {
        AddPhraseSenses(parsed);
    }

    // The container's members carry the dictionary's file name, so it is
    // built under that name in a directory of its own beside the target.
    // Appended piece by piece: g++ 12 warns of a false overlap in a joined
    // literal.
    const std::string name = platform::EngineName(FileNameOf(dictionary));
    std::string prefix = ".";
    prefix += name;
    prefix += '-';
    const std::string building =
        platform::MakePrivateDirectory(platform::EngineName(DirectoryOf(dictionary)), prefix);
    if (building.empty()) {
        return Fail(error, dictionary, 0, "no directory can be made beside it to build in");
    }
    const std::string built = building + "/" + name;
    bool done = StoreHeadwords(parsed, built, {source, dictionary}, *tables, error);
    if (done) {
        const platform::KeyedStatus placed = platform::ReplaceKeyedFile(
            built + kContainer, platform::EngineName(dictionary) + kContainer);
        if (placed != platform::KeyedStatus::kOk) {
            done = Fail(error, dictionary, 0,
                        placed == platform::KeyedStatus::kBusy
                            ? "is open in another program and stays as it is"
                            : "cannot be put in place");
        }
    }
    RemoveBuildDirectory(building, built);
    return done;
}
