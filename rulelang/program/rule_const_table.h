#pragma once

#include <cstdint>

#include "core/block_dyn.h"
#include "core/dyn_array.h"
#include "model/access_path.h"
#include "rulelang/vocabulary/attr_value.h"

// The constants of a compiled ruleset: the access paths and the values that
// its instructions name by 16-bit index. Index 0 of each list is reserved
// and means none: a count is 0 for an empty list and otherwise one more than
// the number of stored entries.
//
// Failures go to the error word, which the table never clears: 3000 when
// memory ran out (the list that failed is emptied), 3001 for a malformed
// access-path record read by Load, 3002 for an index out of range, 3050 when
// a list would need an index beyond 16 bits. Once it is set, Add* store
// nothing and Save gives the empty block.
//
// The image (Save, Load), little-endian:
//   16-bit P (the access-path count minus one, 0 for none), P records
//   (entries 1 to P), 16-bit V, V records; each record is a 16-bit length
//   and that many bytes.
// An access-path record is 0x10; per node-path step 0x80 and the step's
// operation, node type and child index, one byte each; 0x81 and the access
// mode (one byte) when not 0; 0x83 and the pair selector (signed 32-bit)
// when not 0; 0x84 and the translation selector (signed 32-bit) when not
// 0; 0x85 and the part of speech when not 0; 0x82 and 1 on the target side;
// last 0x86. A value record is the kind byte, then for kinds 1 and 3 the
// number (signed 32-bit), for kinds 2 and 4 the text and a zero byte.
class CRuleConstTable {
public:
    static constexpr std::int32_t kErrorMalformedPath = 3001;
    static constexpr std::int32_t kErrorBadIndex = 3002;
    static constexpr std::int32_t kErrorTooMany = 3050;

    CRuleConstTable();
    // Copies both lists and the error word.
    CRuleConstTable(const CRuleConstTable& other);
    CRuleConstTable& operator=(const CRuleConstTable& other);
    ~CRuleConstTable() = default;

    std::int32_t GetError() const { return error_; }
    std::uint32_t GetAccessPathCount() const { return paths_.GetCount(); }
    std::uint32_t GetValueCount() const { return values_.GetCount(); }

    // The index of a stored path equal to `path` (node-path steps, access
    // mode, side, pair and translation selectors, part of speech), storing
    // it first when there is none. 0 for the empty path (no steps, every
    // selector 0) and when the error word is set or gets set.
    std::uint16_t AddAccessPath(const CAccessPath& path);
    // The same for a value, compared with CAttrValue::Equals; 0 for a value
    // of kind 0.
    std::uint16_t AddValue(const CAttrValue& value);

    // The stored path; a shared empty path for index 0 and, setting error
    // 3002, for an index at or beyond the count.
    const CAccessPath& AccessPath(std::uint32_t index) const;
    // The stored value; the shared empty value for index 0 and, setting
    // error 3002, for an index at or beyond the count.
    const CAttrValue& Value(std::uint32_t index) const;

    // The image; the empty block when the error word is set or a count, a
    // record length or the whole image does not fit in 16 bits.
    CBlockDyn Save() const;
    // Replaces the contents by those of an image. An empty image gives the
    // empty table. False, keeping the entries read so far, when the image
    // is malformed: a count, a length or a record running past the bytes
    // given, an access-path record that does not start with 0x10 or breaks
    // off before its 0x86 (both also set error 3001), a value record whose
    // number or text breaks off. Does nothing, answering false, when the
    // error word is set.
    bool Load(const unsigned char* bytes, std::uint32_t length);
    bool Load(const CBlockDyn& image) { return Load(image.GetData(), image.GetLength()); }

private:
    // Makes the arrays report memory failures into the error word.
    void WatchArrays();
    // The index that a new entry of a list with `count` entries gets (the
    // count, or 1 for an empty list), or 0 with error 3050 when it would not
    // fit in 16 bits.
    std::uint16_t NextIndex(std::uint32_t count);

    CDynArray<CAccessPath> paths_;
    CDynArray<CAttrValue> values_;
    // Look-ups out of range record 3002 here without changing the table.
    mutable std::int32_t error_ = 0;
};
