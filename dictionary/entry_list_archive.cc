/*
 * Writes entry lists and their records to a binary archive and reads them back. The list's Save
 * and Load go through the records and call the record's own, and each Load must read the fields in
 * exactly the order in which Save writes them. Errors collect in the archive: the loops stop once
 * it has failed, and a failed load drops what it had read.
 */
#include "core/heap_seam.h"
#include "dictionary/entry_forms.h"
#include "dictionary/entry_list.h"
#include "model/bin_archive.h"

namespace {

// The least bytes a record takes in the stream: its presence byte and
// status.
constexpr std::uint32_t kRecordBytes = 5;

} // namespace

void CEntryForms::Load(CBinArchive& archive) {
    // Released first, so that reading does not write into a body that copies still share.
    body_.Release();
    const bool hasBody = archive.ReadHandleHead(status_);
    if (!hasBody) {
        return;
    }
    if (!body_.Create()) {
        archive.Fail(kStatusOutOfMemory);
        return;
    }
    Body& body = *body_.Get();
    // The code is archived as an unsigned byte, so it is read into a local and then cast.
    std::uint8_t code = 0;
    archive.ReadString(body.form1)
        .ReadByte(body.partOfSpeech)
        .ReadByte(body.tag)
        .Read(body.features)
        .ReadString(body.form2)
        .ReadString(body.form3)
        .ReadString(body.form4)
        .ReadByte(code)
        .ReadString(body.form5)
        .ReadInt32(body.number);
    body.code = static_cast<char>(code);
    // One test after the whole chain is enough, since a partly read body is dropped whole.
    if (archive.Failed()) {
        body_.Release();
    }
}

void CEntryForms::Save(CBinArchive& archive) const {
    const Body* body = body_.Get();
    archive.WriteHandleHead(body != nullptr, status_);
    if (body == nullptr) {
        return;
    }
    archive.WriteString(body->form1)
        .WriteByte(body->partOfSpeech)
        .WriteByte(body->tag)
        .Write(body->features)
        .WriteString(body->form2)
        .WriteString(body->form3)
        .WriteString(body->form4)
        .WriteByte(static_cast<std::uint8_t>(body->code))
        .WriteString(body->form5)
        .WriteInt32(body->number);
}

void CEntryList::Load(CBinArchive& archive) {
    *this = CEntryList();
    std::int32_t status = 0;
    std::int32_t firstLanguage = 0;
    std::int32_t secondLanguage = 0;
    archive.ReadInt32(status).ReadInt32(firstLanguage).ReadInt32(secondLanguage);
    std::uint32_t count = 0;
    if (!archive.ReadCount(count, kRecordBytes)) {
        return;
    }
    // With no records, count - 1 would wrap to 4294967295.
    if (count > 0 && !records_.Grow(count - 1)) {
        archive.Fail(kStatusOutOfMemory);
        return;
    }
    std::int32_t recordsStatus = 0;
    archive.ReadInt32(recordsStatus);
    for (std::uint32_t i = 0; i < count && !archive.Failed(); ++i) {
        CEntryForms record;
        record.Load(archive);
        if (!archive.Failed() && !records_.Add(record)) {
            archive.Fail(kStatusOutOfMemory);
        }
    }
    if (archive.Failed()) {
        *this = CEntryList();
        return;
    }
    // Set after the records are added, so that the saved status has the last word.
    records_.SetStatus(recordsStatus);
    status_ = status;
    first_language_ = firstLanguage;
    second_language_ = secondLanguage;
}

void CEntryList::Save(CBinArchive& archive) const {
    archive.WriteInt32(status_).WriteInt32(first_language_).WriteInt32(second_language_);
    // The count goes ahead of the array's status, as Load expects; an empty list ends here.
    archive.WriteUInt32(records_.GetCount()).WriteInt32(records_.GetStatus());
    for (std::uint32_t i = 0; i < records_.GetCount() && !archive.Failed(); ++i) {
        records_.ElementAt(i).Save(archive);
    }
}
