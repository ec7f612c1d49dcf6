#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "core/shared_body.h"
#include "model/contraction_map.h"
#include "model/tree_table.h"
#include "model/word_record_ref.h"

// The state of one sentence that outlives the rule run and travels between
// the engine and its host as text: two tree tables of noun phrases for
// pronoun resolution, the source-side and target-side contraction maps, and
// one word record per source word.
//
// A copy-on-write handle: copies share one body, and every setter first
// gives the handle a body of its own (a copy shares the tree tables and the
// word records, and copies the maps). A handle without a body answers with
// empty tables, maps and records. When a body cannot be made or copied, the
// status becomes 3000, the handle is left without a body and the change is
// skipped.
class CSentenceRecordRef {
public:
    // The handle's status: 0, or 3000 after a body could not be made or
    // copied.
    std::int32_t GetStatus() const { return status_; }
    // The record's status: 0, or 3000 once the word-record array failed to
    // grow (every word record then reads as empty).
    std::int32_t GetRecordStatus() const;
    bool IsEmpty() const { return body_.Get() == nullptr; }

    // Handles sharing the tables; a tree stored through them makes the
    // table a body of its own and so does not reach the record.
    CTreeTable GetTreeTable1() const;
    CTreeTable GetTreeTable2() const;
    // The record's own tables, for storing trees in them: the record body is
    // made unique first (its copies keep their tables). Null when that
    // failed.
    CTreeTable* EditTreeTable1();
    CTreeTable* EditTreeTable2();

    CContractionMap GetContractionMap1() const;
    CContractionMap GetContractionMap2() const;
    void SetContractionMap1(const CContractionMap& map);
    void SetContractionMap2(const CContractionMap& map);

    // A handle sharing record `index`; empty at or beyond the count.
    CWordRecordRef GetWordRecord(std::uint32_t index) const;
    // Stores `record` at `index`, raising the count to index + 1 when it was
    // lower; the records between read as empty.
    void SetWordRecord(std::uint32_t index, const CWordRecordRef& record);
    std::uint32_t GetWordRecordCount() const;

    // Fields: tree table 1, tree table 2, "contract", contraction map 1,
    // contraction map 2, the record count ("0" alone when there are none)
    // and each word record.
    CDynString ToText() const;
    // Releases the body; a non-empty text makes a new one read from it. A
    // text whose third field is the count (written before contraction maps
    // were kept) reads with empty maps. A count larger than the fields that
    // follow is cut to them.
    void FromText(const CDynString& text);

private:
    friend class CBinArchive;

    struct Body {
        Body() = default;
        // Shares the tables and records, copies the maps. A copy whose record
        // array cannot be had keeps `copyFailed` set.
        Body(const Body& other);
        Body& operator=(const Body&) = delete;
        ~Body();

        // Makes room for n records; on failure frees the array, leaves it
        // missing and sets the status to 3000.
        bool Grow(std::uint32_t n);
        void FreeRecords();

        std::int32_t status = 0;
        std::uint32_t refs = 1;
        CTreeTable table1;
        CTreeTable table2;
        CContractionMap map1;
        CContractionMap map2;
        CWordRecordRef* records = nullptr;
        std::uint32_t count = 0;
        std::uint32_t capacity = 0;
        bool copyFailed = false;
    };

    // The body, made unique (OwnBody); null when that failed.
    Body* Edit();

    std::int32_t status_ = 0;
    SharedBody<Body> body_;
};
