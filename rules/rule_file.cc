/*
 * Stores rule groups, ruleset sources, compiled images and keyed rules in four keyed tables that
 * share one container file. Construction looks for the file in the home area and then in the
 * shared one; when neither has it, the tables are only prepared, and the first group added creates
 * them. An operation clears the file's status and works through a Frame, which locks one table and
 * on leaving its scope unlocks it and hands its status to the file. The status is therefore
 * complete only after the frame is gone. A look-up session keeps the keyed table locked for
 * reading across several calls.
 */
#include "rules/rule_file.h"

#include <new>

#include "core/file_area.h"
#include "dictionary/table_status.h"
#include "rules/rule_file_frame.h"

namespace {

CTablePropertyList GroupTableProperties() {
    CTablePropertyList properties;
    properties.Append(
        CTableProperty(CRuleFile::kVersionProperty, "version", CRuleFile::kVersionText, 0));
    properties.Append(CTableProperty(CRuleFile::kModifiableProperty, "modifiable", "", 0));
    return properties;
}

// Takes the table's status into the rule file's when that has none, and
// clears the table's.
void TakeStatus(CRuleBase& file, CIsamTable& table) {
    // The first failure wins: with 0 in the file and 5 in the table the file gets 5, but a file
    // that already holds 3 keeps it. The table ends with 0 in both cases.
    if (file.GetError() == 0) {
        file.SetError(table.GetStatus());
    }
    table.SetStatus(0);
}

} // namespace

// Callers must test Begun before using the frame, since a missing table or a refused lock leaves
// it false with the status already in the file. A table that is not open still begins, without a
// lock.
CRuleFile::Frame::Frame(CRuleFile& file, CIsamTable* table, Access access)
    : file_(file), table_(table) {
    if (table_ == nullptr) {
        file_.SetError(TBL_RECNOTFOUND);
        return;
    }
    // A status left by an earlier operation would otherwise be taken for a result of this one.
    table_->SetStatus(0);
    if (table_->IsOpen()) {
        locked_ = access == Access::kRead ? table_->LockFileForReading() : table_->LockFile();
        if (!locked_) {
            TakeStatus(file_, *table_);
            return;
        }
    }
    begun_ = true;
}

// Unlocks only what the constructor locked, and takes the status last, so whatever the table
// reports up to then reaches the file.
CRuleFile::Frame::~Frame() {
    if (table_ == nullptr) {
        return;
    }
    if (locked_) {
        table_->UnlockFile();
    }
    TakeStatus(file_, *table_);
}

bool CRuleFile::Frame::Found(const CDynString& key) {
    table_->FindExact(key);
    if (table_->GetStatus() != 0) {
        return false;
    }
    // The table trims blanks from both ends of the key it stands on: a name
    // that begins with blanks does not come back as itself.
    if (!(table_->GetCurrentKey() == key)) {
        // Reported as an ordinary miss, so that ClearEnd and the callers need no separate case for
        // it.
        table_->SetStatus(TBL_RECNOTFOUND);
        return false;
    }
    return true;
}

bool CRuleFile::Frame::Read(CTableRecord& record) {
    table_->ReadRecord();
    return TookRecordStatus(record);
}

bool CRuleFile::Frame::Lock(CTableRecord& record) {
    table_->LockRecord();
    return TookRecordStatus(record);
}

// A record's own failure is moved to the table, from where the destructor passes it to the file; a
// table status already set has precedence. The record is cleared because the same object serves
// later calls.
bool CRuleFile::Frame::TookRecordStatus(CTableRecord& record) {
    if (table_->GetStatus() == 0 && record.GetStatus() != 0) {
        table_->SetStatus(record.GetStatus());
    }
    record.SetStatus(0);
    return table_->GetStatus() == 0;
}

// An empty table has no first key; that becomes the end of a walk, not a failed search.
void CRuleFile::Frame::First() {
    table_->FirstKey();
    if (table_->GetStatus() == TBL_RECNOTFOUND) {
        table_->SetStatus(TBL_ENDOFTABLE);
    }
}

// The key itself need not exist any more. With the table standing on C, After(C) steps on to the
// next key, while After(B) stays, because C already follows B. DeleteRuleGroup relies on this to
// go on after a ruleset it has just deleted.
void CRuleFile::Frame::After(const CDynString& key) {
    table_->FindKey(key);
    if (table_->GetStatus() == 0 && CompareRuleKeys(table_->GetCurrentKey(), key) <= 0) {
        table_->NextKey();
    }
}

// Turns the end of a walk or a miss into a plain empty answer. Other statuses stay in the table
// for the destructor to pass on.
bool CRuleFile::Frame::ClearEnd() {
    const std::int32_t status = table_->GetStatus();
    if (status == TBL_ENDOFTABLE || status == TBL_RECNOTFOUND) {
        table_->SetStatus(0);
        return true;
    }
    return false;
}

// The change is counted before the write, so a write that fails counts too.
void CRuleFile::Frame::Write() {
    ++file_.change_count_;
    table_->WriteRecord();
}

void CRuleFile::Frame::Delete() {
    ++file_.change_count_;
    table_->DeleteRecord();
}

CRuleFile::CRuleFile(const CDynString& name, std::int32_t sourceLanguage,
                     std::int32_t targetLanguage)
    : CRuleBase(sourceLanguage, targetLanguage) {
    path_ = ResolvedFileName(AREA_HOME, name);
    OpenGroupTable();
    // Without a shared directory there is nowhere else to look.
    if (GetError() == TBL_FILE_NOT_FOUND && GetFileArea7().GetLength() != 0) {
        path_ = ResolvedFileName(AREA_SHARED, name);
        OpenGroupTable();
    }
    if (GetError() == TBL_FILE_NOT_FOUND) {
        // Back to the home area, because CreateFile builds its names from path_. A missing file is
        // no error at this point, so the status is cleared.
        path_ = ResolvedFileName(AREA_HOME, name);
        SetError(0);
        PrepareMemberTables();
        return;
    }
    // A group table of files of its own is no rule file: the file stays
    // unopened.
    if (GetError() == 0 && group_table_->GetHostFileNumber() >= 0) {
        OpenMemberTables();
    }
}

CRuleFile::~CRuleFile() = default;

CDynString CRuleFile::ContainerName() const {
    return path_ + ".RUL";
}

// For a path_ whose file name is rules, the source data member is named by the container name
// followed by !rules.RSD.
CDynString CRuleFile::MemberName(const char* extension) const {
    return ContainerName() + "!" + path_.GetFileName() + extension;
}

void CRuleFile::OpenGroupTable() {
    SetError(0);
    group_table_.reset(new (std::nothrow) CIsamTable(
        ContainerName(), path_ + ".RGD", path_ + ".RGI", &group_record_, GroupTableProperties()));
    if (group_table_ == nullptr) {
        SetError(TBL_RECNOTFOUND);
        return;
    }
    TakeStatus(*this, *group_table_);
}

// The members are opened through the group table's host file number, so the group table must be
// open first.
void CRuleFile::OpenMemberTables() {
    const std::int32_t host = group_table_->GetHostFileNumber();
    const auto member = [&](const char* data, const char* index, CTableRecord& record) {
        return std::unique_ptr<CIsamTable>(new (std::nothrow) CIsamTable(
            host, MemberName(data), MemberName(index), &record, EmptyTablePropertyList()));
    };
    source_table_ = member(".RSD", ".RSI", source_record_);
    image_table_ = member(".RBD", ".RBI", image_record_);
    keyed_table_ = member(".RKD", ".RKI", keyed_record_);
    // Tested for all three before the loop below dereferences them.
    if (source_table_ == nullptr || image_table_ == nullptr || keyed_table_ == nullptr) {
        SetError(TBL_RECNOTFOUND);
        return;
    }
    for (CIsamTable* table : {source_table_.get(), image_table_.get(), keyed_table_.get()}) {
        TakeStatus(*this, *table);
    }
}

// Makes the table objects for a file that does not exist yet. Their failure to open is expected,
// so it is cleared; CreateFile later gives them their names inside the container.
void CRuleFile::PrepareMemberTables() {
    const auto table = [&](const char* data, const char* index, CTableRecord& record) {
        return std::unique_ptr<CIsamTable>(new (std::nothrow) CIsamTable(
            ContainerName(), path_ + data, path_ + index, &record, EmptyTablePropertyList()));
    };
    source_table_ = table(".RSD", ".RSI", source_record_);
    image_table_ = table(".RBD", ".RBI", image_record_);
    keyed_table_ = table(".RKD", ".RKI", keyed_record_);
    for (CIsamTable* made : {source_table_.get(), image_table_.get(), keyed_table_.get()}) {
        if (made == nullptr) {
            SetError(TBL_RECNOTFOUND);
        } else {
            made->SetStatus(0);
        }
    }
}

bool CRuleFile::CreateFile() {
    if (group_table_ == nullptr) {
        SetError(TBL_RECNOTFOUND);
        return false;
    }
    // A file that exists but could not be opened refuses the creation here,
    // before anything is written.
    group_table_->Create(ContainerName(), path_ + ".RGD", path_ + ".RGI", 0);
    TakeStatus(*this, *group_table_);
    if (GetError() == 0 &&
        (source_table_ == nullptr || image_table_ == nullptr || keyed_table_ == nullptr)) {
        SetError(TBL_RECNOTFOUND);
    }
    const struct {
        CIsamTable* table;
        const char* data;
        const char* index;
    } members[] = {{source_table_.get(), ".RSD", ".RSI"},
                   {image_table_.get(), ".RBD", ".RBI"},
                   {keyed_table_.get(), ".RKD", ".RKI"}};
    for (const auto& member : members) {
        // Stops at the first failure. This also keeps a null table from being used, since the test
        // above has set a status for it.
        if (GetError() != 0) {
            return false;
        }
        member.table->CreateStandalone("", MemberName(member.data), MemberName(member.index), 0);
        TakeStatus(*this, *member.table);
    }
    return GetError() == 0;
}

std::int32_t CRuleFile::AddRuleGroup(const CDynString& group, const CDynString& text) {
    SetError(0);
    if ((group_table_ == nullptr || !group_table_->IsOpen()) && !CreateFile()) {
        return GetError();
    }
    {
        // The inner scope ends the frame before GetError is read; otherwise a failed write would
        // not yet be in the file's status.
        Frame frame(*this, group_table_.get());
        if (frame.Begun()) {
            group_record_.SetKey(RuleFileKey(group));
            group_record_.SetText(text);
            frame.Write();
        }
    }
    return GetError();
}

// Rulesets go first and the group's record last, so a failure on the way leaves the group in place
// and a repeated call can continue.
std::int32_t CRuleFile::DeleteRuleGroup(const CDynString& group) {
    SetError(0);
    const CDynString key = RuleFileKey(group);
    // In key order: each walk goes on after the ruleset deleted last.
    CDynString ruleset;
    // With rulesets A and C in the group, the passes find A, then C after A, then nothing after C.
    // The frame closes before DeleteRuleset runs, so the walk's lock is not held during the
    // deletion.
    for (;;) {
        {
            Frame frame(*this, source_table_.get());
            if (!frame.Begun()) {
                return GetError();
            }
            if (ruleset.GetLength() == 0) {
                frame.First();
            } else {
                frame.After(ruleset);
            }
            ruleset = RulesetOfGroup(frame, key, false);
        }
        if (GetError() != 0) {
            return GetError();
        }
        if (ruleset.GetLength() == 0) {
            break;
        }
        const std::int32_t result = DeleteRuleset(ruleset);
        if (result != 0) {
            return result;
        }
    }
    return DeleteRecordOf(group_table_.get(), group_record_, key);
}

CDynString CRuleFile::FirstRuleGroup() {
    return FirstKeyOf(group_table_.get());
}

CDynString CRuleFile::NextRuleGroup(const CDynString& group) {
    return KeyAfter(group_table_.get(), group);
}

CDynString CRuleFile::FirstKeyOf(CIsamTable* table) {
    SetError(0);
    Frame frame(*this, table, Frame::Access::kRead);
    if (!frame.Begun()) {
        return CDynString();
    }
    frame.First();
    // ClearEnd comes first, so that reaching the end gives an empty key without leaving an error.
    return frame.ClearEnd() || !frame.Sound() ? CDynString() : frame.Table().GetCurrentKey();
}

CDynString CRuleFile::KeyAfter(CIsamTable* table, const CDynString& name) {
    SetError(0);
    Frame frame(*this, table, Frame::Access::kRead);
    if (!frame.Begun()) {
        return CDynString();
    }
    frame.After(RuleFileKey(name));
    return frame.ClearEnd() || !frame.Sound() ? CDynString() : frame.Table().GetCurrentKey();
}

CDynString CRuleFile::GetRuleGroupText(const CDynString& group) {
    // The text is taken from the shared group_record_, which the next read or write of a group
    // overwrites.
    return ReadRecordOf(group_table_.get(), group_record_, group) ? group_record_.GetText()
                                                                  : CDynString();
}

bool CRuleFile::RuleGroupExists(const CDynString& group) {
    return KeyExists(group_table_.get(), group);
}

// False also stands for a failure; GetError tells the two apart, being 0 for a plain miss.
bool CRuleFile::KeyExists(CIsamTable* table, const CDynString& name) {
    SetError(0);
    Frame frame(*this, table, Frame::Access::kRead);
    if (!frame.Begun()) {
        return false;
    }
    const bool found = frame.Found(RuleFileKey(name));
    frame.ClearEnd();
    return found;
}

// Unlike in KeyExists, a miss is kept: deleting a name that is not there returns TBL_RECNOTFOUND.
std::int32_t CRuleFile::DeleteRecordOf(CIsamTable* table, CTableRecord& record,
                                       const CDynString& name) {
    SetError(0);
    {
        Frame frame(*this, table);
        const CDynString key = RuleFileKey(name);
        if (frame.Begun() && frame.Found(key)) {
            record.SetKey(key);
            frame.Delete();
        }
    }
    return GetError();
}

// The record may be used only after true. A miss stays in the file's status as TBL_RECNOTFOUND.
bool CRuleFile::ReadRecordOf(CIsamTable* table, CTableRecord& record, const CDynString& name) {
    SetError(0);
    Frame frame(*this, table, Frame::Access::kRead);
    return frame.Begun() && frame.Found(RuleFileKey(name)) && frame.Read(record);
}

bool CRuleFile::IsOpen() const {
    for (const auto* table : {&group_table_, &source_table_, &image_table_, &keyed_table_}) {
        if (*table == nullptr || !(*table)->IsOpen()) {
            return false;
        }
    }
    return true;
}

// Only the value "0" refuses changes.
bool CRuleFile::IsModifiable() const {
    return group_table_ == nullptr || !(group_table_->GetPropertyValue(kModifiableProperty) == "0");
}

// Sessions nest, and only the outermost locks: two Begin calls take one lock, which the second End
// releases.
void CRuleFile::BeginLookUpSession() {
    if (session_depth_++ != 0) {
        return;
    }
    CIsamTable* table = keyed_table_.get();
    if (table == nullptr || !table->IsOpen()) {
        return;
    }
    // Without the lock the session still counts its depth, but session_table_ stays null and the
    // status is dropped.
    if (table->LockFileForReading()) {
        session_table_ = table;
    }
    table->SetStatus(0);
}

void CRuleFile::EndLookUpSession() {
    // An End without a Begin is ignored. Testing session_table_ and not keyed_table_ means that a
    // table opened during the session is not unlocked without having been locked.
    if (session_depth_ == 0 || --session_depth_ != 0 || session_table_ == nullptr) {
        return;
    }
    session_table_->UnlockFile();
    session_table_->SetStatus(0);
    session_table_ = nullptr;
}
