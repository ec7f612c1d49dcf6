/*
 * Moves pair lists, sentence records, node paths and a few plain value records to and from the
 * archive stream, with a Read and a Write for each type that must agree on the order and width of
 * the fields. The three handle types begin with a head that carries the body flag and the status,
 * and end there when no body follows. Errors are not returned: Fail records them in the archive,
 * Failed lets later steps see them, and the archive itself comes back so that calls can be
 * chained. A Read that fails does not leave a half-read value behind: handles lose their body,
 * plain records go back to their default.
 */
#include "core/heap_seam.h"
#include "model/bin_archive.h"
#include "model/node_path_ref.h"
#include "model/sentence_record_ref.h"
#include "model/string_pair_list.h"

// The handles below follow the archive's convention for copy-on-write
// handles: a byte telling whether a body follows, the handle's status, then
// the body's fields.

namespace {

// The least bytes a pair of texts and a path step take in the stream.
constexpr std::uint32_t kPairBytes = 8;
// A step is a 32-bit op and two single bytes, 4 + 1 + 1 = 6.
constexpr std::uint32_t kStepBytes = 6;

} // namespace

CBinArchive& CBinArchive::Read(CStringPairList& sentence) {
    // The old body goes first, so none of the early returns below can leave it beside the new
    // status.
    sentence.body_.Release();
    std::int32_t status = 0;
    const bool hasBody = ReadHandleHead(status);
    // Stored before the body flag is looked at, since a handle without a body has a status too.
    sentence.status_ = status;
    if (!hasBody) {
        return *this;
    }
    std::uint32_t count = 0;
    if (!ReadCount(count, kPairBytes)) {
        return *this;
    }
    // Room for every pair at once: the list grows by a few pairs at a time.
    if (!sentence.body_.Create() || (count > 0 && !sentence.body_.Get()->pairs.Grow(count - 1))) {
        // Create may have worked and only Grow failed, so the body is dropped here. A count of 0
        // skips Grow, as count - 1 would wrap to 4294967295.
        sentence.body_.Release();
        Fail(kStatusOutOfMemory);
        return *this;
    }
    CStringPairList::Body& body = *sentence.body_.Get();
    std::int32_t pairsStatus = 0;
    // This is the status of the list inside the body, apart from the handle's own. It is held back
    // until everything else has been read.
    ReadInt32(pairsStatus);
    for (std::uint32_t i = 0; i < count && !Failed(); ++i) {
        CStringPair pair;
        ReadString(pair.first).ReadString(pair.second);
        // Failed is asked first, so a pair whose texts did not arrive whole is not added.
        if (!Failed() && !body.pairs.Add(pair)) {
            Fail(kStatusOutOfMemory);
        }
    }
    ReadString(body.label);
    // One check covers the list status, the pairs and the label.
    if (Failed()) {
        sentence.body_.Release();
        return *this;
    }
    body.pairs.SetStatus(pairsStatus);
    return *this;
}

CBinArchive& CBinArchive::Write(const CStringPairList& sentence) {
    const CStringPairList::Body* body = sentence.body_.Get();
    WriteHandleHead(body != nullptr, sentence.GetStatus());
    if (body == nullptr) {
        return *this;
    }
    // The list's count and status go ahead of the pairs because Read needs the count to make room
    // before it adds the first one.
    WriteUInt32(body->pairs.GetCount()).WriteInt32(body->pairs.GetStatus());
    for (std::uint32_t i = 0; i < body->pairs.GetCount() && !Failed(); ++i) {
        const CStringPair& pair = body->pairs.ElementAt(i);
        WriteString(pair.first).WriteString(pair.second);
    }
    return WriteString(body->label);
}

CBinArchive& CBinArchive::Read(CSentenceRecordRef& record) {
    // Replaces the earlier content at once, so a return before the new text is complete does not
    // keep the old record.
    record.FromText(CDynString());
    std::int32_t status = 0;
    const bool hasBody = ReadHandleHead(status);
    record.status_ = status;
    if (!hasBody) {
        return *this;
    }
    CDynString text;
    ReadString(text);
    if (Failed()) {
        return *this;
    }
    // A body always has a text form of at least its record count.
    if (text.GetLength() == 0) {
        Fail(kArchiveBadStructure);
        return *this;
    }
    record.FromText(text);
    // FromText gives no result here, so a record still empty after a non-empty text is taken as a
    // lack of memory.
    if (record.IsEmpty()) {
        Fail(kStatusOutOfMemory);
    }
    return *this;
}

CBinArchive& CBinArchive::Write(const CSentenceRecordRef& record) {
    WriteHandleHead(!record.IsEmpty(), record.GetStatus());
    if (record.IsEmpty()) {
        return *this;
    }
    // The text form is the whole body in the stream; Read rebuilds the record from it with
    // FromText.
    return WriteString(record.ToText());
}

CBinArchive& CBinArchive::Read(CNodePathRef& path) {
    path.Release();
    std::int32_t status = 0;
    const bool hasBody = ReadHandleHead(status);
    path.status_ = status;
    if (!hasBody) {
        return *this;
    }
    std::uint32_t count = 0;
    if (!ReadCount(count, kStepBytes)) {
        return *this;
    }
    // Checked before a body is made; a count equal to kMaxPathSteps is still accepted.
    if (count > CNodePathRef::kMaxPathSteps) {
        Fail(kArchiveBadStructure);
        return *this;
    }
    // Asked for even when the count is 0, since the head has said that a body exists.
    if (!path.MakeUnique()) {
        Fail(kStatusOutOfMemory);
        return *this;
    }
    for (std::uint32_t i = 0; i < count && !Failed(); ++i) {
        std::int32_t op = 0;
        std::uint8_t nodeType = 0;
        std::uint8_t childIndex = 0;
        ReadInt32(op).ReadByte(nodeType).ReadByte(childIndex);
        // A step whose read has just failed is added as well; the Release after the loop drops it
        // with the rest.
        path.AddStep(op, nodeType, childIndex);
    }
    if (Failed()) {
        path.Release();
    }
    return *this;
}

CBinArchive& CBinArchive::Write(const CNodePathRef& path) {
    WriteHandleHead(!path.IsNull(), path.GetStatus());
    if (path.IsNull()) {
        return *this;
    }
    const std::uint32_t count = path.GetStepCount();
    WriteUInt32(count);
    for (std::uint32_t i = 0; i < count && !Failed(); ++i) {
        WriteInt32(path.GetStepOp(i))
            .WriteByte(path.GetStepType(i))
            .WriteByte(path.GetStepIndex(i));
    }
    return *this;
}

CBinArchive& CBinArchive::Read(CStringPair& pair) {
    // Plain values have no head, so the stream holds neither a body flag nor a status for them.
    ReadString(pair.first).ReadString(pair.second);
    if (Failed()) {
        // The first text may have been read before the second failed, so both are cleared
        // together.
        pair = CStringPair();
    }
    return *this;
}

CBinArchive& CBinArchive::Write(const CStringPair& pair) {
    return WriteString(pair.first).WriteString(pair.second);
}

CBinArchive& CBinArchive::Read(CStringCodeFlag& item) {
    ReadString(item.text).ReadInt32(item.code).ReadByte(item.flag);
    if (Failed()) {
        item = CStringCodeFlag();
    }
    return *this;
}

CBinArchive& CBinArchive::Write(const CStringCodeFlag& item) {
    return WriteString(item.text).WriteInt32(item.code).WriteByte(item.flag);
}

CBinArchive& CBinArchive::Read(CStringFlag& item) {
    ReadString(item.text).ReadByte(item.flag);
    if (Failed()) {
        item = CStringFlag();
    }
    return *this;
}

CBinArchive& CBinArchive::Write(const CStringFlag& item) {
    return WriteString(item.text).WriteByte(item.flag);
}

CBinArchive& CBinArchive::Read(CDictDescriptor& descriptor) {
    ReadString(descriptor.name)
        .ReadByte(descriptor.location)
        .ReadString(descriptor.description)
        .ReadInt32(descriptor.sourceLanguage)
        .ReadInt32(descriptor.targetLanguage)
        .ReadByte(descriptor.modifiable)
        .ReadByte(descriptor.journal)
        .ReadByte(descriptor.enabled);
    if (Failed()) {
        descriptor = CDictDescriptor();
    }
    return *this;
}

CBinArchive& CBinArchive::Write(const CDictDescriptor& descriptor) {
    // The location and the last three fields take one byte each, the two languages 32 bits each;
    // Read relies on this same sequence.
    return WriteString(descriptor.name)
        .WriteByte(descriptor.location)
        .WriteString(descriptor.description)
        .WriteInt32(descriptor.sourceLanguage)
        .WriteInt32(descriptor.targetLanguage)
        .WriteByte(descriptor.modifiable)
        .WriteByte(descriptor.journal)
        .WriteByte(descriptor.enabled);
}
