#include "dicttools/lif_exporter.h"

#include <cstdint>
#include <string_view>

#include "rulelang/vocabulary/attr_spec_list.h"

namespace {

constexpr char kFieldSeparator = '\t';
constexpr char kRootMark = '~';
constexpr std::uint32_t kSeparatorCount = 8;
constexpr unsigned char kCarriageReturn = '\r';
constexpr unsigned char kLineFeed = '\n';

// The phrase with every "~" replaced by the root; the root when there is no
// phrase. Characters of an inserted root are never looked at again.
CDynString EntryText(const CDynString& phrase, const CDynString& root) {
    if (phrase.GetLength() == 0) {
        return root;
    }
    CDynString text;
    for (const char character : std::string_view(phrase.GetStr(), phrase.GetLength())) {
        if (character == kRootMark) {
            text.Append(root);
        } else {
            text.AppendChar(character);
        }
    }
    return text;
}

void AppendField(CDynString& line, const CDynString& field) {
    line.Append(field);
    line.AppendChar(kFieldSeparator);
}

void AppendNumber(CDynString& line, std::int32_t value) {
    line.Append(CDynString::FromLong(value, 0, 0, ' '));
}

// Writes the bytes unchanged: the stream's text mode would turn a line feed
// into CR LF, its binary mode would not, and the line end is ours to write.
bool WriteRaw(CBufferedFile& stream, std::string_view bytes) {
    for (const char byte : bytes) {
        if (stream.PutRawByte(static_cast<unsigned char>(byte)) < 0) {
            return false;
        }
    }
    return true;
}

} // namespace

CDynString LifExporter::LifLine(const CDictEntryRef& sense) {
    const CDynString root = sense.GetRoot();
    CDynString line;
    AppendField(line, EntryText(sense.GetNoteText(), root));
    AppendField(line, sense.GetAltText());
    AppendNumber(line, sense.GetPartOfSpeech());
    line.AppendChar(kFieldSeparator);
    AppendField(line, sense.GetAttrSpecs().ToString());
    AppendField(line, sense.GetFormText());
    AppendField(line, root);
    AppendNumber(line, sense.GetTag());
    line.AppendChar(kFieldSeparator);
    AppendField(line, sense.GetExText());
    AppendNumber(line, sense.GetExNumber2());
    return line;
}

bool LifExporter::CanWrite(const CDictEntryRef& sense) {
    const CDynString line = LifLine(sense);
    std::uint32_t separators = 0;
    for (const char character : std::string_view(line.GetStr(), line.GetLength())) {
        if (character == '\0' || character == '\r' || character == '\n') {
            return false;
        }
        separators += character == kFieldSeparator ? 1 : 0;
    }
    return separators == kSeparatorCount;
}

bool LifExporter::WriteHeadword(CBufferedFile& stream, const CWordRef& word) {
    const std::uint8_t count = word.GetEntryCount();
    for (std::uint8_t i = 0; i < count; ++i) {
        if (!CanWrite(word.GetEntryAt(i))) {
            return false;
        }
    }
    constexpr char kLineEnd[] = {static_cast<char>(kCarriageReturn), static_cast<char>(kLineFeed)};
    for (std::uint8_t i = 0; i < count; ++i) {
        const CDynString line = LifLine(word.GetEntryAt(i));
        if (!WriteRaw(stream, std::string_view(line.GetStr(), line.GetLength())) ||
            !WriteRaw(stream, std::string_view(kLineEnd, sizeof kLineEnd)) ||
            stream.GetError() != FILE_OK) {
            return false;
        }
    }
    return true;
}
