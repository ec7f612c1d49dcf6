/*
 * Turns a UTF-8 file into Windows-1252 lines, one for each successful Next, with ReadAll looping
 * over Next. stopped_ holds the first outcome other than kLine, which Next then repeats without
 * touching the file; a failed Open uses this too. Open must come first, since it provides the file
 * and resets that state.
 */
#include "core/source_line_reader.h"

#include <cstring>

#include "platform/system_name.h"

namespace {

constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

bool CSourceLineReader::Open(int area, const CDynString& name) {
    // Binary mode, so that a line feed alone ends a line too; the carriage
    // return of a CR LF is dropped by Next.
    file_ = OpenBufferedRead(area, name, 'b');
    line_number_ = 0;
    stopped_ = file_ == nullptr ? kReadError : kLine;
    return file_ != nullptr;
}

CSourceLineReader::Result CSourceLineReader::Next(std::string& line) {
    line.clear();
    if (stopped_ != kLine) {
        return stopped_;
    }
    if (file_->IsEOF() && line_number_ > 0) {
        return stopped_ = kEnd;
    }
    CDynString read;
    file_->ReadLine(read);
    if (file_->GetError() != FILE_OK) {
        // Counted although no line is returned, so that GetLineNumber names the one that failed.
        ++line_number_;
        return stopped_ = kReadError;
    }
    if (read.GetLength() == 0 && file_->IsEOF()) {
        return stopped_ = kEnd;
    }
    ++line_number_;
    std::string raw(read.GetStr(), read.GetLength());
    if (!raw.empty() && raw.back() == '\r') {
        raw.pop_back();
    }
    // Removed before the conversion, as the mark has no Windows-1252 character.
    if (line_number_ == 1 && raw.rfind(kByteOrderMark, 0) == 0) {
        raw.erase(0, std::strlen(kByteOrderMark));
    }
    if (!platform::Windows1252Text(raw, line)) {
        return stopped_ = kBadText;
    }
    return kLine;
}

CSourceLineReader::Result CSourceLineReader::ReadAll(std::string& text) {
    text.clear();
    std::string line;
    Result result = kLine;
    while ((result = Next(line)) == kLine) {
        text += line;
        text += "\r\n";
    }
    return result;
}
