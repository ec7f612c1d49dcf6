// The image of a constant table: its byte layout is described with the
// class.

#include <cstdint>

#include "core/record_bytes.h"
#include "rulelang/program/rule_const_table.h"

namespace {

constexpr std::uint32_t kMaxField = 0xFFFF;

enum PathRecordCode : std::uint8_t {
    kPathStart = 0x10,
    kPathStep = 0x80,
    kPathAccessMode = 0x81,
    kPathSide = 0x82,
    kPathPair = 0x83,
    kPathTrans = 0x84,
    kPathPartOfSpeech = 0x85,
    kPathEnd = 0x86,
};

std::uint32_t PathRecordLength(const CAccessPath& path) {
    std::uint32_t length = 2 + 4 * path.GetNodePath().GetStepCount();
    length += path.GetAccessMode() != 0 ? 2 : 0;
    length += path.GetPairSelector() != 0 ? 5 : 0;
    length += path.GetTransSelector() != 0 ? 5 : 0;
    length += path.GetPartOfSpeech() != 0 ? 2 : 0;
    length += path.IsTarget() ? 2 : 0;
    return length;
}

void WritePathRecord(CRecordWriter& writer, const CAccessPath& path) {
    writer.Byte(kPathStart);
    const CNodePathRef& steps = path.GetNodePath();
    for (std::uint32_t i = 0; i < steps.GetStepCount(); ++i) {
        writer.Byte(kPathStep);
        writer.Byte(static_cast<std::uint8_t>(steps.GetStepOp(i)));
        writer.Byte(steps.GetStepType(i));
        writer.Byte(steps.GetStepIndex(i));
    }
    if (path.GetAccessMode() != 0) {
        writer.Byte(kPathAccessMode);
        writer.Byte(static_cast<std::uint8_t>(path.GetAccessMode()));
    }
    if (path.GetPairSelector() != 0) {
        writer.Byte(kPathPair);
        writer.Long(path.GetPairSelector());
    }
    if (path.GetTransSelector() != 0) {
        writer.Byte(kPathTrans);
        writer.Long(path.GetTransSelector());
    }
    if (path.GetPartOfSpeech() != 0) {
        writer.Byte(kPathPartOfSpeech);
        writer.Byte(path.GetPartOfSpeech());
    }
    if (path.IsTarget()) {
        // Any side but 0 is the target; one byte keeps only the flag.
        writer.Byte(kPathSide);
        writer.Byte(1);
    }
    writer.Byte(kPathEnd);
}

// Reads one access-path record, all of `reader`; false when it does not
// start with 0x10 or ends before its 0x86. Bytes of no meaning are skipped.
bool ReadPathRecord(CRecordReader& reader, CAccessPath& path) {
    std::uint8_t code = 0;
    if (!reader.Byte(code) || code != kPathStart) {
        return false;
    }
    while (reader.Byte(code)) {
        std::uint8_t op = 0;
        std::uint8_t type = 0;
        std::uint8_t index = 0;
        std::uint8_t byte = 0;
        std::int32_t number = 0;
        switch (code) {
        case kPathEnd:
            return true;
        case kPathStep:
            if (!reader.Byte(op) || !reader.Byte(type) || !reader.Byte(index)) {
                return false;
            }
            path.NodePath().AddStep(op, type, index);
            break;
        case kPathAccessMode:
        case kPathSide:
            if (!reader.Byte(byte)) {
                return false;
            }
            if (code == kPathAccessMode) {
                path.SetAccessMode(static_cast<std::int8_t>(byte));
            } else {
                path.SetSide(static_cast<std::uint32_t>(static_cast<std::int8_t>(byte)));
            }
            break;
        case kPathPartOfSpeech:
            if (!reader.Byte(byte)) {
                return false;
            }
            path.SetPartOfSpeech(byte);
            break;
        case kPathPair:
        case kPathTrans:
            if (!reader.Long(number)) {
                return false;
            }
            if (code == kPathPair) {
                path.SetPairSelector(number);
            } else {
                path.SetTransSelector(number);
            }
            break;
        default:
            break;
        }
    }
    return false;
}

bool HasNumber(std::uint32_t kind) {
    return kind == CAttrValue::kKindNumber || kind == CAttrValue::kKindOtherNumber;
}

bool HasText(std::uint32_t kind) {
    return kind == CAttrValue::kKindText || kind == CAttrValue::kKindOtherText;
}

std::uint32_t ValueRecordLength(const CAttrValue& value) {
    if (HasNumber(value.GetKind())) {
        return 5;
    }
    return HasText(value.GetKind()) ? 2 + value.GetTextField().GetLength() : 1;
}

void WriteValueRecord(CRecordWriter& writer, const CAttrValue& value) {
    writer.Byte(static_cast<std::uint8_t>(value.GetKind()));
    if (HasNumber(value.GetKind())) {
        writer.Long(value.GetNumberField());
    } else if (HasText(value.GetKind())) {
        writer.ZeroText(value.GetTextField());
    }
}

// Reads one value record, all of `reader`: kinds 1 and 3 give a number
// value, kinds 2 and 4 a text value, an empty record and any other kind the
// empty value. False when the number or the text breaks off.
bool ReadValueRecord(CRecordReader& reader, CAttrValue& value) {
    std::uint8_t kind = 0;
    if (!reader.Byte(kind)) {
        value = CAttrValue();
        return true;
    }
    if (HasNumber(kind)) {
        std::int32_t number = 0;
        if (!reader.Long(number)) {
            return false;
        }
        value = CAttrValue(number);
    } else if (HasText(kind)) {
        CDynString text;
        if (!reader.ZeroText(text)) {
            return false;
        }
        value = CAttrValue(text);
    } else {
        value = CAttrValue();
    }
    return true;
}

// The 16-bit count that the image stores for a list of `count` entries.
std::uint32_t StoredCount(std::uint32_t count) {
    return count == 0 ? 0 : count - 1;
}

// The bytes a list takes in the image: its count and its records, each with
// its length; 0 when a record or the count does not fit in 16 bits.
template <typename T, typename Length>
std::uint32_t ListImageLength(const CDynArray<T>& entries, Length record_length) {
    if (StoredCount(entries.GetCount()) > kMaxField) {
        return 0;
    }
    std::uint32_t length = 2;
    for (std::uint32_t i = 1; i < entries.GetCount(); ++i) {
        const std::uint32_t record = record_length(entries.GetAt(i));
        if (record > kMaxField) {
            return 0;
        }
        length += 2 + record;
        if (length > kMaxField) {
            return 0;
        }
    }
    return length;
}

template <typename T, typename Length, typename Write>
void WriteList(CRecordWriter& writer, const CDynArray<T>& entries, Length record_length,
               Write write) {
    writer.Word(static_cast<std::uint16_t>(StoredCount(entries.GetCount())));
    for (std::uint32_t i = 1; i < entries.GetCount(); ++i) {
        writer.Word(static_cast<std::uint16_t>(record_length(entries.GetAt(i))));
        write(writer, entries.GetAt(i));
    }
}

// Reads a list's count and records into `entries` (emptied first), through
// `read` (reader bounded to one record, entry). False when the image is
// malformed or memory ran out.
template <typename T, typename Read>
bool ReadList(CRecordReader& reader, CDynArray<T>& entries, Read read) {
    entries.RemoveAll();
    std::uint16_t stored = 0;
    if (!reader.Word(stored)) {
        return false;
    }
    // Every record takes at least its length word, so a count the image
    // cannot hold is refused before room is made for it; the room for the
    // whole list is then made at once.
    if (stored > reader.Remaining() / 2) {
        return false;
    }
    if (stored != 0 && (!entries.Grow(stored) || !entries.Add(T()))) {
        return false;
    }
    for (std::uint32_t i = 0; i < stored; ++i) {
        std::uint16_t length = 0;
        const unsigned char* bytes = nullptr;
        if (!reader.Word(length) || !reader.Bytes(length, bytes)) {
            return false;
        }
        CRecordReader record(bytes, length);
        T entry;
        if (!read(record, entry) || !entries.Add(entry)) {
            return false;
        }
    }
    return true;
}

} // namespace

CBlockDyn CRuleConstTable::Save() const {
    if (error_ != 0) {
        return CBlockDyn();
    }
    const std::uint32_t paths_length = ListImageLength(paths_, PathRecordLength);
    const std::uint32_t values_length = ListImageLength(values_, ValueRecordLength);
    if (paths_length == 0 || values_length == 0 || paths_length + values_length > kMaxField) {
        return CBlockDyn();
    }
    CBlockDyn image;
    CRecordWriter writer(image.GetBuffer(paths_length + values_length));
    WriteList(writer, paths_, PathRecordLength, WritePathRecord);
    WriteList(writer, values_, ValueRecordLength, WriteValueRecord);
    return image;
}

bool CRuleConstTable::Load(const unsigned char* bytes, std::uint32_t length) {
    if (error_ != 0) {
        return false;
    }
    paths_.RemoveAll();
    values_.RemoveAll();
    if (length == 0) {
        return true;
    }
    CRecordReader reader(bytes, length);
    bool path_malformed = false;
    const bool sound = ReadList(reader, paths_,
                                [&path_malformed](CRecordReader& record, CAccessPath& path) {
                                    path_malformed = !ReadPathRecord(record, path);
                                    return !path_malformed;
                                }) &&
                       ReadList(reader, values_, ReadValueRecord);
    if (path_malformed) {
        error_ = kErrorMalformedPath;
    }
    return sound;
}
