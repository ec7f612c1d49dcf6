#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "core/shared_body.h"
#include "documents/mdf_array.h"
#include "documents/mdf_code_list.h"

// The shared body of a style entry.
struct CMdfStyleBody {
    std::uint32_t refs = 0;
    std::uint16_t number = 0;
    // The style's own codes; the full format adds those of the styles it is
    // based on (CMdfStyleTable::GetDefinition).
    CMdfCodeList definition;
    CDynString name;
    // Its own number for a root style.
    std::uint16_t based_on = 0;
    // Groups a style with the variants made for it.
    std::uint16_t origin = 0;
    // Whether derived styles may be based on this one.
    std::uint8_t flag = 0;
};

// One style: a copy-on-write handle. In a file a style is the code "de0"
// (number, based-on number, origin number, name, flag), the codes of its own
// definition and the code "df0".
class CMdfStyleEntry {
public:
    CMdfStyleEntry() = default;

    bool IsEmpty() const { return body_.Get() == nullptr; }
    // 0 (an empty list) for an empty handle.
    std::uint16_t GetNumber() const;
    std::uint16_t GetBasedOn() const;
    std::uint16_t GetOrigin() const;
    std::uint8_t GetFlag() const;
    CDynString GetName() const;
    CMdfCodeList GetDefinition() const;
    // Replaces everything at once, in a body of the entry's own. False,
    // with status MDF_MEMORYALLOCERROR, when the heap refuses.
    bool Set(std::uint16_t number, std::uint16_t based_on, std::uint16_t origin,
             const CDynString& name, const CMdfCodeList& definition, std::uint8_t flag);
    // The style as written in a file; empty for an empty handle.
    CDynString GetText() const;

    std::int32_t GetStatus() const { return status_; }

private:
    std::int32_t status_ = 0;
    SharedBody<CMdfStyleBody> body_;
};

// The styles of a document, in the order they were defined; the paragraph
// code "pa1" refers to them by number. Numbers given by the table start at
// 1024. Styles are written as four digits: a number above 9999, a table of
// more than 65535 styles, or one the heap refuses to grow takes status
// MDF_MEMORYALLOCERROR, which stays.
class CMdfStyleTable {
public:
    static constexpr std::uint16_t kFirstNumber = 1024;

    CMdfStyleTable() = default;
    CMdfStyleTable(const CMdfStyleTable&) = delete;
    CMdfStyleTable& operator=(const CMdfStyleTable&) = delete;

    std::int32_t GetStatus() const { return status_; }
    std::uint16_t GetNextNumber() const { return next_number_; }

    // Appends a style; the next number passes its number. False when the
    // table refuses it (its status is then set; a full table is emptied).
    bool Define(const CDynString& name, std::uint16_t origin, std::uint16_t number,
                std::uint16_t based_on, const CMdfCodeList& definition, std::uint8_t flag);
    // Defines a root style (based on itself, flag 1) under the next number
    // and answers that number; 0 when it was refused.
    std::uint16_t Add(const CDynString& name, std::uint16_t origin, const CMdfCodeList& definition);
    // The number of a style of `origin` whose full definition equals
    // `definition`; when there is none, a new style for it: based on the
    // last style of that origin whose flag is set, holding only the codes
    // that differ from that style's own, or a root style (flag 0) without
    // one. 0 with the table's status set.
    std::uint16_t FindOrAddDerived(const CDynString& name, std::uint16_t origin,
                                   const CMdfCodeList& definition);
    // Defines a style from the codes of one "de0" ... "df0" run of a file.
    // False when the list does not begin with "de" (nothing changes) or the
    // table's status is set afterwards.
    bool DefineFromCodes(const CMdfCodeList& codes);
    // The full definition of a style: its own codes and those of the styles
    // it is based on, the nearer style's code winning where both have the
    // letters; in override order the based-on style's codes come first.
    // Cached per style. A chain that comes back to a style already visited
    // ends there. An empty list for an unknown number.
    CMdfCodeList GetDefinition(std::uint16_t number, bool override_order = false);
    // The origin of a style (the number its source gave it, which the
    // filters write back as the output number); 0 for an unknown number.
    std::uint16_t GetOrigin(std::uint16_t number) const;
    // The style's own codes as defined, no base style's merged; empty for
    // an unknown number.
    CMdfCodeList GetOwnDefinition(std::uint16_t number) const;
    // Adds a style of a source style sheet whose styles name their bases by
    // the source's own numbers (`origin`, `base_origin`), a base possibly
    // coming later: the style gets the next number and is based on the first
    // style of origin `base_origin`, or, while there is none, on itself until
    // a style of that origin is added. A style whose origin is its base's
    // is a root style, as Add makes it; it too becomes the base of the
    // styles that wait for its origin. The new number, or 0 when the table
    // refuses (its status set) or already has a status.
    std::uint16_t AddWithBase(const CDynString& name, std::uint16_t origin,
                              std::uint16_t base_origin, const CMdfCodeList& definition);
    // The name of a style; empty for an unknown number.
    CDynString GetName(std::uint16_t number) const;
    // The number of the style a style is based on (its own for a root
    // style); 0 for an unknown number.
    std::uint16_t GetBaseStyle(std::uint16_t number) const;
    // The position of the style with that number, or -1.
    std::int32_t Find(std::uint16_t number) const;
    // A copy of the entry at a position; an empty handle out of range.
    CMdfStyleEntry GetAt(std::uint32_t position) const;
    std::uint32_t GetCount() const { return entries_.GetCount(); }
    // Removes every style; the next number is 1024 again. The status stays.
    void Clear();

private:
    struct Slot {
        CMdfStyleEntry entry;
        // The full definition, valid while `resolved` is set.
        CMdfCodeList definition;
        bool resolved = false;
        // The origin of a base not yet added (AddWithBase); -1 for none.
        std::int32_t pending_base = -1;
    };

    // Forgets every resolved definition, which a new or changed style may
    // change.
    void ForgetResolved();

    // The next number for a new style, counted on; 0 (and the status set)
    // when it would not fit.
    std::uint16_t TakeNextNumber();
    CMdfCodeList Resolve(std::uint32_t position, bool override_order);
    void Refuse();

    std::int32_t status_ = 0;
    CMdfArray<Slot> entries_;
    std::uint16_t next_number_ = kFirstNumber;
    // Whether some slot holds a resolved definition.
    bool any_resolved_ = false;
};
