/*
 * Opens, creates, checks and closes a keyed table made of a data member and an index member in one
 * keyed file; key searches are in another file of the class. Opening tries candidate places in
 * turn through OpenMembers, which opens both members and compares the stored properties before
 * open_ becomes true. Creating builds the file aside, adds the members and properties, and only
 * then moves it into place with Publish. Results of the manager pass through Note, and failures
 * become a table status through IsamStatus. Close is the common way back to the closed state and
 * leaves status_ alone, so a failing step can set its status first and close afterwards.
 */
#include "dictionary/isam_table.h"

#include <utility>

#include "dictionary/isam_status.h"
#include "platform/file_system.h"
#include "platform/keyed_file.h"

using platform::KeyedFile;
using platform::KeyedStatus;
using platform::MemberKind;

namespace {

// Where a table's member lives: the keyed file and the member's name in it.
struct MemberAddress {
    CDynString file;
    CDynString member;
    // Read by MakeStandalone, which opens an existing container instead of making a new file; the
    // opening path needs only the two names.
    bool in_container = false;
};

// "container!member" addresses a member of a container, when the part after
// the last '!' is a plain file name and the whole name is no file of its
// own; any other name is a stand-alone file whose member is named by the
// file-name part.
MemberAddress AddressOf(const CDynString& name) {
    const std::string text = name.GetStr();
    const std::size_t mark = text.rfind('!');
    // A '!' at either end leaves one name empty, so it does not split. A separator after the mark
    // means that '!' belongs to a directory: "D:\A!B\C.CDD" is a plain path, while
    // "D:\DICT\ENSP.CDS!ENSP.CDD" splits.
    if (mark != std::string::npos && mark > 0 && mark + 1 < text.size() &&
        text.find_first_of("\\/:", mark + 1) == std::string::npos && !platform::PathExists(text)) {
        return {text.substr(0, mark).c_str(), text.substr(mark + 1).c_str(), true};
    }
    return {name, name.GetFileName(), false};
}

constexpr int kKeyTypePlain = 0;
constexpr int kKeyTypeCompressed = 12;

} // namespace

CIsamTable::CIsamTable(const CDynString& host, const CDynString& data, const CDynString& index,
                       CTableRecord* record, const CTablePropertyList& properties)
    : CTable(record) {
    properties_ = properties;
    name_ = data.GetFileName();
    // A list that could not be copied would let the check pass unchecked.
    if (status_ == 0) {
        OpenInContainer(host, data, index);
    }
}

CIsamTable::CIsamTable(std::int32_t host_number, const CDynString& data, const CDynString& index,
                       CTableRecord* record, const CTablePropertyList& properties)
    : CTable(record), host_file_number_(host_number) {
    properties_ = properties;
    name_ = data;
    if (status_ == 0) {
        OpenStandalone(data, index);
    }
}

CIsamTable::~CIsamTable() {
    Close();
}

void CIsamTable::OpenInContainer(const CDynString& host, const CDynString& data,
                                 const CDynString& index) {
    // True means that the file and its data member were found, even if the index or a property
    // then failed. The container is not tried in that case, and the status of that failure stands.
    if (OpenStandalone(data, index)) {
        return;
    }
    // OpenMembers can return true after closing the table again, so file_ must be tested before
    // its number is taken.
    if (OpenForUpdateOrReading(host, data.GetFileName(), index.GetFileName()) && file_ != nullptr) {
        host_file_number_ = file_->Number();
    }
}

bool CIsamTable::OpenStandalone(const CDynString& data, const CDynString& index) {
    const MemberAddress alone = AddressOf(data);
    // The index always comes from the data's file; only the member name of its address is used,
    // and a different path in `index` has no effect.
    return OpenForUpdateOrReading(alone.file, alone.member, AddressOf(index).member);
}

bool CIsamTable::OpenForUpdateOrReading(const CDynString& file, const CDynString& data_member,
                                        const CDynString& index_member) {
    if (OpenMembers(file, data_member, index_member, false)) {
        return true;
    }
    // Only a file the system lets this process read but not write is read
    // instead; a busy or damaged one reports why it did not open.
    const auto refused = static_cast<KeyedStatus>(GetLastManagerResult());
    // Close sends nothing through Note, so the result tested here is still the one that stopped
    // the first attempt. If a second attempt follows, its status replaces the first one's.
    return (refused == KeyedStatus::kReadOnly || refused == KeyedStatus::kCantOpen) &&
           OpenMembers(file, data_member, index_member, true);
}

bool CIsamTable::OpenMembers(const CDynString& file, const CDynString& data_member,
                             const CDynString& index_member, bool read_only) {
    // Drops what an earlier opening or attempt left, including its locks, before file_ and the
    // member numbers are overwritten.
    Close();
    KeyedStatus result = Note(KeyedFile::Open(file.GetStr(), read_only, file_));
    if (result == KeyedStatus::kOk) {
        result = Note(file_->OpenMember(data_member.GetStr(), MemberKind::kData, data_member_));
    }
    // Assigned on success too: kOk gives 0, which clears the status of a failed earlier attempt.
    status_ = IsamStatus(IsamOperation::kOpen, result);
    if (result != KeyedStatus::kOk) {
        Close();
        return false;
    }
    read_only_ = read_only;
    result = Note(file_->OpenMember(index_member.GetStr(), MemberKind::kIndex, index_member_));
    status_ = IsamStatus(IsamOperation::kOpen, result);
    if (result == KeyedStatus::kOk && CheckProperties()) {
        open_ = true;
    } else {
        Close();
    }
    // Says that the place was right, not that the table is open; open_ and status_ tell that.
    return true;
}

bool CIsamTable::CheckProperties() {
    bool any_named = false;
    for (std::uint32_t i = 0; i < properties_.GetCount(); ++i) {
        any_named = any_named || properties_.At(i).name.GetLength() != 0;
    }
    // With no named property there is nothing to compare, and the file is not asked.
    if (!any_named) {
        return true;
    }
    for (std::uint32_t i = 0; i < properties_.GetCount(); ++i) {
        CTableProperty property = properties_.At(i);
        const std::int32_t mismatch =
            property.name == "version" ? TBL_BAD_VERSION : TBL_BAD_RESOURCES;
        std::string stored;
        const KeyedStatus result =
            Note(file_->GetProperty(data_member_, property.number, property.name.GetStr(), stored));
        // An optional property that the file lacks passes, and the list keeps the caller's value.
        if (result == KeyedStatus::kNoKey) {
            if (property.required != 0) {
                status_ = mismatch;
                return false;
            }
            continue;
        }
        if (result != KeyedStatus::kOk) {
            status_ = IsamStatus(IsamOperation::kPropertyRead, result);
            return false;
        }
        // Stored values are texts; a zero byte would end them as it ends a
        // text of the engine.
        const CDynString stored_value = stored.c_str();
        // `property` is a copy, so a value taken from the file must be put back with SetAt. For
        // example, an empty value with "7" stored becomes "7" in the list, whereas "8" with "7"
        // stored is a mismatch, except for "desc", which takes the stored text.
        if (property.name == "desc" || property.value.GetLength() == 0) {
            property.value = stored_value;
            properties_.SetAt(i, property);
        } else if (!(property.value == stored_value)) {
            status_ = mismatch;
            return false;
        }
    }
    return true;
}

bool CIsamTable::Create(CDynString host, CDynString data, CDynString index, std::uint8_t compress) {
    return CreateAside(host, data, index, compress) && Publish();
}

bool CIsamTable::CreateAside(const CDynString& host, const CDynString& data,
                             const CDynString& index, std::uint8_t compress) {
    if (host.GetLength() == 0) {
        return MakeStandalone(data, index, compress);
    }
    Close();
    status_ = 0;
    read_only_ = false;
    const KeyedStatus result = Note(KeyedFile::CreateAside(host.GetStr(), file_));
    if (result != KeyedStatus::kOk) {
        status_ = IsamStatus(IsamOperation::kCreate, result);
        return false;
    }
    // The number and open_ are set only after both members and the properties are written, so a
    // failure here never shows as an open table.
    if (!CreateMembers(data.GetFileName(), index.GetFileName(), compress) || !WriteProperties()) {
        Close();
        return false;
    }
    host_file_number_ = file_->Number();
    open_ = true;
    return true;
}

bool CIsamTable::Publish() {
    if (file_ == nullptr) {
        status_ = TBL_NOT_CREATED;
        return false;
    }
    const KeyedStatus result = Note(file_->Publish());
    // The table was already open while its file lay aside, so a failed move has to close it.
    if (result != KeyedStatus::kOk) {
        status_ = IsamStatus(IsamOperation::kCreate, result);
        Close();
        return false;
    }
    return true;
}

bool CIsamTable::CreateStandalone(CDynString, CDynString data, CDynString index,
                                  std::uint8_t compress) {
    return MakeStandalone(data, index, compress) && Publish();
}

bool CIsamTable::MakeStandalone(const CDynString& data, const CDynString& index,
                                std::uint8_t compress) {
    Close();
    status_ = 0;
    read_only_ = false;
    const MemberAddress address = AddressOf(data);
    // A container is opened in place and gains members; any other name starts a new file aside.
    // The Publish that follows serves both, since it succeeds for a file already in place.
    const KeyedStatus result =
        Note(address.in_container ? KeyedFile::Open(address.file.GetStr(), false, file_)
                                  : KeyedFile::CreateAside(address.file.GetStr(), file_));
    if (result != KeyedStatus::kOk) {
        status_ = IsamStatus(IsamOperation::kCreate, result);
        return false;
    }
    if (!CreateMembers(address.member, AddressOf(index).member, compress) || !WriteProperties()) {
        Close();
        return false;
    }
    open_ = true;
    return true;
}

bool CIsamTable::CreateMembers(const CDynString& data_member, const CDynString& index_member,
                               std::uint8_t compress) {
    // The data member takes no key length or type, hence the two zeros. It is made first because
    // the index is attempted only once it exists.
    KeyedStatus result =
        Note(file_->CreateMember(data_member.GetStr(), MemberKind::kData, 0, 0, data_member_));
    if (result == KeyedStatus::kOk) {
        result = Note(file_->CreateMember(index_member.GetStr(), MemberKind::kIndex, kKeyLength,
                                          compress != 0 ? kKeyTypeCompressed : kKeyTypePlain,
                                          index_member_));
    }
    status_ = IsamStatus(IsamOperation::kCreate, result);
    return result == KeyedStatus::kOk;
}

bool CIsamTable::WriteProperties() {
    for (std::uint32_t i = 0; i < properties_.GetCount(); ++i) {
        const CTableProperty& property = properties_.At(i);
        if (property.name.GetLength() == 0) {
            continue;
        }
        if (!StoreProperty(property)) {
            return false;
        }
    }
    return true;
}

bool CIsamTable::StoreProperty(const CTableProperty& property) {
    const KeyedStatus result = Note(file_->PutProperty(
        data_member_, property.number, property.name.GetStr(), property.value.GetStr()));
    if (result != KeyedStatus::kOk) {
        status_ = IsamStatus(IsamOperation::kPropertyWrite, result);
        return false;
    }
    return true;
}

bool CIsamTable::ReadStoredProperty(std::int32_t number, const CDynString& name,
                                    CDynString& value) {
    // Emptied before any check, so a failure never leaves an old value behind. A missing property
    // returns true with an empty value, the same as a stored empty one.
    value.Empty();
    if (!open_) {
        status_ = TBL_FILE_NOT_FOUND;
        return false;
    }
    std::string stored;
    const KeyedStatus result =
        Note(file_->GetProperty(data_member_, number, name.GetStr(), stored));
    if (result == KeyedStatus::kNoKey) {
        return true;
    }
    if (result != KeyedStatus::kOk) {
        status_ = IsamStatus(IsamOperation::kPropertyRead, result);
        return false;
    }
    value = stored.c_str();
    return true;
}

bool CIsamTable::AddProperty(CTableProperty property) {
    return AddPropertyResource(property);
}

bool CIsamTable::AddPropertyResource(const CTableProperty& property) {
    if (property.name.GetLength() == 0) {
        return true;
    }
    // A change of the file, as every other: under the lock for writing.
    if (!LockFile()) {
        return false;
    }
    const bool stored = StoreProperty(property);
    // Unlocked whether or not the store succeeded, so the level taken above is given back on both
    // paths.
    UnlockFile();
    // UnlockFile returns nothing; when it ends the write transaction, a failed commit shows only
    // in status_.
    return stored && status_ == 0;
}

void CIsamTable::Close() {
    if (file_ != nullptr) {
        // The record lock goes first, while data_member_ and the file are still valid; both are
        // cleared below.
        if (locked_position_ != 0) {
            file_->UnlockRecord(data_member_, locked_position_);
        }
        // The levels the table holds on the file: the first, and above it
        // the one that took the write transaction. What they cover is kept,
        // unless it was abandoned.
        if (write_level_ > 1) {
            // Above 1, the write transaction was started inside a read transaction, so the file
            // holds two levels. With one reading level and two writing ones, lock_count_ is 3 and
            // write_level_ is 2: this call ends the write and the next ends the read.
            abandon_write_ ? file_->Abandon() : file_->Unlock();
        }
        if (lock_count_ > 0) {
            // However high lock_count_ is, the first level is given back once, because further
            // levels only count in the table. It is abandoned only if it is itself the writing
            // level.
            write_level_ == 1 && abandon_write_ ? file_->Abandon() : file_->Unlock();
        }
    }
    // Gives up this table's share of the file; another holder of the pointer keeps it open, which
    // is why the locks above are returned explicitly.
    file_.reset();
    data_member_ = 0;
    index_member_ = 0;
    open_ = false;
    lock_count_ = 0;
    write_level_ = 0;
    abandon_write_ = false;
    locked_position_ = 0;
    // The name, properties, container number, key buffer and current key outlive the closing, as
    // does status_.
    position_ = 0;
}

// Successes are recorded as well, so the stored value belongs to the latest noted call and not to
// the latest failure.
KeyedStatus CIsamTable::Note(KeyedStatus result) {
    last_manager_result_ = static_cast<std::int32_t>(result);
    return result;
}

CDynString CIsamTable::Reserved1() {
    return CDynString();
}

void CIsamTable::Reserved2() {}

std::int32_t CIsamTable::Reserved3() {
    return 0;
}

std::int32_t CIsamTable::Reserved4() {
    return 0;
}

// Changes only the name that GetName returns; the open file and its members stay as they are.
void CIsamTable::SetName(CDynString name) {
    name_ = std::move(name);
}

CDynString CIsamTable::GetName() {
    return name_;
}
