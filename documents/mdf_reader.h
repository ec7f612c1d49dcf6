#pragma once

#include <cstdint>

#include "documents/mdf_stream.h"

// The kinds of item that CMdfReader::Next answers.
enum MdfItemKind : int {
    kMdfItemEnd = -1,            // the end of the input, or malformed input
    kMdfItemText = 0,            // a run of text
    kMdfItemDocument = 1,        // one document code ('d')
    kMdfItemStyle = 2,           // a run of style-class codes ('s')
    kMdfItemParagraph = 3,       // a run of paragraph codes, or one "pa" code
    kMdfItemExtended = 4,        // one extended code ('e')
    kMdfItemOther = 5,           // a run of codes of another class letter
    kMdfItemCharacter = 6,       // a run of character codes ('c')
    kMdfItemStyleDefinition = 7, // a style definition from "de" to "df"
};

// The kind of an item of codes of a class letter.
int MdfItemKindOfClass(char class_letter);

// Cuts a character stream (not owned; it must outlive the reader) into
// items: runs of text, runs of codes of one class, and style definitions.
// "pa" codes, document codes and extended codes come one per item; a
// "de0" ... "df0" definition comes whole.
//
// Malformed input (a code without its letters or flag digit, a code cut off
// by the end, text inside a style definition, which also reports "begin
// style not terminated with an end style") answers kMdfItemEnd with status
// MDF_BADMDFFORMAT; a status of the inner stream is taken over.
class CMdfReader : public CMdfStream {
public:
    // Takes over the inner stream's status; MDF_MEMORYALLOCERROR without a
    // stream.
    explicit CMdfReader(CMdfStream* inner);

    // The kind of the next item; its text is GetText.
    int Next() override;
    // Rewinds the inner stream and takes over its status.
    void Rewind() override;
    // With 1, steps back over the whole last item, so that Next answers it
    // again; any other count does nothing.
    void Back(std::int32_t count) override;
    CDynString GetText() override { return text_; }

private:
    // The next character of the inner stream, counted; -1 at its end.
    int Get();
    // Steps the inner stream back over `count` characters just read.
    void PushBack(std::int32_t count);
    // Answers kMdfItemEnd for malformed input.
    int Malformed();
    // Answers kMdfItemEnd at the end of the input, taking the inner status.
    int End();
    // Reads the run of text that begins with `first`.
    int ReadText(int first);
    // Reads the codes of an item that begins with '<'.
    int ReadCodes();

    CMdfStream* inner_;
    CDynString text_;
    std::int32_t consumed_ = 0;
};
