/*
 * Turns dictionary senses into TAB-separated lines and writes them to a stream. A sense is first
 * copied into a LifLineFields, so that lines taken from a dictionary and lines given by their
 * fields share one formatting and one check. WriteHeadword collects the fields of a word's senses
 * and hands them to WriteLines, which checks the whole batch before the first byte goes out; an
 * unwritable field therefore leaves no half-written headword.
 */
#include "dicttools/lif_exporter.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "dictionary/entry_record.h"
#include "rulelang/vocabulary/attr_spec_list.h"

namespace {

constexpr char kFieldSeparator = '\t';
constexpr char kRootMark = '~';
// Nine fields have eight separators between them; no separator follows the last one, the time.
constexpr std::uint32_t kSeparatorCount = 8;
constexpr unsigned char kCarriageReturn = '\r';
constexpr unsigned char kLineFeed = '\n';

// The phrase with every "~" replaced by the root; the root when there is no
// phrase. Characters of an inserted root are never looked at again. A
// phrase that would grow past what an entry keeps is written as it stands,
// "~" and all, so that its line reads back.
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
    // The length is measured after the replacement: with a root of 250 characters the phrase "~
    // and ~" would grow to 505, over the limit of 255, and is returned with its marks.
    return text.GetLength() <= CEntryRecord::kMaxCountedText ? text : phrase;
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
        // Where char is signed, the cast makes the byte 0xE9 go out as 233 and not as -23.
        if (stream.PutRawByte(static_cast<unsigned char>(byte)) < 0) {
            return false;
        }
    }
    return true;
}

LifLineFields FieldsOf(const CDictEntryRef& sense) {
    LifLineFields fields;
    fields.phrase = sense.GetNoteText();
    fields.translation = sense.GetAltText();
    fields.partOfSpeech = sense.GetPartOfSpeech();
    fields.attributes = sense.GetAttrSpecs().ToString();
    fields.comment = sense.GetFormText();
    fields.root = sense.GetRoot();
    fields.tag = sense.GetTag();
    fields.origin = sense.GetExText();
    fields.time = sense.GetExNumber2();
    return fields;
}

} // namespace

CDynString LifExporter::LifLine(const LifLineFields& fields) {
    CDynString line;
    AppendField(line, EntryText(fields.phrase, fields.root));
    AppendField(line, fields.translation);
    AppendNumber(line, fields.partOfSpeech);
    line.AppendChar(kFieldSeparator);
    AppendField(line, fields.attributes);
    AppendField(line, fields.comment);
    AppendField(line, fields.root);
    AppendNumber(line, fields.tag);
    line.AppendChar(kFieldSeparator);
    AppendField(line, fields.origin);
    AppendNumber(line, fields.time);
    return line;
}

CDynString LifExporter::LifLine(const CDictEntryRef& sense) {
    return LifLine(FieldsOf(sense));
}

bool LifExporter::CanWrite(const LifLineFields& fields) {
    // The check looks at the finished line, not at the single fields, so a root inserted into the
    // phrase is covered too. A translation "a\tb" shows up as a ninth separator and is refused.
    const CDynString line = LifLine(fields);
    std::uint32_t separators = 0;
    for (const char character : std::string_view(line.GetStr(), line.GetLength())) {
        if (character == '\0' || character == '\r' || character == '\n') {
            return false;
        }
        separators += character == kFieldSeparator ? 1 : 0;
    }
    return separators == kSeparatorCount;
}

bool LifExporter::CanWrite(const CDictEntryRef& sense) {
    return CanWrite(FieldsOf(sense));
}

bool LifExporter::WriteLines(CBufferedFile& stream, std::span<const LifLineFields> lines) {
    for (const LifLineFields& fields : lines) {
        if (!CanWrite(fields)) {
            return false;
        }
    }
    // The array has no closing zero, so sizeof gives exactly the two bytes to write.
    constexpr char kLineEnd[] = {static_cast<char>(kCarriageReturn), static_cast<char>(kLineFeed)};
    for (const LifLineFields& fields : lines) {
        const CDynString line = LifLine(fields);
        if (!WriteRaw(stream, std::string_view(line.GetStr(), line.GetLength())) ||
            !WriteRaw(stream, std::string_view(kLineEnd, sizeof kLineEnd)) ||
            stream.GetError() != FILE_OK) {
            return false;
        }
    }
    return true;
}

bool LifExporter::WriteHeadword(CBufferedFile& stream, const CWordRef& word) {
    std::vector<LifLineFields> lines;
    // With the largest count, 255, the index stops at 255 before it could wrap to 0. A word
    // without senses gives an empty list, which WriteLines accepts without writing.
    const std::uint8_t count = word.GetEntryCount();
    lines.reserve(count);
    for (std::uint8_t i = 0; i < count; ++i) {
        lines.push_back(FieldsOf(word.GetEntryAt(i)));
    }
    return WriteLines(stream, lines);
}
