#pragma once

#include <cstdint>

#include "model/word.h"

// The word that the dictionaries hand back and word analysis builds, with a
// kind number (1 for both). It adds the Simple operations on its entry list.
class CSimpleWord : public CWord {
public:
    // Language codes 999, kind 0, no entries.
    CSimpleWord() = default;
    CSimpleWord(std::int32_t kind, std::int32_t language, std::int32_t secondLanguage);

    // Also copies the kind.
    CWordBodyBase* Clone() const override;

    std::int32_t GetKind() const { return kind_; }

    // Empties the entry list.
    void SimpleClear() override;
    // The entry list becomes a copy of the other word's (sharing the entry
    // bodies); a body without an entry list counts as an empty one.
    void SimpleCopyFrom(const CWordBodyBase& other) override;
    // The other word's entry list becomes a copy of this one's; a body
    // without an entry list is left alone.
    void SimpleCopyTo(CWordBodyBase& other) const override;
    // Removes entry i, the later ones moving down one place; an index not
    // below the count changes nothing.
    void SimpleRemoveAt(std::uint8_t index) override;
    // Entry i (below the count) becomes a new empty CDictEntryEx with the
    // codes '*' and '1', the numbers 0 and an empty text.
    void SimpleResetEntry(std::uint8_t index) override;
    // 0, whatever the kind.
    std::int32_t SimpleKind() const override { return 0; }

protected:
    CSimpleWord(const CSimpleWord& other) = default;

private:
    std::int32_t kind_ = 0;
};
