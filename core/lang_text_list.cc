/*
 * Reads a block of text and language-code lines into two parallel arrays and finds a text by its
 * code. Text i belongs to language i, so both arrays must be cleared and filled together.
 * CLangTextRef puts such a list behind a shared body: its Read first makes the body its own, then
 * fills it and takes over the body's error. An error in the list stays, as Read never clears it.
 */
#include "core/lang_text_list.h"

#include "core/buffered_file.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

CDynString ReadOptionLine(CBufferedFile& file) {
    CDynString line;
    file.ReadLine(line);
    const char* text = line.GetStr();
    std::uint32_t end = line.GetLength();
    std::uint32_t start = 0;
    while (start < end && IsBlank(text[start])) {
        ++start;
    }
    while (end > start && IsBlank(text[end - 1])) {
        --end;
    }
    // An untouched line is returned whole. "\t1000 " gives start 1 and end 5, hence Mid(1, 4); a
    // line of blanks alone ends with start equal to end.
    return start == 0 && end == line.GetLength() ? line : line.Mid(start, end - start);
}

CLangTextList::CLangTextList(const CLangTextList& other) : error(other.error), refs(other.refs) {
    // The cells first, so that a copy that runs out of memory marks this
    // list, not the other.
    texts.SetErrorCell(&error);
    languages.SetErrorCell(&error);
    texts = other.texts;
    languages = other.languages;
}

void CLangTextList::Read(CBufferedFile& file) {
    if (file.GetError() != FILE_OK || error != OPTION_FILE_OK) {
        return;
    }
    texts.RemoveAll();
    languages.RemoveAll();
    if (!(ReadOptionLine(file) == "{") || file.IsEOF()) {
        error = OPTION_FILE_FORMAT_ERROR;
        return;
    }
    // kMaxPairs pairs and the closing line: a block of exactly kMaxPairs
    // pairs is whole.
    for (std::uint32_t pair = 0; pair <= kMaxPairs; ++pair) {
        const CDynString text = ReadOptionLine(file);
        if (text == "}") {
            return;
        }
        // After 500 pairs this last pass may only find the closing line; any other text leaves the
        // loop for the format error.
        if (pair == kMaxPairs) {
            break;
        }
        texts.Add(text);
        languages.Add(static_cast<std::uint32_t>(ReadOptionLine(file).ToInt()));
        if (file.IsEOF()) {
            error = OPTION_FILE_FORMAT_ERROR;
            return;
        }
    }
    error = OPTION_FILE_FORMAT_ERROR;
}

CDynString CLangTextList::GetText(std::int32_t language) const {
    const std::uint32_t count = texts.GetCount();
    for (std::uint32_t i = 0; i < count; ++i) {
        if (static_cast<std::int32_t>(languages.GetAt(i)) == language) {
            return texts.GetAt(i);
        }
    }
    // Searched only once the whole list lacks `language`, so an English text standing earlier does
    // not win over the one asked for.
    for (std::uint32_t i = 0; i < count; ++i) {
        if (static_cast<std::int32_t>(languages.GetAt(i)) == kOptionEnglish) {
            return texts.GetAt(i);
        }
    }
    return CDynString();
}

bool CLangTextRef::MakeUnique() {
    if (!body_.MakeUnique()) {
        error_ = OPTION_FILE_NO_MEMORY;
        return false;
    }
    return true;
}

std::int32_t CLangTextRef::Read(CBufferedFile& file) {
    // Before reading, so that handles sharing the old body keep their texts.
    if (!MakeUnique()) {
        return error_;
    }
    body_.Get()->Read(file);
    error_ = body_.Get()->error;
    return error_;
}

CDynString CLangTextRef::GetText(std::int32_t language) const {
    return body_.Get() != nullptr ? body_.Get()->GetText(language) : CDynString();
}

std::uint32_t CLangTextRef::GetCount() const {
    return body_.Get() != nullptr ? body_.Get()->texts.GetCount() : 0;
}
