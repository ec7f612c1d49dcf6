/*
 * Gives byte and line access to a file through one window that caches a stretch of the inner
 * stream. Reads ask GetWindow for the bytes at position_; writes change the window in PutRawByte
 * and mark it dirty, and Flush carries it to the inner stream before the window moves or the file
 * is closed, deleted or destroyed. Seek only sets position_, so LoadWindow and Flush both position
 * the inner stream themselves before a transfer. An error taken from the inner stream stays in
 * error_ and stops further reads and writes until the caller clears it.
 */
#include "core/buffered_file.h"

#include <cstring>
#include <new>

#include "core/file_area.h"
#include "core/file_names.h"
#include "core/file_open.h"
#include "core/heap_seam.h"
#include "platform/file_error.h"

namespace {

constexpr unsigned char kCarriageReturn = 13;
constexpr unsigned char kLineFeed = 10;

// ReadLine scans the window this many bytes at a time.
constexpr std::uint32_t kLineChunk = 80;

void AppendBytes(CDynString& text, const unsigned char* bytes, std::uint32_t count) {
    if (count == 0) {
        return;
    }
    // The old length is the offset for the new bytes, so it is taken before the buffer grows: 5
    // characters plus 3 bytes are copied to offset 5 and give length 8.
    const std::uint32_t length = text.GetLength();
    std::memcpy(text.GetBuffer(length + count) + length, bytes, count);
    text.SetLength(length + count);
}

std::unique_ptr<CBufferedFile> MakeBuffered(int area, const CDynString& name, bool share,
                                            bool write, char mode_letter) {
    // The nothrow form turns a failed allocation into null, which both callers check before they
    // open the file.
    std::unique_ptr<CBufferedFile> file(
        new (std::nothrow) CBufferedFile(ResolvedFileName(area, name), share, write, true));
    if (file != nullptr) {
        file->SetMode(mode_letter);
    }
    return file;
}

// An existing file, shared with other opens, for reading and, when `write`
// is set, writing.
std::unique_ptr<CBufferedFile> OpenBufferedExisting(int area, const CDynString& name, bool write,
                                                    char mode_letter) {
    std::unique_ptr<CBufferedFile> file = MakeBuffered(area, name, true, write, mode_letter);
    // Both checks are needed: Open marks the file open even when positioning the new inner stream
    // left an error, and OpenExisting then still returns 0.
    if (file == nullptr || file->OpenExisting() != 0 || file->GetError() != FILE_OK) {
        return nullptr;
    }
    return file;
}

} // namespace

void CBufferedFile::WindowDeleter::operator()(unsigned char* window) const noexcept {
    HeapFree(window);
}

CBufferedFile::CBufferedFile(const CDynString& name, bool share, bool write, bool read)
    : CFileObject(name, share, write, read) {}

CBufferedFile::~CBufferedFile() {
    // Must happen in the body, while the window and the inner stream still exist. An error from
    // this flush goes with the object, so a caller that needs it flushes and asks GetError first.
    Flush();
}

// The names reaching the inner opens are resolved already; they are opened
// as given, so that a bare name (from an area without a directory) is not
// put into another area's directory.
void CBufferedFile::Open() {
    if (!IsClosed()) {
        return;
    }
    // After a Close the inner stream is still there and only needs reopening; its position does
    // not matter, as each window load and flush seeks first.
    if (inner_ != nullptr) {
        inner_->Open();
    } else {
        if (!write_) {
            inner_ = OpenFile(AREA_AS_GIVEN, name_);
        } else if (share_) {
            inner_ = OpenReadWrite(AREA_AS_GIVEN, name_);
        } else {
            inner_ = OpenReadWriteOrPacked(AREA_AS_GIVEN, name_);
        }
        // open_ stays false here, which is how OpenExisting recognises the failure.
        if (inner_ == nullptr) {
            error_ = FILE_OPEN_ERROR;
            return;
        }
        inner_->Seek(position_);
        TakeInnerError();
    }
    open_ = true;
    eof_ = false;
}

void CBufferedFile::Close() {
    Flush();
    open_ = false;
}

void CBufferedFile::Delete() {
    // Flushing first also clears dirty_, so the destructor does not write these bytes after the
    // file is gone.
    Flush();
    if (inner_ != nullptr) {
        inner_->Delete();
    } else {
        DeleteAreaFile(AREA_AS_GIVEN, name_);
    }
    open_ = false;
}

void CBufferedFile::Create() {
    if (!IsClosed() || inner_ != nullptr) {
        return;
    }
    inner_ = OpenWin32File(AREA_AS_GIVEN, name_, 0);
    if (inner_ == nullptr) {
        error_ = FILE_OPEN_ERROR;
        return;
    }
    TakeInnerError();
    // Unlike in Open, an inner error leaves the file closed here.
    if (error_ == FILE_OK) {
        open_ = true;
    }
}

int CBufferedFile::OpenExisting() {
    Open();
    if (!IsClosed()) {
        return 0;
    }
    const int error = platform::LastFileError();
    // The fallback keeps a failed open from returning 0, which means success, when the system
    // recorded no error.
    return error != platform::kFileErrorNone ? error : platform::kFileErrorGeneralFailure;
}

void CBufferedFile::Reopen() {
    Open();
}

void CBufferedFile::CloseFile() {
    Close();
}

bool CBufferedFile::IsEOF() const {
    return eof_;
}

std::int32_t CBufferedFile::Seek(std::int32_t position) {
    if (error_ == FILE_OK) {
        eof_ = false;
        // The window stays loaded, so a seek to a position it covers costs no new read.
        position_ = position;
    }
    return error_;
}

std::int32_t CBufferedFile::Tell() const {
    return position_;
}

void CBufferedFile::SetMode(char mode_letter) {
    mode_ = mode_letter == 'b' ? kBinary : kText;
}

void CBufferedFile::TakeInnerError() {
    if (inner_ != nullptr && inner_->GetError() != FILE_OK) {
        error_ = inner_->GetError();
        // Cleared so that the same error is not taken again after the caller has cleared the
        // file's own.
        inner_->ClearError();
    }
}

bool CBufferedFile::HaveWindow() {
    if (inner_ == nullptr) {
        return false;
    }
    if (window_ == nullptr) {
        window_.reset(static_cast<unsigned char*>(HeapAllocate(kWindowSize)));
        if (window_ == nullptr) {
            error_ = FILE_NO_MEMORY;
            return false;
        }
    }
    return true;
}

void CBufferedFile::LoadWindow(std::int32_t position) {
    // Changed bytes belong at the old window_start_, so they must go out before the window is
    // refilled. Callers have already had HaveWindow succeed, so inner_ and window_ are not null.
    Flush();
    inner_->Seek(position);
    std::uint32_t count_read = 0;
    inner_->ReadSome(window_.get(), kWindowSize, count_read);
    // A package member answers a read at its end with a read error where a
    // disk file answers with no bytes; both are the end of the data here, so
    // that a file reads the same from a package as from disk.
    if (count_read == 0 && inner_->GetError() == FILE_READ_ERROR) {
        inner_->ClearError();
        // Puts the error back where data should have come: with a length of 100, a failed read at
        // 40 remains an error, while one at 100 is just the end.
        if (position < 0 || position < inner_->GetLength()) {
            inner_->SetError(FILE_READ_ERROR);
        }
    }
    window_fill_ = static_cast<std::int32_t>(count_read);
    window_start_ = position;
    dirty_ = false;
    TakeInnerError();
}

// The result points into the window and holds only until the next load.
unsigned char* CBufferedFile::GetWindow(std::int32_t position, std::uint32_t& count) {
    if (!HaveWindow()) {
        return nullptr;
    }
    // The sums are done in 64 bits so that a position near the 32-bit limit cannot wrap.
    const std::int64_t start = window_start_;
    const std::int64_t end = start + window_fill_;
    // With a full window at 4096, 80 bytes at 8000 end at 8080 and are served in place; 80 bytes
    // at 8150 would end at 8230, past 8192, so the window is reloaded at 8150.
    if (position >= start && std::int64_t{position} + count <= end) {
        return window_.get() + (position - window_start_);
    }
    // A window that came back short holds the end of the data: a read that
    // runs past it takes what is left, nothing at the end, rather than
    // reading the file again for every line of its last few hundred bytes.
    if (window_fill_ > 0 && window_fill_ < static_cast<std::int32_t>(kWindowSize) &&
        position >= start && position <= end) {
        count = static_cast<std::uint32_t>(end - position);
        return window_.get() + (position - window_start_);
    }
    if (count > kWindowSize) {
        return nullptr;
    }
    LoadWindow(position);
    if (count > static_cast<std::uint32_t>(window_fill_)) {
        count = static_cast<std::uint32_t>(window_fill_);
    }
    return window_.get();
}

void CBufferedFile::Flush() {
    if (inner_ == nullptr || window_ == nullptr || !dirty_ || window_fill_ == 0) {
        return;
    }
    inner_->Seek(window_start_);
    // Writes the window's whole filled part, not just the changed bytes.
    inner_->Write(window_.get(), static_cast<std::uint32_t>(window_fill_));
    if (inner_->GetError() != FILE_OK) {
        // The bytes did not reach the file: the window must not show them.
        window_fill_ = 0;
    }
    TakeInnerError();
    // Cleared after a failure too, so the lost bytes are not written again later.
    dirty_ = false;
}

std::uint32_t CBufferedFile::ReadWindowed(unsigned char* buffer, std::uint32_t count) {
    std::uint32_t done = 0;
    while (done < count && error_ == FILE_OK) {
        // A count of 10000 is asked for as 4096, 4096 and 1808, since GetWindow refuses more than
        // a window.
        std::uint32_t piece = count - done < kWindowSize ? count - done : kWindowSize;
        const unsigned char* bytes = GetWindow(position_, piece);
        if (bytes == nullptr || piece == 0) {
            // A load that failed without data ends here too, so GetError tells an error from the
            // real end.
            eof_ = true;
            break;
        }
        std::memcpy(buffer + done, bytes, piece);
        position_ += static_cast<std::int32_t>(piece);
        done += piece;
    }
    return done;
}

std::uint32_t CBufferedFile::Read(void* buffer, std::uint32_t count) {
    if (buffer == nullptr || count == 0 || error_ != FILE_OK || inner_ == nullptr) {
        return 0;
    }
    return ReadWindowed(static_cast<unsigned char*>(buffer), count);
}

int CBufferedFile::GetChar() {
    while (error_ == FILE_OK) {
        std::uint32_t count = 1;
        const unsigned char* bytes = GetWindow(position_, count);
        if (bytes == nullptr || count == 0) {
            break;
        }
        // Advancing before the test consumes a skipped carriage return as well.
        ++position_;
        if (mode_ == kText && bytes[0] == kCarriageReturn) {
            continue;
        }
        return bytes[0];
    }
    eof_ = true;
    return -1;
}

void CBufferedFile::ReadLine(CDynString& line) {
    line.Empty();
    if (error_ != FILE_OK) {
        return;
    }
    Open();
    const bool text = mode_ == kText;
    // Kept across chunks, so a carriage return that ends one chunk still pairs with a line feed
    // that starts the next.
    bool after_return = false;
    unsigned char stored[kLineChunk];
    // Tested only between chunks, so a piece can reach 29999 + 80 = 30079 characters.
    while (line.GetLength() < kLinePiece) {
        std::uint32_t count = kLineChunk;
        const unsigned char* bytes = GetWindow(position_, count);
        if (bytes == nullptr || count == 0 || error_ != FILE_OK) {
            // Text appended from earlier chunks stays in the line, which is how a last line
            // without a line end comes whole.
            eof_ = true;
            return;
        }
        std::uint32_t kept = 0;
        for (std::uint32_t i = 0; i < count; ++i) {
            const unsigned char byte = bytes[i];
            bool ends = false;
            if (byte == 0) {
                ends = true;
            } else if (byte == kLineFeed && (!text || after_return)) {
                ends = true;
            } else if (byte == kCarriageReturn && text) {
                after_return = true;
                // Skips the reset below, so the next byte still sees the carriage return.
                continue;
            } else {
                stored[kept++] = byte;
            }
            if (ends) {
                // Consumes just the line and its end: for "ab", carriage return, line feed, "cd"
                // the end is at i = 3, so the position moves by 4 and the next call starts at "c".
                position_ += static_cast<std::int32_t>(i + 1);
                AppendBytes(line, stored, kept);
                return;
            }
            after_return = false;
        }
        position_ += static_cast<std::int32_t>(count);
        AppendBytes(line, stored, kept);
    }
}

int CBufferedFile::PutRawByte(int byte) {
    if (error_ != FILE_OK || !HaveWindow()) {
        return -1;
    }
    // Writing may extend the window's data up to the window's size; a
    // position anywhere else gets the window loaded there first.
    const std::int64_t offset = std::int64_t{position_} - window_start_;
    // With 300 bytes loaded at 0, position 300 appends, but 301 forces a load: a gap would make
    // Flush write bytes that were never set.
    if (offset < 0 || offset > window_fill_ || offset >= kWindowSize) {
        LoadWindow(position_);
        if (error_ != FILE_OK) {
            return -1;
        }
    }
    const std::int32_t at = position_ - window_start_;
    const auto value = static_cast<unsigned char>(byte);
    window_.get()[at] = value;
    ++position_;
    dirty_ = true;
    if (at + 1 > window_fill_) {
        window_fill_ = at + 1;
    }
    // Returned as an unsigned value, so a stored 0xFF gives 255 and not the failure value -1.
    return value;
}

int CBufferedFile::PutChar(int character) {
    const auto value = static_cast<unsigned char>(character);
    // In text mode a line feed therefore moves the position by two.
    if (mode_ == kText && value == kLineFeed && PutRawByte(kCarriageReturn) < 0) {
        return -1;
    }
    return PutRawByte(value);
}

int CBufferedFile::WriteByte(int byte) {
    return PutChar(byte);
}

int CBufferedFile::NewLine() {
    return PutChar(kLineFeed);
}

std::int32_t CBufferedFile::Write(const void* bytes, std::uint32_t count) {
    const auto* characters = static_cast<const unsigned char*>(bytes);
    for (std::uint32_t i = 0; i < count; ++i) {
        PutChar(characters[i]);
    }
    // Counts the characters given, not the bytes stored: ten characters with one line feed take 11
    // bytes in text mode but return 10.
    return error_ == FILE_OK ? static_cast<std::int32_t>(count) : -1;
}

std::int32_t CBufferedFile::WriteString(const CDynString& text) {
    return Write(text.GetStr(), text.GetLength());
}

std::int32_t CBufferedFile::WriteLine(const CDynString& line) {
    WriteString(line);
    NewLine();
    return error_ == FILE_OK ? static_cast<std::int32_t>(line.GetLength()) : -1;
}

std::unique_ptr<CBufferedFile> OpenBufferedRead(int area, const CDynString& name,
                                                char mode_letter) {
    return OpenBufferedExisting(area, name, false, mode_letter);
}

std::unique_ptr<CBufferedFile> OpenBufferedReadWrite(int area, const CDynString& name,
                                                     char mode_letter) {
    return OpenBufferedExisting(area, name, true, mode_letter);
}

std::unique_ptr<CBufferedFile> OpenBufferedWrite(int area, const CDynString& name, char mode_letter,
                                                 int /*unused*/) {
    std::unique_ptr<CBufferedFile> file = MakeBuffered(area, name, false, true, mode_letter);
    if (file == nullptr) {
        return nullptr;
    }
    // Create and not Open, which would keep an existing file's contents. On a new object it either
    // opens the file or sets an error, so checking GetError is enough.
    file->Create();
    if (file->GetError() != FILE_OK) {
        return nullptr;
    }
    return file;
}
