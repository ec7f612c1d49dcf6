#pragma once

#include <cstdint>
#include <memory>

#include "core/dyn_string.h"
#include "core/file_object.h"
#include "core/stream.h"

// A file read and written byte-wise and line-wise through one 4096-byte
// window over an inner stream: a system file (CWin32File) or, for reading, a
// member of a package file (CPackMember). In text mode a line feed is written
// as carriage return and line feed, and carriage returns are dropped when
// reading characters and lines; binary mode moves bytes unchanged.
//
// The buffered file is not in the open-file list (core/open_file_list.h); its
// inner system file is, and may be closed and reopened by the layer between
// two accesses without the owner noticing.
//
// Errors (FileErrorState): the inner stream's errors move into the buffered
// file after each window load and flush. While an error is set, reads return
// 0 or -1 and writes do nothing; a caller takes the error with GetError and
// ClearError.
class CBufferedFile : public CFileObject {
public:
    // Size of the window in bytes.
    static constexpr std::uint32_t kWindowSize = 4096;
    // ReadLine gives a longer line in pieces of about this many characters.
    static constexpr std::uint32_t kLinePiece = 30000;

    // Modes of SetMode.
    enum Mode : std::int32_t {
        kBinary = 1,
        kText = 2,
    };

    // A closed buffered file for the resolved name `name`, in text mode, with
    // its end-of-file flag set and no inner stream yet.
    CBufferedFile(const CDynString& name, bool share, bool write, bool read);
    CBufferedFile(const CBufferedFile&) = delete;
    CBufferedFile& operator=(const CBufferedFile&) = delete;
    // Flushes, then closes the inner stream and frees the window.
    ~CBufferedFile() override;

    // The layer never closes a buffered file to free a handle.
    bool CanClose() const override { return false; }
    // When closed: reopens the inner stream, or, when there is none yet,
    // opens it by the file's name: without write access by OpenFile (disk
    // file, else a package member of the same directory), with write access
    // by OpenReadWrite when the file is shared and by OpenReadWriteOrPacked
    // when not (core/file_open.h). A new inner stream is positioned at the
    // file's position. FILE_OPEN_ERROR when no inner stream can be had;
    // otherwise the file is open and its end-of-file flag is cleared.
    void Open() override;
    // Flushes and marks the file closed; the inner stream stays open, so the
    // file reopens at once.
    void Close() override;
    // Flushes, then deletes the inner stream's file (a package member is not
    // deleted), or the named file when there is no inner stream; the file is
    // closed afterwards.
    void Delete() override;
    // When closed and without an inner stream: makes the disk file anew,
    // empty (OpenWin32File), and opens the buffered file on it.
    // FILE_OPEN_ERROR when it cannot be made.
    void Create() override;
    // Open. Returns 0 when the file is open afterwards, else the system error
    // of the failed open (platform/file_error.h).
    int OpenExisting() override;

    // The same as Open.
    virtual void Reopen();
    // The same as Close.
    virtual void CloseFile();
    // True from construction until the first Open, and again once a read
    // ran out of data; Seek clears it.
    virtual bool IsEOF() const;
    // Sets the position and clears the end-of-file flag; nothing else
    // happens until the next access. Does nothing while an error is set.
    // Returns the error state: 0 when the position was set.
    virtual std::int32_t Seek(std::int32_t position);
    // The position in bytes from the start of the file.
    virtual std::int32_t Tell() const;
    // Reads the next line into `line`, without its line end: a zero byte, or
    // a line feed (in text mode only one that follows a carriage return; a
    // lone line feed is kept in the line). Text mode drops carriage returns.
    // A line of kLinePiece or more characters comes in pieces of kLinePiece
    // characters or a little more, the rest with the following calls. At the
    // end of the data the line is empty and the end-of-file flag set; the
    // last line of a file without a line end comes whole and sets the flag
    // too. While an error is set the line is empty.
    virtual void ReadLine(CDynString& line);
    // Reads up to `count` bytes, unchanged in either mode, and returns how
    // many came; 0 for a null buffer, a count of 0, an error, or no inner
    // stream. Running out of data sets the end-of-file flag.
    virtual std::uint32_t Read(void* buffer, std::uint32_t count);
    // PutChar of a line feed.
    virtual int NewLine();
    // WriteString, then NewLine. Returns the length of `line`, or -1 when the
    // file holds an error afterwards.
    virtual std::int32_t WriteLine(const CDynString& line);
    // PutChar of `byte`.
    virtual int WriteByte(int byte);
    // Write of the string's characters, without the terminator.
    virtual std::int32_t WriteString(const CDynString& text);
    // Each byte through PutChar. Returns `count`, or -1 when the file holds
    // an error afterwards.
    virtual std::int32_t Write(const void* bytes, std::uint32_t count);
    // Writes the character (its low 8 bits); in text mode a line feed is
    // written as carriage return and line feed. Returns the character
    // (0 to 255), or -1 when it could not be stored.
    virtual int PutChar(int character);
    // Stores the byte (its low 8 bits) at the position, unchanged in either
    // mode, and advances the position. Returns the byte (0 to 255), or -1
    // when an error is set or there is no window.
    virtual int PutRawByte(int byte);
    // The next byte (0 to 255); text mode skips carriage returns. -1 at the
    // end of the data, which sets the end-of-file flag, or while an error is
    // set.
    virtual int GetChar();
    // 'b' selects binary mode, any other letter text mode.
    virtual void SetMode(char mode_letter);

    // Writes the window's changed bytes to the inner stream.
    void Flush();

private:
    struct WindowDeleter {
        void operator()(unsigned char* window) const noexcept;
    };

    // The window's bytes for [position, position + count): in place when the
    // window holds them all, or holds the position and the end of the data
    // (`count` then cut to what is left), else after loading the window at
    // `position`, with `count` cut to what came. Null when there is no inner stream, the
    // window cannot be allocated (FILE_NO_MEMORY) or `count` exceeds the
    // window.
    unsigned char* GetWindow(std::int32_t position, std::uint32_t& count);
    // Flushes and fills the window from the inner stream at `position`.
    void LoadWindow(std::int32_t position);
    // Allocates the window on first use; false (FILE_NO_MEMORY) when it
    // cannot be had, or when there is no inner stream.
    bool HaveWindow();
    // Copies up to `count` bytes through the window, at most a window's worth
    // at a time, and returns how many came; running out of data sets the
    // end-of-file flag.
    std::uint32_t ReadWindowed(unsigned char* buffer, std::uint32_t count);
    // Moves the inner stream's error into the file.
    void TakeInnerError();

    bool eof_ = true;
    Mode mode_ = kText;
    std::unique_ptr<unsigned char, WindowDeleter> window_;
    std::int32_t window_start_ = 0;
    std::int32_t window_fill_ = 0;
    std::unique_ptr<CStream> inner_;
    bool dirty_ = false;
};

// Opening buffered files. Each function resolves `name` in `area` (core/
// file_area.h), sets the mode from `mode_letter` ('b' binary, any other
// letter text) and returns a new open buffered file that the caller owns, or
// null when the file cannot be opened or there is no memory for the object.

// An existing file for reading, shared with other opens: the disk file,
// else a member of a registered package in the same directory.
std::unique_ptr<CBufferedFile> OpenBufferedRead(int area, const CDynString& name, char mode_letter);

// An existing disk file for reading and writing, shared with other opens.
std::unique_ptr<CBufferedFile> OpenBufferedReadWrite(int area, const CDynString& name,
                                                     char mode_letter);

// A new, empty disk file for writing and reading (an existing file is
// replaced). The fourth argument is not used.
std::unique_ptr<CBufferedFile> OpenBufferedWrite(int area, const CDynString& name, char mode_letter,
                                                 int unused = 0);
