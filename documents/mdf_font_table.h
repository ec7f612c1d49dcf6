#pragma once

#include <cstdint>
#include <memory>

#include "core/dyn_string.h"
#include "documents/mdf_code.h"

// One font of a document, written in a file as the code "dh0" with its
// index, name, family, size and third text.
class CMdfFontEntry {
public:
    // Size 24 half-points, empty texts.
    CMdfFontEntry() = default;
    // A font of size 24 with that name.
    explicit CMdfFontEntry(const CDynString& name) : name_(name) {}
    CMdfFontEntry(const CDynString& name, const CDynString& family, std::int32_t size,
                  const CDynString& third)
        : name_(name), family_(family), size_(size), third_(third) {}

    const CDynString& GetName() const { return name_; }
    // The family keyword (the RTF filter writes an empty one as "fnil").
    const CDynString& GetFamily() const { return family_; }
    // In half-points.
    std::int32_t GetSize() const { return size_; }
    const CDynString& GetThird() const { return third_; }

    // Equal sizes and equal texts, character for character.
    friend bool operator==(const CMdfFontEntry& a, const CMdfFontEntry& b);

private:
    CDynString name_;
    CDynString family_;
    std::int32_t size_ = 24;
    CDynString third_;
};

// The "dh0" code of a font under `index`.
CMdfCode MdfFontCode(std::int32_t index, const CMdfFontEntry& entry);

// The fonts of a document, newest first, each under an index that the
// character code "cg1" refers to. Fonts read from a file keep the indexes
// the file gives them; fonts the program adds are numbered from 4096, so
// the two ranges never meet. Indexes are written as four digits: a table
// whose next index would pass 9999 refuses new fonts with status
// MDF_MEMORYALLOCERROR.
class CMdfFontTable {
public:
    static constexpr std::uint16_t kFirstAddedIndex = 4096;

    CMdfFontTable() = default;
    CMdfFontTable(const CMdfFontTable&) = delete;
    CMdfFontTable& operator=(const CMdfFontTable&) = delete;
    ~CMdfFontTable() { Clear(); }

    // 0, or MDF_MEMORYALLOCERROR once a font was refused.
    std::int32_t GetStatus() const { return status_; }
    // The index of an entry equal to `entry`; otherwise `entry` is stored
    // under the next free index, which is answered. -1 when it is refused.
    std::int32_t FindOrAdd(const CMdfFontEntry& entry);
    // Stores `entry` under `index`, replacing the entry with that index or
    // adding a node at the head; the next free index passes `index`. A node
    // that cannot be allocated is not added.
    void SetAt(std::uint16_t index, const CMdfFontEntry& entry);
    // The entry with that index, or a default entry.
    CMdfFontEntry GetByIndex(std::uint16_t index) const;
    // The entry at a list position (0 the newest), or a default entry.
    CMdfFontEntry GetAt(std::uint32_t position) const;
    std::uint32_t GetCount() const { return count_; }
    std::uint16_t GetNextIndex() const { return next_index_; }
    // The "dh0" code of the font at a list position; an empty code past the
    // end.
    CMdfCode GetFontCode(std::uint32_t position) const;
    // The index of the font at a list position, or 0.
    std::uint16_t GetIndexAt(std::uint32_t position) const;
    // Makes this table a copy of `other`: its fonts under their indexes, in
    // its order, and its next free index. A font that cannot be allocated
    // is left out.
    void Assign(const CMdfFontTable& other);
    // Deletes every font; the next free index stays.
    void Clear();

private:
    struct Node {
        std::uint16_t index;
        CMdfFontEntry entry;
        std::unique_ptr<Node> next;
    };

    const Node* NodeAt(std::uint32_t position) const;

    std::int32_t status_ = 0;
    std::unique_ptr<Node> head_;
    std::uint32_t count_ = 0;
    std::uint16_t next_index_ = kFirstAddedIndex;
};
