#pragma once

#include "core/dyn_string.h"
#include "documents/sentence_document.h"

// A sentence document read from the older text form of project files
// ("CVmListDoc0001"), or from a legacy file known by its extension, so that
// a current project can take its texts (CVmListMDF::ImportListDoc).
class CVmListDoc : public CSentenceDocument {
public:
    CVmListDoc() = default;

    // Reads the file `name` (in the user file area unless it names a
    // directory): the header and the sentences, whose line-break marks
    // (the character 30) become carriage returns. A legacy file ("ESI" …
    // "GQE", in any case) has no header, no shadow file and no name. What
    // follows the first '\' behind the body of a project goes into the
    // shadow file, a new file made exclusively in the process's private
    // scratch directory (core/temp_file_name.h) and deleted with the
    // document or by Reset. Errors: 1 when the file or the shadow file
    // cannot be opened (then there is no shadow file); 5 for a file that
    // is neither; 4 when a sentence cannot be appended; the file's error
    // value when reading fails. The project file stays open unless an
    // error was stored. False with an error.
    bool Read(const CDynString& name);

    // The two letters of the header's ninth line; zero bytes before a
    // header was read.
    CDynString GetHeaderLetters() const;
    // The last 'H' and 'T' lines in front of the sentences; nothing else
    // reads them.
    const CDynString& GetHeaderLine() const { return header_line_; }
    const CDynString& GetTrailerLine() const { return trailer_line_; }

private:
    // Line 1 and the header; false with an error stored.
    bool ReadHeader(const CDynString& name);
    // Copies the project file from `position` on, from its first '\' to
    // its end, into a new shadow file; error 1 when it cannot.
    void MakeShadowFile(const CDynString& name, std::int32_t position);

    CDynString header_line_;
    CDynString trailer_line_;
};
