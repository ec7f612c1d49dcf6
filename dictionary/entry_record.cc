#include "dictionary/entry_record.h"

#include <algorithm>
#include <memory>
#include <new>

#include "core/char_tables.h"
#include "core/language_table.h"
#include "core/record_bytes.h"
#include "dictionary/entry_key.h"
#include "dictionary/table_status.h"
#include "model/attr_values.h"
#include "model/entry_handle.h"
#include "model/feature_bits.h"
#include "rulelang/vocabulary/attr_spec_list.h"

namespace {

// Bytes of the current format around the entries: key length, key area and
// entry count before them, the terminator after.
constexpr std::uint32_t kRecordHead = 1 + kEntryKeyLength + 1;
constexpr std::uint32_t kRecordTail = 2;
// The old format: total length and entry count before the entries, one
// zero byte after.
constexpr std::uint32_t kLegacyHead = 3;
constexpr std::uint32_t kLegacyTail = 1;
constexpr std::uint32_t kMaxLegacyRecord = 0xFFFF;
// The bytes of an entry besides the characters of its texts. Current
// format: five length bytes, part of speech, tag, auxiliary flag, the two
// 16-bit counts, the five code bytes, the second number and the closing
// bytes. Old format: four length bytes, the three single bytes and the two
// counts.
constexpr std::uint32_t kEntryFixedBytes = 28;
constexpr std::uint32_t kLegacyEntryFixedBytes = 11;
constexpr std::uint32_t kEntryClosingBytes = 7;

const char* const kLegacyKeyEntryRoot = "???";

// The fields of one entry as a record stores them.
struct EntryFields {
    CDynString root;
    std::uint8_t partOfSpeech = 0;
    std::uint8_t tag = 0;
    CDynString altText;
    std::uint8_t auxFlag = 0;
    CDynString attrText;
    CDynString formText;
    CDynString noteText;
    char code1 = ' ';
    char code2 = ' ';
    CDynString exText;
    std::int32_t number2 = 0;
};

EntryFields FieldsOf(const CDictEntryRef& entry) {
    EntryFields fields;
    fields.root = entry.GetRoot();
    fields.partOfSpeech = entry.GetPartOfSpeech();
    fields.tag = entry.GetTag();
    fields.altText = entry.GetAltText();
    fields.auxFlag = entry.GetAuxFlag();
    fields.attrText = entry.GetAttrSpecs().ToString();
    fields.formText = entry.GetFormText();
    fields.noteText = entry.GetNoteText();
    fields.code1 = entry.GetExCode1();
    fields.code2 = entry.GetExCode2();
    fields.exText = entry.GetExText();
    fields.number2 = entry.GetExNumber2();
    return fields;
}

bool FitsCounted(const CDynString& text) {
    return text.GetLength() <= CEntryRecord::kMaxCountedText;
}

// The bytes the entry takes in the format; false when a length field
// cannot hold one of its texts.
bool EntrySize(const EntryFields& fields, bool legacy, std::uint32_t& size) {
    if (!FitsCounted(fields.root) || !FitsCounted(fields.altText) ||
        !FitsCounted(fields.formText) || !FitsCounted(fields.noteText) ||
        (!legacy && !FitsCounted(fields.exText)) ||
        fields.attrText.GetLength() > CEntryRecord::kMaxAttrText) {
        return false;
    }
    size = fields.root.GetLength() + fields.altText.GetLength() + fields.attrText.GetLength() +
           fields.formText.GetLength() + fields.noteText.GetLength();
    size += legacy ? kLegacyEntryFixedBytes : kEntryFixedBytes + fields.exText.GetLength();
    return true;
}

void WriteEntry(CRecordWriter& writer, const EntryFields& fields, bool legacy) {
    writer.Counted(fields.root);
    writer.Byte(fields.partOfSpeech);
    writer.Byte(fields.tag);
    writer.Counted(fields.altText);
    writer.Byte(fields.auxFlag);
    writer.Word(static_cast<std::uint16_t>(fields.attrText.GetLength()));
    writer.Text(fields.attrText, fields.attrText.GetLength());
    // The number list is not kept: always written empty.
    writer.Word(0);
    writer.Counted(fields.formText);
    writer.Counted(fields.noteText);
    if (legacy) {
        return;
    }
    writer.Byte(0x00);
    writer.Byte(0x01);
    writer.Byte(static_cast<std::uint8_t>(fields.code1));
    writer.Byte(0x01);
    writer.Byte(static_cast<std::uint8_t>(fields.code2));
    writer.Counted(fields.exText);
    writer.Long(fields.number2);
    writer.Zeros(kEntryClosingBytes);
}

bool ReadEntry(CRecordReader& reader, EntryFields& fields, bool legacy) {
    std::uint16_t attrLength = 0;
    std::uint16_t numberCount = 0;
    if (!reader.Counted(fields.root) || !reader.Byte(fields.partOfSpeech) ||
        !reader.Byte(fields.tag) || !reader.Counted(fields.altText) ||
        !reader.Byte(fields.auxFlag) || !reader.Word(attrLength) ||
        !reader.Text(attrLength, fields.attrText) || !reader.Word(numberCount) ||
        !reader.Skip(4U * numberCount) || !reader.Counted(fields.formText) ||
        !reader.Counted(fields.noteText)) {
        return false;
    }
    if (legacy) {
        return true;
    }
    std::uint8_t codes[5] = {};
    for (std::uint8_t& code : codes) {
        if (!reader.Byte(code)) {
            return false;
        }
    }
    fields.code1 = static_cast<char>(codes[2]);
    fields.code2 = static_cast<char>(codes[4]);
    return reader.Counted(fields.exText) && reader.Long(fields.number2) &&
           reader.Skip(kEntryClosingBytes);
}

// A '[' starts a comment that is not part of the alternative text; what is
// left empty reads as a blank. Cutting first makes the cleaning a fixed
// point: a text that starts with '[' reads as the blank it is written back
// as.
CDynString CleanAltText(CDynString text) {
    std::uint16_t bracket = 0;
    if (text.FindChar('[', bracket, CDynString::kExact, 0)) {
        text.Crop(0, bracket);
    }
    if (text.GetLength() == 0) {
        text = " ";
    }
    return text;
}

// "*" marks an entry that is not to be handed out.
bool IsDroppedAltText(CDynString text) {
    text.TrimRight(' ');
    return text == CDynString("*");
}

CEntryHandle MakeEntry(const EntryFields& fields, bool legacy) {
    CAttrSpecList specs;
    specs.Parse(fields.attrText);
    CEntryHandle entry(fields.root, fields.partOfSpeech, fields.tag, CAttrValues(),
                       FeaturesNamedBy(specs, fields.partOfSpeech), fields.altText, fields.formText,
                       fields.noteText);
    entry.AttrSpecsRef() = specs;
    if (!legacy) {
        entry.SetAuxFlag(fields.auxFlag);
        entry.SetExCode1(fields.code1);
        entry.SetExCode2(fields.code2);
        entry.SetExText(fields.exText);
        entry.SetExNumber2(fields.number2);
    }
    return entry;
}

CEntryHandle MakeKeyEntry(const CDynString& root) {
    return CEntryHandle(root, CEntryRecord::kKeyEntryPartOfSpeech, 0, CAttrValues(), CFeatureBits(),
                        " ", CDynString(), CDynString());
}

// Whether a root counts as written in lower case for the order of a
// word's entries: German nouns are capitalised, so there a root counts
// when it is not all capitals; elsewhere when its first letter is small.
bool StartsLowerCase(const CDynString& root, std::int32_t language) {
    if (language == kLangGerman) {
        return !(root == root.Upper());
    }
    const auto first = static_cast<unsigned char>(root.CharAt(0));
    return UpperCaseOf(first) != first;
}

// The entries of `read` into `word`, those that start in lower case first.
void AddInOrder(const CSimpleWordRef& read, CSimpleWordRef& word) {
    const std::int32_t language = word.GetLanguage();
    for (const bool lowerCase : {true, false}) {
        for (std::uint32_t i = 0; i < read.GetEntryCount(); ++i) {
            const CDictEntryRef& entry = read.GetEntryAt(static_cast<std::uint8_t>(i));
            if (StartsLowerCase(entry.GetRoot(), language) == lowerCase) {
                word.AddEntry(entry);
            }
        }
    }
}

} // namespace

CEntryRecord::CEntryRecord(std::int32_t language, std::int32_t secondLanguage)
    : word_(kWordKind, language, secondLanguage) {}

unsigned char* CEntryRecord::Data() {
    return Buffer();
}

unsigned char* CEntryRecord::Reserve(std::uint32_t length) {
    unsigned char* buffer = CTableRecord::Reserve(length);
    end_ = buffer != nullptr ? length : 0;
    return buffer;
}

void CEntryRecord::SetObject(const CSimpleWordRef& object) {
    word_ = object;
}

void CEntryRecord::GetObject(CSimpleWordRef& object) {
    object = word_;
}

std::uint32_t CEntryRecord::Length() {
    return length_;
}

void CEntryRecord::Clear() {
    word_.ClearEntries();
}

CDynString CEntryRecord::GetKey() {
    return word_.GetEntryCount() != 0 ? word_.GetRootKey() : key_;
}

void CEntryRecord::SetKey(CDynString key) {
    key_ = key;
}

void CEntryRecord::Unpack() {
    UnpackAs(Format::kCurrent);
}

void CEntryRecord::Pack() {
    PackAs(Format::kCurrent);
}

void CEntryRecord::PackAs(Format format) {
    SetStatus(0);
    const bool legacy = format == Format::kLegacy;
    const std::uint32_t count = word_.GetEntryCount();
    // The sizes first, so that a word the format cannot hold leaves the
    // buffer and the length as they were.
    // The fields are taken once, for the sizes and then for the bytes.
    const std::unique_ptr<EntryFields[]> fields(new (std::nothrow) EntryFields[count]);
    if (fields == nullptr) {
        SetStatus(TBL_MEMORY);
        return;
    }
    std::uint32_t size = legacy ? kLegacyHead + kLegacyTail : kRecordHead + kRecordTail;
    for (std::uint32_t i = 0; i < count; ++i) {
        fields[i] = FieldsOf(word_.GetEntryAt(static_cast<std::uint8_t>(i)));
        std::uint32_t entrySize = 0;
        if (!EntrySize(fields[i], legacy, entrySize)) {
            SetStatus(TBL_BAD_WRITE_PARAMETERS);
            return;
        }
        size += entrySize;
    }
    // The old format stores its length in 16 bits.
    if (legacy && size > kMaxLegacyRecord) {
        SetStatus(TBL_BAD_WRITE_PARAMETERS);
        return;
    }
    unsigned char* buffer = Reserve(size);
    if (buffer == nullptr) {
        return;
    }
    CRecordWriter writer(buffer);
    if (legacy) {
        writer.Word(static_cast<std::uint16_t>(size));
    } else {
        const CDynString key = GetKey();
        const std::uint32_t keyLength = std::min(key.GetLength(), kEntryKeyLength);
        writer.Byte(static_cast<std::uint8_t>(keyLength));
        writer.Text(key, keyLength);
        writer.Zeros(kEntryKeyLength - keyLength);
    }
    writer.Byte(static_cast<std::uint8_t>(count));
    for (std::uint32_t i = 0; i < count; ++i) {
        WriteEntry(writer, fields[i], legacy);
    }
    writer.Zeros(legacy ? kLegacyTail : kRecordTail);
    length_ = writer.Position();
}

void CEntryRecord::UnpackAs(Format format) {
    SetStatus(0);
    CSimpleWordRef word(kWordKind, word_.GetLanguage(), word_.GetSecondLanguage());
    word_.ClearEntries();
    if (!Decode(format, word)) {
        SetStatus(TBL_CORRUPT_FILE);
        return;
    }
    word_ = word;
}

bool CEntryRecord::Decode(Format format, CSimpleWordRef& word) {
    const bool legacy = format == Format::kLegacy;
    const unsigned char* data = Buffer();
    if (data == nullptr) {
        return false;
    }
    CRecordReader reader(data, end_);
    CDynString key;
    if (legacy) {
        // The record's own total bounds it inside the buffer.
        std::uint16_t total = 0;
        if (!reader.Word(total) || !reader.Narrow(total)) {
            return false;
        }
        key = kLegacyKeyEntryRoot;
    } else {
        std::uint8_t keyLength = 0;
        if (!reader.Byte(keyLength) || keyLength > kEntryKeyLength ||
            !reader.Text(keyLength, key) || !reader.Skip(kEntryKeyLength - keyLength)) {
            return false;
        }
    }
    std::uint8_t count = 0;
    if (!reader.Byte(count)) {
        return false;
    }
    CSimpleWordRef read(kWordKind, word.GetLanguage(), word.GetSecondLanguage());
    if (count == 0) {
        read.AddEntry(MakeKeyEntry(key));
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        EntryFields fields;
        if (!ReadEntry(reader, fields, legacy)) {
            return false;
        }
        fields.altText = CleanAltText(fields.altText);
        if (!legacy && IsDroppedAltText(fields.altText)) {
            continue;
        }
        read.AddEntry(MakeEntry(fields, legacy));
    }
    AddInOrder(read, word);
    return true;
}
