/*
 * Turns the bytes of an open LIF file into senses or rejections, one line per call. ReadRecord
 * drives the path: ReadLine fills line_ and the per-line flags, NoteEncoding updates the flags on
 * UTF-8, and ParseRecord cuts the line into fields and checks them in a fixed order, so a line
 * with several faults reports just the first one met. ParseRecord and NextField are static and
 * work on text without an open file. ReadRecord gives kEnd until OpenLif has succeeded.
 */
#include "dicttools/lif_importer.h"

#include <array>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "core/file_area.h"
#include "core/file_object.h"
#include "dictionary/entry_record.h"
#include "dicttools/lif_number.h"
#include "model/attr_values.h"
#include "model/feature_bits.h"
#include "rulelang/vocabulary/attr_spec_list.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

constexpr std::uint32_t kFieldCount = 9;
constexpr char kFieldSeparator = '\t';
constexpr char kLineFeed = '\n';
constexpr char kBlank = ' ';
constexpr char kRootMark = '~';
// The highest part-of-speech code: the table's last record.
constexpr std::int64_t kLastPartOfSpeech = kPartOfSpeechRecordCount - 1;
constexpr std::int64_t kLastTag = 255;
// The fields (from 0) that become an entry's root or phrase, translation,
// comment and origin, each kept in at most CEntryRecord::kMaxCountedText
// characters.
constexpr std::array<std::size_t, 5> kEntryTextFields = {0, 1, 4, 5, 7};

std::string_view View(const CDynString& text) {
    return {text.GetStr(), text.GetLength()};
}

LifRecord Rejected(LifRejection rejection) {
    LifRecord record;
    record.kind = LifLineKind::kRejected;
    record.rejection = rejection;
    return record;
}

// The parts of speech the filter lets through.
bool PassesFilter(std::uint8_t partOfSpeech) {
    return partOfSpeech == kPosNoun || partOfSpeech == kPosVerb || partOfSpeech == kPosAdjective ||
           partOfSpeech == kPosAdverb;
}

// The length of the UTF-8 sequence that starts at `bytes[0]`, checked for
// continuation bytes, overlong forms, surrogates and the Unicode range; 0
// when it is not a valid sequence.
std::size_t Utf8SequenceLength(std::string_view bytes) {
    // The caller must pass at least one byte. Lead bytes C0 and C1 could only start overlong
    // forms, and F5 upward lies past U+10FFFF, so they fall through to 0 together with stray
    // continuation bytes.
    const auto lead = static_cast<unsigned char>(bytes[0]);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // Only the second byte's range narrows: E0 below A0 would encode a value under U+0800,
        // which fits two bytes, and ED above 9F would give a surrogate (ED A0 80 is U+D800).
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (bytes.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        const unsigned char first = i == 1 ? low : 0x80;
        const unsigned char last = i == 1 ? high : 0xBF;
        if (byte < first || byte > last) {
            return 0;
        }
    }
    return length;
}

} // namespace

bool LifImporter::OpenLif(int area, const CDynString& name) {
    CloseLif();
    reader_ = OpenBufferedRead(area, name, 't');
    return reader_ != nullptr;
}

void LifImporter::CloseLif() {
    reader_.reset();
    line_.Empty();
    line_number_ = 0;
}

CDynString LifImporter::NextField(const CDynString& line, std::uint32_t& position) {
    const std::uint32_t length = line.GetLength();
    // Stopping here keeps length - position below from wrapping round, and lets a caller go on
    // asking past the end for empty fields.
    if (position >= length) {
        position = length;
        return CDynString();
    }
    const void* found = std::memchr(line.GetStr() + position, kFieldSeparator, length - position);
    const std::uint32_t end =
        found == nullptr
            ? length
            : static_cast<std::uint32_t>(static_cast<const char*>(found) - line.GetStr());
    CDynString field = line.Mid(position, end - position);
    position = end < length ? end + 1 : length;
    return field;
}

LifRecord LifImporter::ParseRecord(const CDynString& line, bool filter) {
    if (line.GetLength() == 0) {
        LifRecord empty;
        empty.kind = LifLineKind::kEmpty;
        return empty;
    }
    if (View(line).find('\0') != std::string_view::npos) {
        return Rejected(LifRejection::kZeroByte);
    }
    std::array<CDynString, kFieldCount> fields;
    std::uint32_t position = 0;
    for (CDynString& field : fields) {
        // Nine calls whatever the line holds, so a short line such as "casa", TAB, "house" fills
        // fields 0 and 1 and leaves the other seven empty.
        field = NextField(line, position);
    }
    const CDynString& entryText = fields[0];
    const CDynString& root = fields[5];
    if (entryText.GetLength() == 0) {
        return Rejected(LifRejection::kEmptyEntryText);
    }
    // Words with no TAB between them are no fields: most likely a text
    // whose TABs became blanks, which would give a phrase of its first word.
    if (View(line).find(kFieldSeparator) == std::string_view::npos &&
        View(line).find(kBlank) != std::string_view::npos) {
        return Rejected(LifRejection::kWordsWithoutTab);
    }
    for (const std::size_t field : kEntryTextFields) {
        if (fields[field].GetLength() > CEntryRecord::kMaxCountedText) {
            return Rejected(LifRejection::kFieldTooLong);
        }
    }

    if (!IsLifDigitField(View(fields[2]), false)) {
        return Rejected(LifRejection::kPartOfSpeechNotDigits);
    }
    const std::int64_t posValue = ParseLifNumber(View(fields[2]));
    if (posValue > kLastPartOfSpeech) {
        return Rejected(LifRejection::kPartOfSpeechTooLarge);
    }
    // The default is settled before the filter looks, so an empty part of speech passes it as a
    // noun.
    const std::uint8_t partOfSpeech =
        posValue == 0 ? std::uint8_t{kPosNoun} : static_cast<std::uint8_t>(posValue);
    if (filter && !PassesFilter(partOfSpeech)) {
        return Rejected(LifRejection::kPartOfSpeechFiltered);
    }

    CAttrSpecList specs;
    specs.Parse(fields[3]);
    // Unlike fields 3 and 9, the tag gets no digit check: text that is no number reads 0 and is
    // accepted.
    const std::int64_t tagValue = ParseLifNumber(View(fields[6]));
    if (tagValue < 0 || tagValue > kLastTag) {
        return Rejected(LifRejection::kTagOutOfRange);
    }

    const std::string_view text = View(entryText);
    const std::size_t blank = text.find(kBlank);
    if (filter && partOfSpeech == kPosVerb && blank != std::string_view::npos) {
        return Rejected(LifRejection::kVerbPhraseFiltered);
    }
    // Field 6 equal to field 1 names the headword itself, of one word or of
    // several ("ice cream"): no phrase.
    const bool headwordItself = root == entryText;
    // The whole text stays the root when field 6 equals it, or when it is a single word and field
    // 6 is empty. "ice cream" with field 6 empty gives root "ice" and phrase "ice cream"; with
    // field 6 "cream" the root is "cream" and the phrase the same.
    CDynString senseRoot = entryText;
    CDynString phrase;
    if (!headwordItself && blank == std::string_view::npos && root.GetLength() != 0) {
        return Rejected(LifRejection::kRootDiffers);
    }
    if (!headwordItself && blank != std::string_view::npos) {
        phrase = entryText;
        if (root.GetLength() == 0) {
            if (blank == 0) {
                return Rejected(LifRejection::kEmptyRoot);
            }
            senseRoot = entryText.Mid(0, static_cast<std::uint32_t>(blank));
        } else {
            // The search is for a plain substring, not a whole word, so root "art" is accepted in
            // "party time"; a "~" anywhere in the phrase lets any root through.
            if (text.find(View(root)) == std::string_view::npos &&
                text.find(kRootMark) == std::string_view::npos) {
                return Rejected(LifRejection::kRootNotInPhrase);
            }
            senseRoot = root;
        }
    }

    if (!IsLifDigitField(View(fields[8]), true)) {
        return Rejected(LifRejection::kTimeNotNumber);
    }
    const std::int64_t time = ParseLifNumber(View(fields[8]));
    if (time < std::numeric_limits<std::int32_t>::min() ||
        time > std::numeric_limits<std::int32_t>::max()) {
        return Rejected(LifRejection::kTimeOutOfRange);
    }

    LifRecord record;
    record.sense = CEntryHandle(senseRoot, partOfSpeech, static_cast<std::uint8_t>(tagValue),
                                CAttrValues(), CFeatureBits(), fields[1], fields[4], phrase);
    // Has to come before the setters, which need an entry to work on; the status test after them
    // catches a failure while they stored their values.
    if (record.sense.IsEmpty()) {
        return Rejected(LifRejection::kNoMemory);
    }
    record.sense.AttrSpecsRef() = specs;
    record.sense.SetExText(fields[7]);
    record.sense.SetExNumber2(static_cast<std::int32_t>(time));
    if (record.sense.GetStatus() != 0) {
        return Rejected(LifRejection::kNoMemory);
    }
    record.kind = LifLineKind::kSense;
    return record;
}

bool LifImporter::ReadLine() {
    // Reset before the reader test, so that a call without an open file reads as kEnd in
    // ReadRecord and not as an earlier read error.
    line_.Empty();
    too_long_ = false;
    read_error_ = false;
    if (reader_ == nullptr) {
        return false;
    }
    std::string bytes;
    bool any = false;
    for (;;) {
        const int character = reader_->GetChar();
        if (character < 0) {
            read_error_ = reader_->GetError() != FILE_OK;
            break;
        }
        // Set before the LF test so that an empty line still counts as a line. Text "a", LF gives
        // one line and then the end; "a", LF, "b" gives two.
        any = true;
        if (character == kLineFeed) {
            break;
        }
        // Bytes past the limit are dropped but still read, so the next call starts at the next
        // line. A line of exactly 65536 bytes is not yet too long.
        if (bytes.size() < kMaxLineLength) {
            bytes.push_back(static_cast<char>(character));
        } else {
            too_long_ = true;
        }
    }
    if (any) {
        ++line_number_;
    }
    if (!bytes.empty()) {
        const auto length = static_cast<std::uint32_t>(bytes.size());
        std::memcpy(line_.GetBuffer(length), bytes.data(), length);
        line_.SetLength(length);
    }
    // After a read error the part read so far stays in line_ and is counted, but ReadRecord does
    // not parse it.
    return any && !read_error_;
}

void LifImporter::NoteEncoding() {
    std::string_view rest = View(line_);
    while (!rest.empty()) {
        const std::size_t length = Utf8SequenceLength(rest);
        if (length == 0) {
            // One invalid line settles the question for good, as nothing here clears the flag.
            // Windows-1252 "é" before a TAB (E9 09) is such a case: E9 asks for a continuation
            // byte.
            saw_non_utf8_ = true;
            return;
        }
        saw_multi_byte_ = saw_multi_byte_ || length > 1;
        rest.remove_prefix(length);
    }
}

LifRecord LifImporter::ReadRecord(bool filter) {
    if (!ReadLine()) {
        LifRecord end;
        end.kind = read_error_ ? LifLineKind::kReadError : LifLineKind::kEnd;
        return end;
    }
    NoteEncoding();
    if (too_long_) {
        return Rejected(LifRejection::kLineTooLong);
    }
    return ParseRecord(line_, filter);
}
