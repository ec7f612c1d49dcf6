/*
 * Turns node trees and the values they carry into a flat byte stream and back, with matching Read
 * and Write overloads that handle the fields in the same order. The bytes pass through ReadBytes
 * and WriteBytes, which do nothing once the archive has failed; long chains of calls can therefore
 * run on and be checked once at the end. A node is stored in full the first time it is met and by
 * its number afterwards, with objects_ linking numbers and nodes, so shared nodes and cycles come
 * back as they were. Stored counts are held against the bytes left before memory is taken, and
 * Nesting limits the recursion.
 */
#include "model/bin_archive.h"

#include <algorithm>
#include <array>
#include <memory>
#include <new>

#include "core/heap_seam.h"
#include "model/attr_value_map.h"
#include "model/compound_trans.h"
#include "model/empty_node.h"
#include "model/group_refs.h"
#include "model/node_ref_array.h"
#include "model/parse_node.h"
#include "model/root_globals.h"
#include "model/trans_choice.h"
#include "model/trans_choice_array.h"
#include "model/trans_choice_ref.h"
#include "model/trans_entry.h"
#include "model/trans_entry_ref.h"
#include "model/trans_pair.h"
#include "model/trans_proxy.h"
#include "model/trans_proxy_array.h"

namespace {

// The least bytes an element takes in the stream, by encoding.
constexpr std::uint32_t kAttrValueBytes = 13;
// The name's length, then the count and the status of the values: 4 + 4 + 4 with everything empty.
constexpr std::uint32_t kAttrSpecBytes = 12;
// The handle's status and the node's number, 4 bytes each; a known or empty node takes no more.
constexpr std::uint32_t kObjectBytes = 8;
// The body flag and the status, 1 + 4, which is all a choice without a body takes.
constexpr std::uint32_t kChoiceBytes = 5;
// The kind byte, which stands alone for an empty candidate.
constexpr std::uint32_t kCandidateBytes = 1;

// The arrays and lists name emptying and sizing differently.
template <typename Array> void EmptyArray(Array& array) {
    // Decided at compile time by the members the array type has, so a new type needs only one of
    // the two names.
    if constexpr (requires { array.RemoveAll(); }) {
        array.RemoveAll();
    } else {
        array.Clear();
    }
}

// Exactly n elements; true when the status is 0.
template <typename Array> bool SizeArray(Array& array, std::uint32_t n) {
    // The first name the type offers wins, in the order SetSize, Allocate, Reserve; its answer
    // must convert to bool.
    if constexpr (requires { array.SetSize(n); }) {
        return array.SetSize(n);
    } else if constexpr (requires { array.Allocate(n); }) {
        return array.Allocate(n);
    } else {
        return array.Reserve(n);
    }
}

} // namespace

CBinArchive::Nesting::Nesting(CBinArchive& archive) : archive_(archive) {
    // A depth equal to kMaxNesting still passes and one more fails. The constructor can only
    // record the failure, so whoever creates a Nesting must ask Allowed() and turn back.
    if (++archive_.depth_ > kMaxNesting) {
        archive_.Fail(kArchiveTooDeep);
    }
}

void CBinArchive::Fail(std::int32_t status) {
    // The first failure stays, since later ones are mostly its consequences and would hide the
    // cause.
    if (status_ == kArchiveOk) {
        status_ = status;
    }
}

// Answers false both for a handle without a body and for a failed read, with the status set to 0
// in the second case. Callers can thus store the status and return without telling the two apart.
// Any flag byte other than 0 counts as a body.
bool CBinArchive::ReadHandleHead(std::int32_t& status) {
    std::uint8_t hasBody = 0;
    status = 0;
    ReadByte(hasBody).ReadInt32(status);
    if (Failed()) {
        status = 0;
        return false;
    }
    return hasBody != 0;
}

CBinArchive& CBinArchive::WriteHandleHead(bool hasBody, std::int32_t status) {
    return WriteByte(hasBody ? 1 : 0).WriteInt32(status);
}

void CBinArchive::ReadBytes(void* buffer, std::uint32_t count) {
    // After a failure the buffer keeps what the caller put there, which is why the readers below
    // start from preset locals.
    if (Failed() || count == 0) {
        return;
    }
    // A read that brings fewer bytes than asked for is a failure as a whole; there is no partial
    // result to go on with.
    if (stream_.Read(buffer, count) != count) {
        Fail(kArchiveShortRead);
        return;
    }
    CountOff(count);
}

void CBinArchive::WriteBytes(const void* buffer, std::uint32_t count) {
    if (Failed() || count == 0) {
        return;
    }
    if (stream_.Write(buffer, count) != count) {
        Fail(kArchiveShortWrite);
        return;
    }
    CountOff(count);
}

// The stream is asked once; from then on the count goes down with every
// byte read or written, which keeps it right since the archive never seeks
// and writing beyond the end moves the end along.
std::uint32_t CBinArchive::BytesLeft() {
    if (!bytes_left_known_) {
        const std::uint32_t length = stream_.GetLength();
        const std::uint32_t position = stream_.Tell();
        // A position beyond the end counts as nothing left. Length 10 and position 12 would
        // otherwise wrap round to 4294967294 bytes.
        bytes_left_ = position < length ? length - position : 0;
        bytes_left_known_ = true;
    }
    return bytes_left_;
}

void CBinArchive::CountOff(std::uint32_t count) {
    // Stops at 0 when writing goes past the old end. Before BytesLeft has asked the stream the
    // result does not matter, because that call replaces it.
    bytes_left_ -= std::min(count, bytes_left_);
}

// Accepts a stored count only if that many elements of the least size could still follow, which
// keeps a damaged count from asking for a huge block. With 100 bytes left and 13 bytes per
// element, 7 passes (91) and 8 fails (104). The product is taken in 64 bits: 0x40000000 elements
// of 4 bytes would come to 0 in 32 bits and pass. The count is 0 whenever the answer is false.
bool CBinArchive::ReadCount(std::uint32_t& count, std::uint32_t leastBytes) {
    count = 0;
    std::uint32_t stored = 0;
    ReadUInt32(stored);
    if (Failed()) {
        return false;
    }
    // Most counts are 0 and need no look at the bytes left.
    if (stored != 0 && std::uint64_t{stored} * leastBytes > BytesLeft()) {
        Fail(kArchiveCountTooLarge);
        return false;
    }
    count = stored;
    return true;
}

// Reads what WriteArray writes: the count, the status, then the elements through `readAt`, which
// must store element i itself. The array is sized once before the elements come, and `leastBytes`
// must not exceed what the smallest element takes, or good archives would be refused.
template <typename Array, typename ReadAt>
CBinArchive& CBinArchive::ReadArray(Array& array, std::uint32_t leastBytes, ReadAt readAt) {
    EmptyArray(array);
    std::uint32_t count = 0;
    if (!ReadCount(count, leastBytes)) {
        return *this;
    }
    if (count > 0 && !SizeArray(array, count)) {
        Fail(kStatusOutOfMemory);
        return *this;
    }
    std::int32_t status = 0;
    ReadInt32(status);
    // The array's own status tells whether sizing worked, so the stored one may replace it only
    // afterwards.
    array.SetStatus(status);
    for (std::uint32_t i = 0; i < count && !Failed(); ++i) {
        readAt(i);
    }
    // A partly filled array is emptied, so callers never meet elements that were not read.
    if (Failed()) {
        EmptyArray(array);
    }
    return *this;
}

// The count goes out before the status, in the order ReadArray expects; the loop ends early once a
// write has failed.
template <typename Array, typename WriteAt>
CBinArchive& CBinArchive::WriteArray(const Array& array, WriteAt writeAt) {
    WriteUInt32(array.GetCount()).WriteInt32(array.GetStatus());
    for (std::uint32_t i = 0; i < array.GetCount() && !Failed(); ++i) {
        writeAt(i);
    }
    return *this;
}

CBinArchive& CBinArchive::ReadByte(std::uint8_t& value) {
    std::uint8_t byte = 0;
    ReadBytes(&byte, 1);
    // The caller's variable changes only when the byte has come, so a default set before the call
    // survives a failure.
    if (!Failed()) {
        value = byte;
    }
    return *this;
}

CBinArchive& CBinArchive::WriteByte(std::uint8_t value) {
    WriteBytes(&value, 1);
    return *this;
}

CBinArchive& CBinArchive::ReadUInt32(std::uint32_t& value) {
    std::array<std::uint8_t, 4> bytes{};
    ReadBytes(bytes.data(), 4);
    if (!Failed()) {
        // The lowest byte comes first, whatever the machine's own order: 90 01 00 00 gives 0x190,
        // or 400. Each byte is widened before its shift so that the top one cannot run into the
        // sign bit of an int.
        value = std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 |
                std::uint32_t{bytes[2]} << 16 | std::uint32_t{bytes[3]} << 24;
    }
    return *this;
}

CBinArchive& CBinArchive::WriteUInt32(std::uint32_t value) {
    const std::array<std::uint8_t, 4> bytes{
        static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
        static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
    WriteBytes(bytes.data(), 4);
    return *this;
}

CBinArchive& CBinArchive::ReadInt32(std::int32_t& value) {
    std::uint32_t bits = 0;
    ReadUInt32(bits);
    if (!Failed()) {
        // The bits are taken over unchanged, so FF FF FF FF reads as -1.
        value = static_cast<std::int32_t>(bits);
    }
    return *this;
}

CBinArchive& CBinArchive::WriteInt32(std::int32_t value) {
    return WriteUInt32(static_cast<std::uint32_t>(value));
}

CBinArchive& CBinArchive::ReadString(CDynString& text) {
    text.Empty();
    std::uint32_t length = 0;
    // A character takes one byte, so the length itself is checked against the bytes left before
    // the buffer is requested.
    if (!ReadCount(length, 1) || length == 0) {
        return *this;
    }
    char* characters = text.GetBuffer(length);
    ReadBytes(characters, length);
    // The characters went straight into the text's buffer, so a failed read has to empty it again;
    // the length is set only when all have come.
    if (Failed()) {
        text.Empty();
        return *this;
    }
    text.SetLength(length);
    return *this;
}

CBinArchive& CBinArchive::WriteString(const CDynString& text) {
    const std::uint32_t length = text.GetLength();
    WriteUInt32(length);
    WriteBytes(text.GetStr(), length);
    return *this;
}

CBinArchive& CBinArchive::ReadWideString(CWideString& text) {
    text.Release();
    std::int32_t stored = 0;
    ReadInt32(stored);
    // The length is read as a signed number, and a negative one gives the empty text like 0,
    // without failing the archive.
    if (Failed() || stored <= 0) {
        return *this;
    }
    const auto length = static_cast<std::uint32_t>(stored);
    // The length counts 16-bit units, so twice as many bytes must be left; 64 bits keep the
    // doubling from overflowing.
    if (std::uint64_t{length} * 2 > BytesLeft()) {
        Fail(kArchiveCountTooLarge);
        return *this;
    }
    std::u16string characters(length, u'\0');
    for (char16_t& character : characters) {
        std::uint8_t bytes[2] = {};
        ReadBytes(bytes, 2);
        // Low byte first, as in WriteWideString: 41 04 gives 0x0441.
        character = static_cast<char16_t>(bytes[0] | (bytes[1] << 8));
    }
    if (!Failed()) {
        text = CWideString(characters.c_str());
    }
    return *this;
}

CBinArchive& CBinArchive::WriteWideString(const CWideString& text) {
    const auto length = static_cast<std::uint32_t>(text.GetLength());
    WriteUInt32(length);
    for (std::uint32_t i = 0; i < length && !Failed(); ++i) {
        const char16_t character = text.GetData()[i];
        const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(character & 0xFF),
                                       static_cast<std::uint8_t>(character >> 8)};
        WriteBytes(bytes, 2);
    }
    return *this;
}

// Reads a handle: its status, then the node's number. Number 0 is an empty handle, a number in the
// table is a link to that node, and a new number is followed by the node itself, which ReadNewNode
// loads. Loading comes back here for the handles inside the node.
CBinArchive& CBinArchive::ReadObject(CNodeRef& node) {
    const bool topLevel = depth_ == 0;
    if (topLevel) {
        // Marks where this outermost read begins in the table: entries from here on are its own,
        // earlier ones belong to trees read before.
        read_start_ = objects_.GetCount();
    }
    node.Release();
    node.status_ = 0;
    std::int32_t status = 0;
    std::uint32_t id = 0;
    ReadInt32(status).ReadUInt32(id);
    if (!Failed()) {
        node.status_ = status;
        if (id != 0) {
            CNodeRef known = objects_.FindNode(id);
            // The table is asked first, so two handles stored under one number end up sharing one
            // node.
            node.SetNode(known.IsEmpty() ? ReadNewNode(id).GetNode() : known.GetNode());
        }
    }
    // Waits for the outermost call, because until then a node may be linked to others that are
    // still loading.
    if (topLevel && !Failed()) {
        CheckNodes();
    }
    // The links go first: releasing the handle before would take apart a
    // node whose links still name nodes of trees read before.
    if (Failed()) {
        BreakNodes();
        node.Release();
        node.status_ = 0;
    }
    return *this;
}

CNodeRef CBinArchive::ReadNewNode(std::uint32_t id) {
    const Nesting level(*this);
    std::uint8_t kind = 0;
    ReadByte(kind);
    if (!level.Allowed()) {
        return CNodeRef();
    }
    // Held here while it loads, so that it lives whatever the table does.
    CNodeRef fresh = MakeEmptyNode(kind);
    if (fresh.IsEmpty()) {
        // An empty handle has two causes, told apart by the kind: one within the known range means
        // the heap refused, a higher one that the stream names no node type.
        Fail(kind <= kLastArchiveKind ? kStatusOutOfMemory : kArchiveUnknownKind);
        return CNodeRef();
    }
    // Entered before Load, since a node's fields may lead back to it, as a child's link to its
    // parent does. Unentered, such a link would look like a new node, and the bytes after it would
    // be taken for its body.
    if (!objects_.Add(id, fresh)) {
        Fail(kStatusOutOfMemory);
        return CNodeRef();
    }
    fresh->Load(*this);
    return Failed() ? CNodeRef() : fresh;
}

CBinArchive& CBinArchive::WriteObject(const CNodeRef& node) {
    const CParseNode* written = node.GetNode();
    const std::uint32_t known = objects_.FindId(written);
    // The status belongs to the handle and not to the node, so it is written for known and empty
    // nodes too.
    WriteInt32(node.GetStatus());
    // With next_id_ at 7, a new node is written as 7 with its body after it, and a later handle on
    // the same node as 7 alone.
    WriteUInt32(written == nullptr ? 0 : known != 0 ? known : next_id_);
    if (written == nullptr || known != 0 || Failed()) {
        return *this;
    }
    const Nesting level(*this);
    if (!level.Allowed()) {
        return *this;
    }
    WriteByte(node->GetArchiveKind());
    if (!objects_.Add(next_id_, node)) {
        Fail(kStatusOutOfMemory);
        return *this;
    }
    // Raised before Save, because new nodes written inside this one take the following numbers:
    // with this node at 7, the first of them gets 8.
    ++next_id_;
    node->Save(*this);
    return *this;
}

CBinArchive& CBinArchive::Read(CBitSet& set) {
    set.Clear();
    std::int32_t status = 0;
    std::uint32_t bitCount = 0;
    std::uint8_t hasBuffer = 0;
    ReadInt32(status).ReadUInt32(bitCount).ReadByte(hasBuffer);
    // The set's size is fixed by its owner, so the stream can only confirm it, not change it.
    if (!Failed() && bitCount != set.GetBitCount()) {
        Fail(kArchiveBadBitSet);
    }
    if (Failed()) {
        return *this;
    }
    set.SetStatus(status);
    // Without a buffer nothing follows, and the set stays cleared with just its status.
    if (hasBuffer == 0) {
        return *this;
    }
    std::uint32_t byteCount = 0;
    std::uint32_t bufferBits = 0;
    ReadUInt32(byteCount).ReadUInt32(bufferBits);
    // The sizes are stored again with the buffer. Both must agree with the bit count already
    // accepted, so the byte count used below is the one this set needs.
    if (!Failed() && (bufferBits != bitCount || byteCount != CBitSet::ByteCountOf(bitCount))) {
        Fail(kArchiveBadBitSet);
    }
    if (!Failed() && byteCount > BytesLeft()) {
        Fail(kArchiveCountTooLarge);
    }
    if (Failed()) {
        return *this;
    }
    const std::unique_ptr<std::uint8_t[]> bytes(new (std::nothrow) std::uint8_t[byteCount]);
    if (bytes == nullptr) {
        Fail(kStatusOutOfMemory);
        return *this;
    }
    ReadBytes(bytes.get(), byteCount);
    if (Failed()) {
        return *this;
    }
    set.SetBytes(bytes.get(), byteCount);
    // A set still without a buffer after SetBytes could not get its memory.
    if (set.IsNull()) {
        Fail(kStatusOutOfMemory);
    }
    return *this;
}

CBinArchive& CBinArchive::Write(const CBitSet& set) {
    const std::uint32_t bitCount = set.GetBitCount();
    WriteInt32(set.GetStatus()).WriteUInt32(bitCount).WriteByte(set.IsNull() ? 0 : 1);
    if (set.IsNull()) {
        return *this;
    }
    const std::uint32_t byteCount = CBitSet::ByteCountOf(bitCount);
    const std::unique_ptr<std::uint8_t[]> bytes(new (std::nothrow) std::uint8_t[byteCount]);
    if (bytes == nullptr) {
        Fail(kStatusOutOfMemory);
        return *this;
    }
    set.GetBytes(bytes.get(), byteCount);
    // The bit count goes out a second time here, for the reader to compare.
    WriteUInt32(byteCount).WriteUInt32(bitCount);
    WriteBytes(bytes.get(), byteCount);
    return *this;
}

CBinArchive& CBinArchive::Read(CAttrValue& value) {
    value = CAttrValue();
    std::uint8_t kind = 0;
    std::uint32_t owner = 0;
    CDynString text;
    std::int32_t number = 0;
    ReadByte(kind).ReadUInt32(owner).ReadString(text).ReadInt32(number);
    // The value is put together only when all four fields have come; otherwise it stays the empty
    // value.
    if (!Failed()) {
        value = CAttrValue::FromFields(kind, number, text, owner);
    }
    return *this;
}

CBinArchive& CBinArchive::Write(const CAttrValue& value) {
    // Kinds are stored in one byte; the kinds in use all fit.
    return WriteByte(static_cast<std::uint8_t>(value.GetKind()))
        .WriteUInt32(value.GetOwnerWord())
        .WriteString(value.GetTextField())
        .WriteInt32(value.GetNumberField());
}

CBinArchive& CBinArchive::Read(CDynIntArray& array) {
    return ReadArray(array, 4, [&](std::uint32_t i) {
        std::int32_t number = 0;
        ReadInt32(number);
        array.SetAtGrow(i, number);
    });
}

CBinArchive& CBinArchive::Write(const CDynIntArray& array) {
    return WriteArray(array, [&](std::uint32_t i) { WriteInt32(array.ElementAt(i)); });
}

CBinArchive& CBinArchive::Read(CByteArray& array) {
    return ReadArray(array, 1, [&](std::uint32_t i) {
        std::uint8_t byte = 0;
        ReadByte(byte);
        array.SetAtGrow(i, byte);
    });
}

CBinArchive& CBinArchive::Write(const CByteArray& array) {
    return WriteArray(array, [&](std::uint32_t i) { WriteByte(array.ElementAt(i)); });
}

// This array is stored without a status, so it cannot go through ReadArray. The least size of 4 is
// the length field of an empty text.
CBinArchive& CBinArchive::Read(CDynStringArray& texts) {
    texts.RemoveAll();
    std::uint32_t count = 0;
    if (!ReadCount(count, 4)) {
        return *this;
    }
    for (std::uint32_t i = 0; i < count && !Failed(); ++i) {
        CDynString text;
        ReadString(text);
        if (!Failed() && !texts.Add(text)) {
            Fail(kStatusOutOfMemory);
        }
    }
    if (Failed()) {
        texts.RemoveAll();
    }
    return *this;
}

CBinArchive& CBinArchive::Write(const CDynStringArray& texts) {
    WriteUInt32(texts.GetCount());
    for (std::uint32_t i = 0; i < texts.GetCount() && !Failed(); ++i) {
        WriteString(texts.ElementAt(i));
    }
    return *this;
}

CBinArchive& CBinArchive::Read(CDynPairArray& selection) {
    selection.RemoveAll();
    std::uint32_t count = 0;
    // A pair takes 5 bytes, 4 for the number and 1 for the flag.
    if (!ReadCount(count, 5)) {
        return *this;
    }
    std::int32_t status = 0;
    ReadInt32(status);
    selection.SetStatus(status);
    for (std::uint32_t i = 0; i < count && !Failed(); ++i) {
        std::int32_t number = 0;
        std::uint8_t flag = 0;
        ReadInt32(number).ReadByte(flag);
        // Pairs are appended one at a time, so memory can run out in the middle; the whole
        // selection is then emptied below.
        if (!Failed() && !selection.Add(number, flag)) {
            Fail(kStatusOutOfMemory);
        }
    }
    if (Failed()) {
        selection.RemoveAll();
    }
    return *this;
}

CBinArchive& CBinArchive::Write(const CDynPairArray& selection) {
    return WriteArray(selection, [&](std::uint32_t i) {
        const CIntPair& pair = selection.ElementAt(i);
        WriteInt32(pair.first).WriteByte(static_cast<std::uint8_t>(pair.second));
    });
}

CBinArchive& CBinArchive::Read(CAttrValueList& list) {
    return ReadArray(list, kAttrValueBytes, [&](std::uint32_t i) {
        CAttrValue value;
        Read(value);
        list.SetAt(i, value);
    });
}

CBinArchive& CBinArchive::Write(const CAttrValueList& list) {
    return WriteArray(list, [&](std::uint32_t i) { Write(list.GetAt(i)); });
}

CBinArchive& CBinArchive::Read(CAttrSpec& spec) {
    CDynString name;
    CAttrValueList values;
    ReadString(name).Read(values);
    // A failure gives a blank specification, not a name with only part of its values.
    spec = Failed() ? CAttrSpec() : CAttrSpec(name, values);
    return *this;
}

CBinArchive& CBinArchive::Write(const CAttrSpec& spec) {
    return WriteString(spec.GetName()).Write(spec.GetValues());
}

CBinArchive& CBinArchive::Read(CAttrSpecList& list) {
    return ReadArray(list, kAttrSpecBytes, [&](std::uint32_t i) {
        CAttrSpec spec;
        Read(spec);
        list.SetAt(i, spec);
    });
}

CBinArchive& CBinArchive::Write(const CAttrSpecList& list) {
    return WriteArray(list, [&](std::uint32_t i) { Write(list.GetAt(i)); });
}

CBinArchive& CBinArchive::Read(CNodeRefArray& array) {
    // Only status and number are certain for an element. A node met for the first time brings its
    // whole body along, so one element can hold a large part of a tree.
    return ReadArray(array, kObjectBytes, [&](std::uint32_t i) {
        CNodeRef node;
        ReadObject(node);
        array.SetAt(i, node);
    });
}

CBinArchive& CBinArchive::Write(const CNodeRefArray& array) {
    return WriteArray(array, [&](std::uint32_t i) { WriteObject(array.GetAt(i)); });
}

CBinArchive& CBinArchive::Read(CTransChoiceArray& words) {
    return ReadArray(words, kChoiceBytes, [&](std::uint32_t i) {
        CTransChoiceRef word;
        Read(word);
        words.SetAtGrow(i, word);
    });
}

CBinArchive& CBinArchive::Write(const CTransChoiceArray& words) {
    return WriteArray(words, [&](std::uint32_t i) { Write(words.ElementAt(i)); });
}

CBinArchive& CBinArchive::Read(CTransProxyArray& candidates) {
    return ReadArray(candidates, kCandidateBytes, [&](std::uint32_t i) {
        CTransProxy candidate;
        Read(candidate);
        candidates.SetAtGrow(i, candidate);
    });
}

CBinArchive& CBinArchive::Write(const CTransProxyArray& candidates) {
    return WriteArray(candidates, [&](std::uint32_t i) { Write(candidates.ElementAt(i)); });
}

CBinArchive& CBinArchive::Read(CAttrValueMap& map) {
    map.Release();
    std::int32_t status = 0;
    const bool hasBody = ReadHandleHead(status);
    map.status_ = status;
    if (!hasBody) {
        return *this;
    }
    std::uint32_t word = 0;
    ReadUInt32(word);
    if (Failed()) {
        return *this;
    }
    // The handle was released above, so this makes a fresh table and leaves maps that shared the
    // old one alone.
    if (!map.MakeUnique()) {
        Fail(kStatusOutOfMemory);
        return *this;
    }
    map.status_ = status;
    map.SetLeadingWord(word);
    // All 67 attributes are in the stream, blank ones too, at 13 bytes or more each (at least
    // 871). Set makes no cell for a blank value, so the table grows only with the attributes in
    // use.
    for (std::int32_t attribute = 0; attribute < CAttrValueMap::kAttrCount; ++attribute) {
        CAttrValue value;
        Read(value);
        map.Set(attribute, value);
    }
    if (Failed()) {
        map.Release();
    }
    return *this;
}

CBinArchive& CBinArchive::Write(const CAttrValueMap& map) {
    WriteHandleHead(!map.IsNull(), map.GetStatus());
    if (map.IsNull()) {
        return *this;
    }
    WriteUInt32(map.GetLeadingWord());
    for (std::int32_t attribute = 0; attribute < CAttrValueMap::kAttrCount; ++attribute) {
        // An attribute without a cell answers with the empty value, which keeps the layout the
        // same for every map that has a table.
        Write(map.Get(attribute));
    }
    return *this;
}

CBinArchive& CBinArchive::Read(CRootGlobals& globals) {
    std::int32_t word = 0;
    ReadInt32(word);
    globals.SetLeadingWord(word);
    // The number of cells is fixed and not stored, so changing kCellCount changes the format.
    // After a failure the remaining cells are set to the empty value.
    for (std::uint32_t i = 0; i < CRootGlobals::kCellCount; ++i) {
        CAttrValue value;
        Read(value);
        globals.SetAt(i, value);
    }
    return *this;
}

CBinArchive& CBinArchive::Write(const CRootGlobals& globals) {
    WriteInt32(globals.GetLeadingWord());
    for (std::uint32_t i = 0; i < CRootGlobals::kCellCount; ++i) {
        Write(globals.GetAt(i));
    }
    return *this;
}

CBinArchive& CBinArchive::Read(CGroupRefs& refs) {
    std::int32_t word = 0;
    std::uint32_t count = 0;
    ReadInt32(word).ReadUInt32(count);
    // Checked before the slots are touched, because the count is used directly as the bound for
    // referents_.
    if (!Failed() && count > CGroupRefs::kMaxReferents) {
        Fail(kArchiveTooManyReferents);
    }
    if (Failed()) {
        return *this;
    }
    refs.reserved_word_ = word;
    refs.SetCount(count);
    for (std::uint32_t slot = 0; slot < count; ++slot) {
        // Once the archive has failed, ReadObject leaves an empty handle, so the loop can run to
        // its end without a test.
        ReadObject(refs.referents_[slot]);
    }
    return Read(refs.source_).Read(refs.source_marks_).Read(refs.target_).Read(refs.target_marks_);
}

CBinArchive& CBinArchive::Write(const CGroupRefs& refs) {
    WriteInt32(refs.reserved_word_).WriteUInt32(refs.count_);
    for (std::uint32_t slot = 0; slot < refs.count_; ++slot) {
        WriteObject(refs.referents_[slot]);
    }
    return Write(refs.source_)
        .Write(refs.source_marks_)
        .Write(refs.target_)
        .Write(refs.target_marks_);
}

CBinArchive& CBinArchive::Read(CTransEntryRef& entry) {
    entry.Release();
    std::int32_t status = 0;
    const bool hasBody = ReadHandleHead(status);
    entry.status_ = status;
    if (!hasBody) {
        return *this;
    }
    entry.CreateBody();
    auto* body = dynamic_cast<CTransEntry*>(entry.body_);
    // A null pointer passes through dynamic_cast as null, so this one test covers a body that
    // could not be made and one of another type.
    if (body == nullptr) {
        entry.Release();
        Fail(kStatusOutOfMemory);
        return *this;
    }
    std::uint8_t partOfSpeech = 0;
    std::uint8_t tag = 0;
    std::int32_t memberIndex = -1;
    // The fields must stay in the order of the Write below. No test is needed between them, as a
    // failure turns the remaining reads into no-ops and the body is released as a whole at the
    // end.
    ReadInt32(body->status_)
        .ReadString(body->surface_)
        .ReadString(body->root_)
        .ReadByte(partOfSpeech)
        .ReadByte(tag)
        .Read(body->features_)
        .Read(body->attr_specs_)
        .Read(body->attributes_)
        .ReadString(body->form_text_)
        .ReadInt32(memberIndex)
        .ReadInt32(body->language_)
        .Read(body->attr_value_map_)
        .Read(body->attr_values_a_)
        .Read(body->attr_values_b_);
    body->part_of_speech_ = partOfSpeech;
    body->tag_ = tag;
    body->SetMemberIndex(memberIndex);
    if (Failed()) {
        entry.Release();
    }
    return *this;
}

CBinArchive& CBinArchive::Write(const CTransEntryRef& entry) {
    const CLexEntryBase* body = entry.GetBody();
    WriteHandleHead(body != nullptr, entry.GetStatus());
    if (body == nullptr) {
        return *this;
    }
    // Every field of a body that is not a translation-side entry is
    // written as such an entry without it holds it.
    static const CTransEntry empty;
    const auto* lexBody = dynamic_cast<const CLexEntry*>(body);
    // The two casts are separate so that a body that is a CLexEntry but not a CTransEntry still
    // writes its own texts, features and attributes, and only the translation-side fields come
    // from the empty entry. Reading gives a CTransEntry in either case.
    const CLexEntry& lex = lexBody != nullptr ? *lexBody : empty;
    const auto* transBody = dynamic_cast<const CTransEntry*>(body);
    const CTransEntry& trans = transBody != nullptr ? *transBody : empty;
    // Status, member index and language are asked of the body itself, so they are its own whatever
    // its type.
    return WriteInt32(body->GetStatus())
        .WriteString(lex.surface_)
        .WriteString(lex.root_)
        .WriteByte(lex.part_of_speech_)
        .WriteByte(lex.tag_)
        .Write(lex.features_)
        .Write(lex.attr_specs_)
        .Write(lex.attributes_)
        .WriteString(lex.form_text_)
        .WriteInt32(body->GetMemberIndex())
        .WriteInt32(body->GetLanguage())
        .Write(trans.attr_value_map_)
        .Write(trans.attr_values_a_)
        .Write(trans.attr_values_b_);
}

CBinArchive& CBinArchive::Read(CTransChoiceRef& choice) {
    choice.Release();
    std::int32_t status = 0;
    const bool hasBody = ReadHandleHead(status);
    choice.status_ = status;
    if (!hasBody) {
        return *this;
    }
    // Counted as a level because the candidates inside load their items through this archive
    // again. A choice without a body has returned before this point and adds no depth.
    const Nesting level(*this);
    if (!level.Allowed()) {
        return *this;
    }
    choice.body_ = new (std::nothrow) CTransChoice();
    CTransChoice* body = choice.body_;
    if (body == nullptr) {
        Fail(kStatusOutOfMemory);
        return *this;
    }
    ReadInt32(body->status_)
        .Read(body->candidates_)
        .Read(body->excluded_)
        .Read(body->scores_)
        .ReadUInt32(body->chosen_)
        .ReadUInt32(body->disambiguated_);
    const std::uint32_t count = body->candidates_.GetCount();
    // The three arrays run in parallel, one exclusion and one score per candidate, but each has
    // its own count in the stream. Three candidates with two scores would make an index valid in
    // one array and out of range in another, so such a choice is refused.
    if (!Failed() && (body->excluded_.GetCount() != count || body->scores_.GetCount() != count)) {
        Fail(kArchiveBadStructure);
    }
    if (Failed()) {
        choice.Release();
    }
    return *this;
}

CBinArchive& CBinArchive::Write(const CTransChoiceRef& choice) {
    const CTransChoice* body = choice.GetBody();
    WriteHandleHead(body != nullptr, choice.GetStatus());
    if (body == nullptr) {
        return *this;
    }
    // Writing counts a level for nodes, choices and candidates just as reading does, so nesting
    // that these overloads could not read back already fails here.
    const Nesting level(*this);
    if (!level.Allowed()) {
        return *this;
    }
    return WriteInt32(body->status_)
        .Write(body->candidates_)
        .Write(body->excluded_)
        .Write(body->scores_)
        .WriteUInt32(body->chosen_)
        .WriteUInt32(body->disambiguated_);
}

// Kind 0 is an empty candidate and ends after its byte; 1 is followed by the fields of a
// CTransPair, 2 by those of a CCompoundTrans. The object must exist before its fields are read,
// since Load is called on the item itself.
CBinArchive& CBinArchive::Read(CTransProxy& candidate) {
    candidate.Drop();
    std::uint8_t kind = 0;
    ReadByte(kind);
    if (Failed() || kind == 0) {
        return *this;
    }
    const Nesting level(*this);
    if (!level.Allowed()) {
        return *this;
    }
    if (kind == 1) {
        candidate.item_ = new (std::nothrow) CTransPair();
    } else if (kind == 2) {
        candidate.item_ = new (std::nothrow) CCompoundTrans();
    } else {
        Fail(kArchiveUnknownKind);
        return *this;
    }
    if (candidate.item_ == nullptr) {
        Fail(kStatusOutOfMemory);
        return *this;
    }
    candidate.item_->Load(*this);
    // A failure anywhere inside the item drops it whole, so the candidate is either complete or
    // empty.
    if (Failed()) {
        candidate.Drop();
    }
    return *this;
}

CBinArchive& CBinArchive::Write(const CTransProxy& candidate) {
    const CTransBase* item = candidate.GetItem();
    if (item == nullptr) {
        return WriteByte(0);
    }
    const std::int32_t kind = item->GetArchiveKind();
    // Tested before the kind byte goes out, so a refused item leaves nothing in the stream.
    if (kind != 1 && kind != 2) {
        // Reading could not take such a candidate back.
        Fail(kArchiveUnknownKind);
        return *this;
    }
    WriteByte(static_cast<std::uint8_t>(kind));
    const Nesting level(*this);
    if (level.Allowed()) {
        item->Save(*this);
    }
    return *this;
}
