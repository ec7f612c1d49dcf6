// The project window's quality checks: the report of the sentences whose
// translation differs from their reference (QA) text, and the commands
// that take translations as the new references.

#include <cstdio>
#include <string>

#include "core/file_area.h"
#include "documents/project_document.h"
#include "platform/file_system.h"
#include "platform/temp_file.h"
#include "platform/ui/message_box.h"
#include "platform/viewer_process.h"
#include "workbench/shell/center_window.h"
#include "workbench/shell/message_helpers.h"
#include "workbench/workspace/comparison_dialog.h"
#include "workbench/workspace/project_window.h"

namespace {

// Compares translations with their reference texts, then either reports the differences or takes
// the translations as new references. The report and the bulk update walk the document alike, with
// First, then FindUntranslated and NextSentence in turn, while TranslationEqualsQa judges the
// current sentence; both therefore depend on the document's one shared position. The report is
// built whole in memory before it goes to disk and to a viewer. The commands that adopt
// translations ask first and mark the document modified once a reference was assigned. The
// comparison run hands its dialog ComparisonStep as the work to do.
constexpr const char* kReportName = "qa.txt";
// Before each differing sentence (after its index) and at the end.
const std::string kSeparator = " " + std::string(58, '-');
const std::string kReportLineEnd = "\r\n";

// `text` without carriage returns at its ends, then without blanks there.
std::string Trimmed(const CDynString& text) {
    std::string plain(text.GetStr(), text.GetLength());
    const auto trim = [&plain](char c) {
        // With nothing but `c` in the text the search gives npos, and erasing npos characters from
        // 0 empties the string; the second search then also gives npos, hence the test for it.
        plain.erase(0, plain.find_first_not_of(c));
        const std::size_t last = plain.find_last_not_of(c);
        plain.erase(last == std::string::npos ? 0 : last + 1);
    };
    // Returns go first so that blanks just inside them are at the ends for the second pass: "\r ab
    // \r" becomes " ab ", then "ab".
    trim('\r');
    trim(' ');
    return plain;
}

// `text` without carriage returns at its ends.
std::string WithoutReturns(const CDynString& text) {
    std::string plain(text.GetStr(), text.GetLength());
    plain.erase(0, plain.find_first_not_of('\r'));
    const std::size_t last = plain.find_last_not_of('\r');
    plain.erase(last == std::string::npos ? 0 : last + 1);
    return plain;
}

// Writes `text` whole beside `target` and moves it into place.
bool ReplaceWholeFile(const std::string& target, const std::string& text) {
    // The new text goes to a file of its own first, so a failed write leaves the existing target
    // as it was.
    const std::string part = platform::CreateFileBeside(target);
    if (part.empty())
        return false;
    std::FILE* file = std::fopen(part.c_str(), "wb");
    // Binary mode keeps the "\r\n" line ends as built; text mode on Windows would expand the "\n"
    // again.
    bool written = file != nullptr && std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // Closing flushes buffered data, so an error here counts as a failed write. It also has to
    // precede the rename, which needs the file closed on Windows.
    if (file != nullptr && std::fclose(file) != 0)
        written = false;
    if (written && platform::ReplaceFileName(part, target))
        return true;
    std::remove(part.c_str());
    return false;
}

} // namespace

void ProjectWindow::WriteQaReport() {
    std::string report;
    int wrong = 0;
    bool more = document_->First();
    while (more && document_->FindUntranslated()) {
        if (!document_->TranslationEqualsQa()) {
            ++wrong;
            const CProjectSentence& sentence = *document_->Current();
            report += std::to_string(document_->GetIndex()) + kSeparator + kReportLineEnd;
            report += Trimmed(sentence.source) + kReportLineEnd;
            report += Trimmed(sentence.translation) + kReportLineEnd;
            report += Trimmed(sentence.qa_text) + kReportLineEnd;
        }
        // Steps off the sentence just handled; without it the next FindUntranslated would start
        // from the same one.
        more = document_->NextSentence() != nullptr;
    }
    report +=
        kSeparator + kReportLineEnd + "Number Incorrect:" + std::to_string(wrong) + kReportLineEnd;
    const std::string path = ResolvedFileName(AREA_DATA, CDynString(kReportName)).GetStr();
    // The viewer opens only after the new report is in place, so it does not show an older one as
    // the result.
    if (ReplaceWholeFile(path, report))
        platform::SpawnViewer(path);
}

void ProjectWindow::AcceptTranslationAsQa() {
    if (!document_->Seek(current_sentence_))
        return;
    CProjectSentence& sentence = *document_->Current();
    const std::string question = "Source: '" + WithoutReturns(sentence.source) + "'\nPrev: '" +
                                 WithoutReturns(sentence.qa_text) + "'\nCurrent: '" +
                                 WithoutReturns(sentence.translation) +
                                 "'\n\nIs the current better than the previous?";
    if (!QueryBoxText(this, svl::String(question)))
        return;
    sentence.qa_text = sentence.translation;
    document_->SetModified();
}

void ProjectWindow::UpdateQaStrings() {
    // Cancel is the default button because the update overwrites the reference texts of the whole
    // document.
    svl::QueryBox box(this, svl::kWbOkCancel | svl::kWbDefCancel,
                      svl::String("Update all QA strings to equal current translation."));
    if (box.Execute() != svl::kRetOk)
        return;
    int changed = 0;
    bool more = document_->First();
    while (more && document_->FindUntranslated()) {
        // Equal sentences are passed over, so `changed` counts real differences and a run that
        // finds none leaves the document unmodified.
        if (!document_->TranslationEqualsQa()) {
            document_->Current()->qa_text = document_->Current()->translation;
            ++changed;
        }
        more = document_->NextSentence() != nullptr;
    }
    if (changed > 0)
        document_->SetModified();
    InfoBoxText(this, svl::String("All QA strings now equal current translation.\n        " +
                                  std::to_string(changed) + " sentences changed"));
}

void ProjectWindow::RunComparison() {
    ComparisonDialog dialog(this, [this](ComparisonDialog& running) { ComparisonStep(running); });
    CenterWindowOnScreen(dialog);
    if (dialog.Execute() == 0)
        ErrorBoxId(this, kRunFailedString);
    // The run stores new translations in the document, so the translation pane is reset
    // afterwards, even when the dialog failed to run.
    translation_->Reset();
}
