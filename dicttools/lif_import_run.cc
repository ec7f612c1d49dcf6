/*
 * Runs an import from the LIF file to the finished dictionary. Run makes a build directory,
 * creates the dictionary in it, opens the LIF file and sets up the analyzer, which needs the
 * dictionary to exist. ImportLines then reads record by record, gathers senses with LifHeadwords
 * and passes each finished headword to StoreHeadword, all within one edit batch. ReleaseRun closes
 * what the run opened before PutInPlace replaces the target file, so a failed import ends without
 * touching it.
 */
#include <new>
#include <string>
#include <vector>

#include "core/file_area.h"
#include "core/message_hook.h"
#include "dictionary/dictionary_list.h"
#include "dictionary/isam_dictionary.h"
#include "dicttools/lif_headwords.h"
#include "dicttools/lif_importer.h"
#include "dicttools/lif_languages.h"
#include "dicttools/lif_tool_texts.h"
#include "morphology/inflection/table_file.h"
#include "morphology/word_analyzer_body.h"
#include "platform/keyed_file_replace.h"
#include "platform/keyed_status.h"
#include "platform/work_directory.h"

namespace {

// The container of a current-format dictionary.
constexpr char kContainer[] = ".CDS";
// The role in which the new dictionary joins the analyzer's list: the
// writable dictionary, which the list does not own.
constexpr std::int32_t kWritableRole = 2;

std::string Text(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

// The header lines of the import report after the date: the LIF file, then
// the dictionary.
CDynString ImportPathLines(const CDynString& lifPath, const CDynString& dictionaryPath) {
    return CDynString(kLifReportLifLabel) + lifPath + CDynString(kLifReportLifEnd) +
           CDynString(kLifReportDictionaryLabel) + dictionaryPath +
           CDynString(kLifReportDictionaryEnd);
}

// The private directory a run builds in beside the dictionary, ".", the
// dictionary's name, "-" and six characters, held while the run lasts and
// removed with what is left in it (platform/work_directory.h). Those of
// runs that were killed are removed first; a live run's stay.
class BuildDirectory {
public:
    BuildDirectory(const CDynString& target)
        : name_(Text(LifFileNameOf(target))), directory_(MakeBuildDirectory(target, name_)) {}

    bool IsMade() const { return directory_.IsMade(); }
    // The dictionary's path inside: its own file name, which its
    // container's members carry.
    std::string Path() const { return directory_.Path() + "/" + name_; }

private:
    static platform::WorkDirectory MakeBuildDirectory(const CDynString& target,
                                                      const std::string& name) {
        const std::string parent = Text(LifDirectoryOf(target));
        const std::string prefix = "." + name + "-";
        platform::RemoveEndedWorkDirectories(parent, prefix);
        return platform::WorkDirectory(parent, prefix);
    }

    // Declared before directory_ because members are initialised in the order of declaration, and
    // the directory's initialiser reads this name.
    std::string name_;
    platform::WorkDirectory directory_;
};

} // namespace

LifImporter::LifImporter() : report_(CDynString(), false, "", "", CDynString()) {}

LifImporter::LifImporter(const CDynString& dictionaryPath, const CDynString& lifPath,
                         const CDynString& reportPath, bool report, std::int32_t sourceLanguage,
                         std::int32_t targetLanguage, const CDynString& description)
    : dictionary_path_(dictionaryPath), lif_path_(lifPath), description_(description),
      source_language_(sourceLanguage), target_language_(targetLanguage),
      report_(reportPath, report, kImportTextNoReport, kImportTextReportTitle,
              ImportPathLines(lifPath, dictionaryPath)) {}

LifImporter::~LifImporter() {
    ReleaseRun();
}

bool LifImporter::Run(bool filter) {
    read_count_ = 0;
    imported_count_ = 0;
    const CDynString base = LifDictionaryBaseName(dictionary_path_);
    // Lives until Run returns, so the built file is still there for PutInPlace, and on a failure
    // the part-built dictionary goes with the directory.
    const BuildDirectory building(base);
    if (!building.IsMade()) {
        ReportLifMessage(kLifTextCannotOpen, dictionary_path_);
        return false;
    }
    const CDynString built(building.Path().c_str());
    dictionary_.reset(new (std::nothrow) CIsamDictionary(source_language_, target_language_, built,
                                                         CIsamDictionary::kCreate, description_));
    // The allocation can give null, and an object that was made can still carry a failed status;
    // both count as a dictionary that cannot be opened.
    if (dictionary_ == nullptr || dictionary_->GetStatus() != 0) {
        ReleaseRun();
        ReportLifMessage(kLifTextCannotOpen, dictionary_path_);
        return false;
    }
    if (!OpenLif(AREA_AS_GIVEN, lif_path_)) {
        ReleaseRun();
        ReportLifMessage(kLifTextCannotOpen, lif_path_);
        return false;
    }
    if (!CreateAnalyzer()) {
        ReleaseRun();
        ReportMessage(kImportTextNoLexicon);
        return false;
    }
    // The dictionary is private to the run until it is put in place: its
    // writes are one change, kept whole when the run ends.
    dictionary_->BeginEditBatch();
    const LifRunEnd end = ImportLines(filter);
    // The batch is kept when the lines were read to the end or the progress callback stopped the
    // run, and not after a read or write error. A nonzero result is handled below like a failed
    // write.
    const std::int32_t written = dictionary_->EndEditBatch(end == LifRunEnd::kRead);
    report_.Flush();
    // Destroys the dictionary object before its file is put in place. It also has to wait for
    // EndEditBatch, which needs that object.
    ReleaseRun();
    // A read error is tested first, so the message then names the LIF file even when ending the
    // batch failed as well.
    if (end == LifRunEnd::kReadError) {
        ReportLifMessage(kLifTextCannotOpen, lif_path_);
        return false;
    }
    if (end == LifRunEnd::kWriteError || written != 0) {
        ReportLifMessage(kLifTextCannotOpen, dictionary_path_);
        return false;
    }
    return PutInPlace(built);
}

LifRunEnd LifImporter::ImportLines(bool filter) {
    LifHeadwords headwords(source_language_, target_language_);
    CSimpleWordRef finished;
    // The numbers and texts of the lines of the headword being gathered, and
    // of the one finished, sense by sense.
    std::vector<LifNumberedLine> lines;
    std::vector<LifNumberedLine> finishedLines;
    for (;;) {
        LifRecord record = ReadRecord(filter);
        if (record.kind == LifLineKind::kEnd) {
            break;
        }
        if (record.kind == LifLineKind::kReadError) {
            return LifRunEnd::kReadError;
        }
        // A rejected line counts as read and not as imported, while a headword counts once in
        // both, at its first sense. Three lines for "casa" with a rejected one among them give 2
        // read and 1 imported; the rejected line does not split the headword.
        if (record.kind == LifLineKind::kRejected) {
            WriteException(CurrentLineNumber(), CurrentLine());
            ++read_count_;
        } else if (record.kind == LifLineKind::kSense && record.sense.GetRoot().GetLength() != 0) {
            const LifHeadwords::Step step = headwords.Add(record.sense, finished);
            if (step.began) {
                finishedLines.swap(lines);
                lines.clear();
            }
            if (step.finished && !StoreHeadword(finished, finishedLines)) {
                return LifRunEnd::kWriteError;
            }
            if (step.began) {
                ++read_count_;
                ++imported_count_;
            }
            // A line is remembered when its sense was added, which keeps lines[i] the line of
            // sense i. StoreHeadword relies on this when it reports senses that no longer fit.
            if (step.added) {
                lines.push_back({CurrentLineNumber(), CurrentLine()});
            } else {
                WriteException(CurrentLineNumber(), CurrentLine());
            }
        }
        // The callback runs after each record that did not end the loop, also one that changed no
        // count. When it answers true, the headword being gathered is still stored below and the
        // run ends as read.
        if (progress_ && progress_(read_count_, imported_count_)) {
            break;
        }
    }
    // No other root follows the last headword to complete it, so it is finished here. Its line
    // numbers are still in `lines`, not in finishedLines.
    if (headwords.Finish(finished) && !StoreHeadword(finished, lines)) {
        return LifRunEnd::kWriteError;
    }
    if (LooksLikeUtf8()) {
        report_.Write(CDynString(kLifUtf8Notice) + CDynString("\n"));
    }
    return LifRunEnd::kRead;
}

bool LifImporter::PutInPlace(const CDynString& built) {
    const CDynString target = LifDictionaryFileName(dictionary_path_);
    // The built path has no extension, so the container's is added to name the file that is moved.
    const platform::KeyedStatus placed =
        platform::ReplaceKeyedFile(Text(built) + kContainer, Text(target));
    // A failed replacement fails the run even though all the lines were imported.
    if (placed != platform::KeyedStatus::kOk) {
        ReportLifMessage(kImportTextCannotDelete, dictionary_path_);
        return false;
    }
    return true;
}

// What uses something goes before what it uses: the analyzer was built on the dictionary list and
// the table file, and the list holds a pointer to the dictionary. analyzer_body_ points into what
// analyzer_ owned and is cleared with it. The destructor calls this again after a run, when the
// pointers are already empty.
void LifImporter::ReleaseRun() {
    analyzer_.Release();
    analyzer_body_ = nullptr;
    dictionary_list_.reset();
    table_file_.reset();
    dictionary_.reset();
    CloseLif();
}

bool LifImporter::CreateAnalyzer() {
    // An earlier analyzer is let go first, since it points to the table file and the list that are
    // replaced next.
    analyzer_.Release();
    analyzer_body_ = nullptr;
    table_file_.reset(new (std::nothrow) CTableFile());
    dictionary_list_.reset(new (std::nothrow) CDictionaryList(source_language_, target_language_));
    if (table_file_ == nullptr || dictionary_list_ == nullptr) {
        return false;
    }
    dictionary_list_->Add(dictionary_.get(), dictionary_path_, kWritableRole);
    // The handle owns the body.
    auto* body = new (std::nothrow) CWordAnalyzerBody(table_file_.get(), source_language_,
                                                      target_language_, dictionary_list_.get());
    // The handle takes the body before the checks, so that Release frees it when one of them
    // fails. The null test comes first in the condition because the others go through the body.
    analyzer_ = CWordAnalyzer(body);
    if (body == nullptr || body->GetStatus() != 0 ||
        body->GetGenerator().GetInflectorRef().Get() == nullptr ||
        body->GetGenerator().GetInflectorRef().GetStatus() != 0) {
        analyzer_.Release();
        return false;
    }
    // Set after all the checks have passed, so that a null pointer tells StoreHeadword and
    // BuildFormIndex that there is no usable analyzer.
    analyzer_body_ = body;
    return true;
}

// The caller gives the number and the text, because a sense may be reported long after its line
// was read: StoreHeadword passes the saved ones when the reader has already moved on.
void LifImporter::WriteException(std::uint32_t number, const CDynString& line) {
    report_.Write(CDynString(kImportTextReportLine) + CDynString(std::to_string(number).c_str()) +
                  CDynString(kImportTextReportLineEnd) + line + CDynString("\n"));
}
