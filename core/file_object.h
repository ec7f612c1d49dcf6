#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "core/list_node.h"

// Error states of a file object. Once a file holds one other than FILE_OK,
// its reads, writes and positioning do nothing until a caller takes the
// error (reads it and sets FILE_OK again with ClearError).
enum FileErrorState : std::int32_t {
    FILE_OK = 0,              // no error
    FILE_READ_ERROR = 1,      // a read failed or found nothing to read
    FILE_WRITE_ERROR = 2,     // a write failed
    FILE_OPEN_ERROR = 3,      // the file could not be opened or created
    FILE_SEEK_ERROR = 4,      // a positioning failed
    FILE_DIRECTORY_ERROR = 5, // a package's member directory could not be held
    FILE_NO_MEMORY = 3000,    // a buffer could not be allocated
};

// A short English text for a file error state; "unknown file error" for any
// other value.
const char* FileErrorStateText(std::int32_t error);

// The base of every file class. A file object is a list node, so the file
// layer can keep the files it opened in its open-file list (see
// core/open_file_list.h). It is born closed; files of the layer may be
// closed behind their owner's back and reopen themselves on their next
// access (see CWin32File). Files are binary only.
class CFileObject : public CListNode {
public:
    CFileObject() = default;
    // A closed file named `name` (already resolved) with the given access.
    CFileObject(const CDynString& name, bool share, bool write, bool read);
    ~CFileObject() override = default;

    // May the layer close this file to free a system handle?
    virtual bool CanClose() const = 0;
    // Reopens the file when it is closed. The base only marks it open.
    virtual void Open();
    // The base only marks the file closed.
    virtual void Close();
    // Removes the file. The base only closes it.
    virtual void Delete();
    // True while the file is not open.
    virtual bool IsClosed() const;
    // Makes the file anew and opens it. The base sets FILE_OPEN_ERROR.
    virtual void Create();
    // Opens the existing file. Returns 0 when it is open afterwards, else a
    // system error code (platform/file_error.h). The base sets
    // FILE_OPEN_ERROR and returns platform::kFileErrorInvalidFunction.
    virtual int OpenExisting();
    // True when the file is open for writing.
    virtual bool GetMode() const;

    const CDynString& GetFileName() const { return name_; }
    void SetFileName(const CDynString& name) { name_ = name; }
    // Access of the next open; an open file keeps the access it has.
    void SetAccess(bool share, bool write, bool read);
    bool IsShared() const { return share_; }

    std::int32_t GetError() const { return error_; }
    void SetError(std::int32_t error) { error_ = error; }
    void ClearError() { error_ = FILE_OK; }

protected:
    bool share_ = false;
    bool write_ = false;
    bool read_ = false;
    CDynString name_;
    // The file position saved while the system file is closed; streams that
    // have no system file of their own keep their position here.
    std::int32_t position_ = 0;
    bool open_ = false;
    std::int32_t error_ = FILE_OK;
};
