#pragma once

#include <cstdint>

#include "core/dyn_string.h"

class CSimpleWordRef;

// The record object through which a keyed table reads and writes one record
// at a time: the table moves bytes, the record object turns them into the
// object it carries and back, and gives the key the record is stored under.
// Every record class of the dictionaries and the rule files derives from it;
// the base carries nothing and packs nothing. The table never owns its record
// object.
//
// The table calls, to read: Clear; SetKey (the table's current key);
// Reserve (stored length + 2); fills the buffer; Unpack; then GetKey for its
// new current key. To write: GetKey (the key to store under); Pack; Length;
// Data; it writes Length bytes from Data; then GetKey again.
class CTableRecord {
public:
    CTableRecord() = default;
    CTableRecord(const CTableRecord&) = delete;
    CTableRecord& operator=(const CTableRecord&) = delete;
    // Frees the buffer.
    virtual ~CTableRecord();

    // The record's buffer; the base answers null, every record class that
    // packs answers its buffer.
    virtual unsigned char* Data();
    // Makes the buffer hold at least `length` bytes. A buffer whose capacity
    // is at least `length` is answered unchanged, contents kept. Otherwise the
    // old buffer is freed (its contents are not kept) and one of length + 1
    // bytes is allocated, with capacity `length`; when the heap refuses, the
    // buffer is null, the status becomes TBL_MEMORY (15) and the answer is
    // null.
    virtual unsigned char* Reserve(std::uint32_t length);
    // Copies in the object the record carries (a word for entry records);
    // also the hook through which other records convert an outside object
    // (CopyFrom). The base does nothing.
    virtual void SetObject(const CSimpleWordRef& object);
    // Copies the carried object out (CopyTo). The base does nothing.
    virtual void GetObject(CSimpleWordRef& object);
    // The number of valid bytes after Pack; 0 in the base.
    virtual std::uint32_t Length();
    // Forgets the carried object. The base does nothing.
    virtual void Clear();
    // The key under which the carried object is stored; empty in the base.
    virtual CDynString GetKey();
    // The key of the record just read; the base drops it.
    virtual void SetKey(CDynString key);
    // Bytes of the buffer to the carried object. The base does nothing.
    virtual void Unpack();
    // The carried object to bytes of the buffer, and Length. The base does
    // nothing.
    virtual void Pack();

    // 0, or TBL_MEMORY once Reserve failed. The record never clears it; its
    // owner does (the table takes it after Pack).
    std::int32_t GetStatus() const { return status_; }
    void SetStatus(std::int32_t status) { status_ = status; }
    // The usable size of the buffer.
    std::uint32_t GetCapacity() const { return capacity_; }

protected:
    // The buffer as Reserve left it, or null.
    unsigned char* Buffer() const { return buffer_; }

    // The key field for record classes that keep their key themselves
    // (their GetKey answers it, their SetKey stores it).
    CDynString key_;

private:
    std::int32_t status_ = 0;
    unsigned char* buffer_ = nullptr;
    std::uint32_t capacity_ = 0;
};
