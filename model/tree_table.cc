/*
 * Keeps trees in a flat array of slots and turns a key into a set of slots with Select and
 * ForEachSlot. Storing and looking up share that mapping, so they agree on the numbering. A rising
 * counter stamps each store, and Find compares the stamps on behalf of GetTree and FindLatestTree.
 * Changes go through OwnBody first, so other copies of the handle do not see them. ToText and
 * FromText handle the same fields in the same order and must change together.
 */
#include "model/tree_table.h"

#include <cstddef>

#include "core/own_body.h"
#include "model/tree_text.h"
#include "rulelang/vocabulary/grammar_codes.h"

namespace {

// The indexes one key component selects: [first, last].
struct Range {
    std::uint32_t first;
    std::uint32_t last;
};

template <std::size_t N> Range Select(std::int32_t code, const std::int32_t (&codes)[N]) {
    for (std::uint32_t i = 0; i < N; ++i) {
        if (codes[i] == code) {
            return {i, i};
        }
    }
    // A code not in the list, 0 included, widens the selection to the whole dimension instead of
    // selecting nothing.
    return {0, N - 1};
}

// The order of the codes in these four arrays fixes the slot numbers, and with them the field
// order of the text form; reordering them would misplace trees in texts already written.
constexpr std::int32_t kPersons[] = {kValueFirstPerson, kValueSecondPerson, kValueThirdPerson};
constexpr std::int32_t kNumbers[] = {kValueNumSingular, kValueNumPlural};
constexpr std::int32_t kGenders[] = {kValueGenMasculine, kValueGenFeminine, kValueGenNeuter};
constexpr std::int32_t kHumans[] = {kValueHuman, kValueNonHuman};

// Calls visit(slot) for every slot of the key's range, in slot order.
template <typename Visit> void ForEachSlot(const CTreeKey& key, Visit visit) {
    const Range p = Select(key.GetPerson(), kPersons);
    const Range n = Select(key.GetNumber(), kNumbers);
    const Range g = Select(key.GetGender(), kGenders);
    const Range a = Select(key.GetHuman(), kHumans);
    for (std::uint32_t pi = p.first; pi <= p.last; ++pi) {
        for (std::uint32_t ni = n.first; ni <= n.last; ++ni) {
            for (std::uint32_t gi = g.first; gi <= g.last; ++gi) {
                for (std::uint32_t ai = a.first; ai <= a.last; ++ai) {
                    // Mixed-radix index with humanness varying fastest. Third person, plural,
                    // feminine, not human is pi 2, ni 1, gi 1, ai 1: ((2 * 2 + 1) * 3 + 1) * 2 + 1
                    // = 33.
                    visit(((pi * 2 + ni) * 3 + gi) * 2 + ai);
                }
            }
        }
    }
}

CDynString Number(std::uint32_t value) {
    return CDynString::FromULong(value, 0, 0, ' ');
}

} // namespace

CNodeRef CTreeTable::Find(const CTreeKey& key, std::uint32_t& stamp) const {
    stamp = 0;
    CNodeRef found;
    const Body* body = body_.Get();
    if (body == nullptr) {
        return found;
    }
    bool any = false;
    ForEachSlot(key, [&](std::uint32_t slot) {
        // `any` lets the first tree found win even with stamp 0, which a plain comparison with the
        // starting value would reject. After that only a greater stamp replaces it, so the earlier
        // slot wins a tie.
        if (body->trees[slot].IsEmpty() || (any && body->stamps[slot] <= stamp)) {
            return;
        }
        any = true;
        stamp = body->stamps[slot];
        found = body->trees[slot];
    });
    return found;
}

CNodeRef CTreeTable::GetTree(const CTreeKey& key) const {
    std::uint32_t stamp = 0;
    return Find(key, stamp);
}

void CTreeTable::SetTree(const CTreeKey& key, const CNodeRef& tree) {
    Body* body = OwnBody(body_, status_);
    if (body == nullptr) {
        return;
    }
    // Raised before use, so the first store in a new body gets stamp 1. Storing an empty handle
    // also takes a stamp, and it clears the slots of the range.
    const std::uint32_t stamp = ++body->counter;
    ForEachSlot(key, [&](std::uint32_t slot) {
        body->trees[slot] = tree;
        body->stamps[slot] = stamp;
    });
}

CNodeRef CTreeTable::FindLatestTree(bool firstSingular, bool firstPlural, bool secondSingular,
                                    bool secondPlural, bool thirdSingular, bool thirdPlural) const {
    const bool allowed[] = {firstSingular, firstPlural,   secondSingular,
                            secondPlural,  thirdSingular, thirdPlural};
    CNodeRef latest;
    std::uint32_t best = 0;
    for (std::uint32_t i = 0; i < 6; ++i) {
        if (!allowed[i]) {
            continue;
        }
        std::uint32_t stamp = 0;
        // i / 2 gives the person and i % 2 the number: i = 3 is second person plural. Gender and
        // humanness stay open.
        const CNodeRef tree = Find(CTreeKey(kPersons[i / 2], kNumbers[i % 2], 0, 0), stamp);
        // Equal stamps go to the later combination, unlike in Find. A tree stored with person and
        // number open has one stamp everywhere.
        if (!tree.IsEmpty() && stamp >= best) {
            best = stamp;
            latest = tree;
        }
    }
    return latest;
}

std::uint32_t CTreeTable::GetStampCounter() const {
    const Body* body = body_.Get();
    return body != nullptr ? body->counter : 0;
}

CNodeRef CTreeTable::GetSlotTree(std::uint32_t slot) const {
    const Body* body = body_.Get();
    return body != nullptr && slot < kSlotCount ? body->trees[slot] : CNodeRef();
}

std::uint32_t CTreeTable::GetSlotStamp(std::uint32_t slot) const {
    const Body* body = body_.Get();
    return body != nullptr && slot < kSlotCount ? body->stamps[slot] : 0;
}

CDynString CTreeTable::ToText() const {
    CDynString text;
    const Body* body = body_.Get();
    if (body == nullptr) {
        return text;
    }
    text.AppendField(Number(body->counter));
    for (std::uint32_t slot = 0; slot < kSlotCount; ++slot) {
        const CNodeRef& tree = body->trees[slot];
        if (tree.IsEmpty()) {
            text.AppendField(CDynString());
        } else {
            const CNodeRef flat = FlattenTree(tree);
            // A failed flattening still writes an empty field, so the fields after it keep their
            // places.
            text.AppendField(flat.IsEmpty() ? CDynString() : flat.WriteFields());
        }
        text.AppendField(Number(body->stamps[slot]));
    }
    return text;
}

void CTreeTable::FromText(const CDynString& source) {
    body_.Release();
    if (source.GetLength() == 0) {
        return;
    }
    Body* body = OwnBody(body_, status_);
    if (body == nullptr) {
        return;
    }
    CDynString text = source;
    body->counter = static_cast<std::uint32_t>(text.PopField().ToInt());
    for (std::uint32_t slot = 0; slot < kSlotCount; ++slot) {
        const CDynString tree = text.PopField();
        // An empty field leaves the new body's slot empty, but its stamp is still read below to
        // stay in step with the fields.
        if (tree.GetLength() != 0) {
            ReadTreeText(tree, body->trees[slot]);
        }
        body->stamps[slot] = static_cast<std::uint32_t>(text.PopField().ToInt());
    }
}
