#include <memory>
#include <new>
#include <string>

#include "core/file_area.h"
#include "core/message_hook.h"
#include "dictionary/dictionary.h"
#include "dictionary/entry_key.h"
#include "dictionary/isam_dictionary.h"
#include "dictionary/table.h"
#include "dicttools/lif_exporter.h"
#include "dicttools/lif_languages.h"
#include "dicttools/lif_tool_texts.h"
#include "model/simple_word_ref.h"
#include "platform/file_system.h"
#include "platform/temp_file.h"

namespace {

constexpr std::int32_t kHeadwordKind = 1;
// How often in a row the walk steps over a key that is not greater than
// the one before before it takes the table for broken.
constexpr int kMostRepeatedKeys = 64;

std::string Text(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

// The header lines of the export report after the date: the dictionary,
// then the LIF file.
CDynString ExportPathLines(const CDynString& dictionaryPath, const CDynString& lifPath) {
    return CDynString(kLifReportDictionaryLabel) + dictionaryPath +
           CDynString(kLifReportDictionaryEnd) + CDynString(kLifReportLifLabel) + lifPath +
           CDynString(kLifReportLifEnd);
}

// The new LIF file beside the target, deleted unless it was put in place.
class LifFileBeside {
public:
    explicit LifFileBeside(const CDynString& target)
        : target_(Text(target)), name_(platform::CreateFileBeside(target_)) {}
    LifFileBeside(const LifFileBeside&) = delete;
    LifFileBeside& operator=(const LifFileBeside&) = delete;
    ~LifFileBeside() {
        if (!name_.empty()) {
            platform::DeleteFileName(name_);
        }
    }

    const std::string& Name() const { return name_; }
    bool PutInPlace() {
        if (!platform::ReplaceFileName(name_, target_)) {
            return false;
        }
        name_.clear();
        return true;
    }

private:
    std::string target_;
    std::string name_;
};

// The table's current key when it is greater than `previous`, after
// stepping over keys that are not; empty at the end of the table (whose
// status is reset) and when the table gives no such key.
CDynString NextGreaterKey(CTable& table, const CDynString& previous) {
    table.FindKey(previous);
    for (int repeated = 0; repeated < kMostRepeatedKeys; ++repeated) {
        if (table.GetStatus() != 0) {
            table.SetStatus(0);
            return CDynString();
        }
        const CDynString key = table.GetCurrentKey();
        if (key.GetLength() == 0) {
            return key;
        }
        const int order = CompareEntryKeys(key, previous);
        if (order > 0) {
            return key;
        }
        if (order < 0 && repeated > 0) {
            // The table went back: its order cannot be trusted.
            return CDynString();
        }
        table.NextKey();
    }
    return CDynString();
}

} // namespace

LifExporter::LifExporter(const CDynString& dictionaryPath, const CDynString& lifPath,
                         const CDynString& reportPath, bool report, std::int32_t sourceLanguage,
                         std::int32_t targetLanguage, const CDynString&)
    : dictionary_path_(dictionaryPath), lif_path_(lifPath), source_language_(sourceLanguage),
      target_language_(targetLanguage),
      report_(reportPath, report, kExportTextNoReport, kExportTextReportTitle,
              ExportPathLines(dictionaryPath, lifPath)) {}

bool LifExporter::Run() {
    read_count_ = 0;
    exported_count_ = 0;
    const std::unique_ptr<CIsamDictionary> dictionary(new (std::nothrow) CIsamDictionary(
        source_language_, target_language_, LifDictionaryBaseName(dictionary_path_),
        CIsamDictionary::kOpenExisting, CDynString()));
    if (dictionary == nullptr || dictionary->GetStatus() != 0 ||
        dictionary->GetEntryTable() == nullptr) {
        ReportLifMessage(kLifTextCannotOpen, dictionary_path_);
        return false;
    }
    LifFileBeside written(lif_path_);
    std::unique_ptr<CBufferedFile> lif;
    if (!written.Name().empty()) {
        lif = OpenBufferedWrite(AREA_AS_GIVEN, CDynString(written.Name().c_str()), 't');
    }
    if (lif == nullptr) {
        ReportLifMessage(kExportTextCannotCreate, lif_path_);
        return false;
    }
    ExportHeadwords(*dictionary->GetEntryTable(), *dictionary, *lif);
    report_.Flush();
    lif->Flush();
    const bool whole = lif->GetError() == FILE_OK;
    lif.reset();
    if (!whole) {
        ReportLifMessage(kExportTextWriteError, lif_path_);
        return false;
    }
    if (!written.PutInPlace()) {
        ReportLifMessage(kExportTextCannotCreate, lif_path_);
        return false;
    }
    return true;
}

void LifExporter::ExportHeadwords(CTable& table, CDictionary& dictionary, CBufferedFile& lif) {
    CDynString previous(" ");
    for (;;) {
        const CDynString key = NextGreaterKey(table, previous);
        if (key.GetLength() == 0) {
            break;
        }
        CSimpleWordRef word(kHeadwordKind, source_language_, target_language_);
        const bool found = dictionary.FindEntry(key, &word);
        previous = key;
        ++read_count_;
        ++exported_count_;
        if (!found || dictionary.GetStatus() != 0) {
            // What a failed read left in the word is not the headword's.
            dictionary.TakeStatus();
            WriteException(key, nullptr);
            --exported_count_;
        } else if (!WriteHeadword(lif, word)) {
            ReportLifMessage(kExportTextWriteError, lif_path_);
            WriteException(key, &word);
            --exported_count_;
        }
        if (progress_ && progress_(read_count_, exported_count_)) {
            break;
        }
    }
}

void LifExporter::WriteException(const CDynString& headword, const CWordRef* word) {
    if (!report_.Write(headword + CDynString(" : \n")) || word == nullptr) {
        return;
    }
    if (CBufferedFile* stream = report_.Stream()) {
        WriteHeadword(*stream, *word);
    }
}
