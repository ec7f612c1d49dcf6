#pragma once

#include <cstdint>

#include "core/buffered_file.h"
#include "core/dyn_string.h"
#include "documents/project_sentence.h"
#include "documents/sentence_document.h"
#include "documents/services/option_set.h"

// The readers shared by the two forms of project files: the current form,
// which begins with "CVmListMDF0001", and the older text form, which begins
// with "CVmListDoc0001" (documents/README.md describes both), and legacy
// files, which have no header and are known by their extension.
//
// Every reader takes lines through a buffered file in text mode and stops at
// the end of the data or at the file's first error, which stays in the file.
// Memory grows only with what the file holds: records go to the document's
// record list as they complete.

enum class ProjectFileForm {
    // "CVmListMDF0001": the option block is read, the MDF header follows
    // behind 'H' lines.
    kCurrent,
    // "CVmListDoc0001": the option block is skipped, 'H' and 'T' lines are
    // header and trailer texts, texts mark line breaks with the character 30.
    kText,
};

// The first line of each form.
inline constexpr const char* kCurrentFormTag = "CVmListMDF0001";
inline constexpr const char* kTextFormTag = "CVmListDoc0001";

// What a legacy file's extension says.
struct LegacyFileKind {
    // The second letter is 'Q'.
    bool q_form = false;
    std::int32_t source_language = 0;
    std::int32_t target_language = 0;
};

// True when the extension of `name`, in any case, is a legacy code that the
// reader of `form` takes: for the text form "ESI", "EFI", "EII", "EGI",
// "SEI", "FEI", "IEI", "GEI" and the eight Q forms "EQS", "EQF", "EQI",
// "EQG", "SQE", "FQE", "IQE", "GQE"; for the current form the Q forms only.
// The first letter names the source language, the next letter other than
// 'Q' the target language.
bool RecogniseLegacyFile(const CDynString& name, ProjectFileForm form, LegacyFileKind& kind);

// The header fields of a project file.
struct ProjectFileHeader {
    // Line 5, without line feeds (a lone one is kept in a line read, but
    // would end the line once written back); so is the format.
    CDynString text;
    // Kept when its line does not hold a 16-bit decimal number.
    std::int16_t number = 0;
    std::int32_t source_language = 0;
    std::int32_t target_language = 0;
    // The whole ninth line: the format code (current form) or the two
    // header letters (text form).
    CDynString format;
};

// Reads the header after its first line: skips lines 2 to 4, takes lines 5
// to 9, then the blocks up to an empty line or one ending in "}" (the end of
// the header block). Line 8 "TRUE" makes the source English and the target
// the language of line 7's first letter, "FALSE" the other way round; any
// other line 8 gives the target from its first letter and the source from
// line 7's. A "DOCUMENT_OPTIONS" block is read into `options` in the
// current form and skipped in the text form.
void ReadProjectHeader(CBufferedFile& file, ProjectFileForm form, ProjectFileHeader& header,
                       OptionSet& options);

// Where the body's reader puts what it reads: the records go to the end of
// `document`. Each call answers false to stop the reading (the receiver
// keeps the reason).
class ProjectBodySink {
public:
    explicit ProjectBodySink(CSentenceDocument& document) : document_(document) {}
    virtual ~ProjectBodySink() = default;
    // Appends a completed record; error 4 in the document when it cannot.
    bool TakeRecord(const CProjectSentence& record);
    // A piece of the MDF header (current form), joined from its 'H' lines.
    virtual bool TakeMdfPiece(const CDynString& mdf) = 0;
    // An 'H' (header) or 'T' (trailer) text of the text form.
    virtual void TakeMarginText(char letter, const CDynString& text) = 0;

protected:
    CSentenceDocument& document_;
};

// How a body is to be read.
struct ProjectBodyForm {
    ProjectFileForm form = ProjectFileForm::kCurrent;
    // A project file with a header; false for a legacy file.
    bool native = true;
    // A legacy file of the Q form.
    bool q_form = false;
    // Only the sources are taken: translations, QA texts and extra texts
    // are passed over, and every record keeps its source alone.
    bool source_only = false;
};

// Reads the body: in a native file the "Data" and "{" lines, then the
// sentence lines up to the "}" that ends them or the end of the file, which
// completes a pending record. Lines of unknown type are passed over. False
// when the sink stopped the reading.
bool ReadProjectBody(CBufferedFile& file, const ProjectBodyForm& form, ProjectBodySink& sink);
