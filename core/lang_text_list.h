#pragma once

#include <cstdint>

#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "core/shared_body.h"

class CBufferedFile;

// Errors of the option-definition classes (lang_text_list.h, option_def.h,
// option_set.h).
enum OptionFileError : std::int32_t {
    OPTION_FILE_OK = 0,
    OPTION_FILE_FORMAT_ERROR = 1, // a line is not what the format asks for
    OPTION_FILE_NO_MEMORY = 3000, // no memory, or (for a whole file) no file found
};

// The internal language code of English, the fallback of every text.
constexpr std::int32_t kOptionEnglish = 1000;

// Reads the next line of an option-definition file with the blanks (spaces
// and tabs) at both of its ends removed.
CDynString ReadOptionLine(CBufferedFile& file);

// One text in several languages: a text block of an option-definition file.
// A block is a line "{", then pairs of lines (a text, then its internal
// language code in decimal, such as 1000 for English), then a line "}"; at
// most kMaxPairs pairs.
struct CLangTextList {
    static constexpr std::uint32_t kMaxPairs = 500;

    // OPTION_FILE_FORMAT_ERROR when the last Read failed; 3000 when a text
    // could not be stored.
    std::int32_t error = OPTION_FILE_OK;
    std::uint32_t refs = 0;
    CDynStringArray texts;
    // The language code of each text, in the same order.
    CDynUIntArray languages;

    CLangTextList() {
        texts.SetErrorCell(&error);
        languages.SetErrorCell(&error);
    }
    CLangTextList(const CLangTextList& other);
    CLangTextList& operator=(const CLangTextList&) = delete;

    // Reads a text block at the file's position, replacing the texts.
    // Nothing happens while the file or the list holds an error. Format
    // error when the first line is not "{" or the file ends there, when the
    // file ends after a language line, or after kMaxPairs pairs without "}".
    void Read(CBufferedFile& file);

    // The text of `language`; else the English text; else the empty text.
    CDynString GetText(std::int32_t language) const;
};

// A handle on a shared CLangTextList. Copies share the body; a change first
// gives the handle a body of its own (error 3000 when it cannot be had). A
// handle without a body has no texts.
class CLangTextRef {
public:
    std::int32_t GetError() const { return error_; }
    // Gives the handle a body of its own; false (error 3000) when memory
    // ran out.
    bool MakeUnique();
    // Reads a text block (see CLangTextList::Read) into a body of its own;
    // the block's error becomes the handle's. Returns the error.
    std::int32_t Read(CBufferedFile& file);

    // See CLangTextList::GetText; the empty text without a body.
    CDynString GetText(std::int32_t language) const;
    // The number of texts; 0 without a body.
    std::uint32_t GetCount() const;

private:
    std::int32_t error_ = OPTION_FILE_OK;
    SharedBody<CLangTextList> body_;
};
