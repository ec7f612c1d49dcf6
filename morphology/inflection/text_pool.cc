/*
 * Builds the pool in three steps: reduce the texts to pieces of which none contains another, join
 * pieces end to start by the longest overlaps, then write each chain without repeating the shared
 * bytes. The joins live in index arrays over `pieces`, so the order of the pieces decides both the
 * ties and the layout.
 */
#include "morphology/inflection/text_pool.h"

#include <algorithm>
#include <cstddef>
#include <tuple>

namespace {

// The longest proper suffix of `a` that is a prefix of `b`.
std::size_t Overlap(const std::string& a, const std::string& b) {
    // Neither text may be empty: the size is unsigned, and 0 - 1 would wrap to a huge length.
    // PackTextPool drops empty texts before it gets here.
    for (std::size_t k = std::min(a.size(), b.size()) - 1; k > 0; --k) {
        if (a.compare(a.size() - k, k, b, 0, k) == 0) {
            return k;
        }
    }
    return 0;
}

} // namespace

std::string PackTextPool(const std::vector<std::string>& texts) {
    std::vector<std::string> distinct;
    for (const std::string& text : texts) {
        if (!text.empty() && std::find(distinct.begin(), distinct.end(), text) == distinct.end()) {
            distinct.push_back(text);
        }
    }
    std::vector<std::string> pieces;
    for (const std::string& text : distinct) {
        const bool inside =
            std::any_of(distinct.begin(), distinct.end(), [&text](const auto& other) {
                // The size test keeps a text from being found inside itself; equal texts are
                // already gone from `distinct`.
                return other.size() > text.size() && other.find(text) != std::string::npos;
            });
        if (!inside) {
            pieces.push_back(text);
        }
    }

    struct Join {
        std::size_t overlap;
        std::size_t from;
        std::size_t to;
    };
    std::vector<Join> joins;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        for (std::size_t j = 0; j < pieces.size(); ++j) {
            if (i != j) {
                const std::size_t overlap = Overlap(pieces[i], pieces[j]);
                if (overlap > 0) {
                    joins.push_back({overlap, i, j});
                }
            }
        }
    }
    // Descending by overlap, since that field is swapped between the two sides, then ascending by
    // `from` and `to`. No two joins share both indexes, so the order is fully determined.
    std::stable_sort(joins.begin(), joins.end(), [](const Join& a, const Join& b) {
        return std::tie(b.overlap, a.from, a.to) < std::tie(a.overlap, b.from, b.to);
    });

    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::vector<std::size_t> next(pieces.size(), kNone);
    std::vector<std::size_t> previous(pieces.size(), kNone);
    std::vector<std::size_t> overlap_to_next(pieces.size(), 0);
    // The chain of each piece, so that no join closes a loop.
    std::vector<std::size_t> chain(pieces.size());
    for (std::size_t i = 0; i < chain.size(); ++i) {
        chain[i] = i;
    }
    // Finds the root piece of a chain, shortening the path on the way so that later searches stay
    // quick.
    auto chain_of = [&chain](std::size_t piece) {
        while (chain[piece] != piece) {
            piece = chain[piece] = chain[chain[piece]];
        }
        return piece;
    };
    for (const Join& join : joins) {
        // A piece gets at most one successor and one predecessor, and both ends must lie in
        // different chains. Otherwise a ring could form, which has no head and would be left out
        // of the pool below.
        if (next[join.from] == kNone && previous[join.to] == kNone &&
            chain_of(join.from) != chain_of(join.to)) {
            next[join.from] = join.to;
            previous[join.to] = join.from;
            overlap_to_next[join.from] = join.overlap;
            chain[chain_of(join.to)] = chain_of(join.from);
        }
    }

    std::string pool;
    for (std::size_t head = 0; head < pieces.size(); ++head) {
        if (previous[head] != kNone) {
            continue;
        }
        // `skip` is the number of bytes of the next piece that already end the pool: "ando" and
        // "dos" overlap by 2, so only "s" is appended. It starts at 0 for every chain.
        std::size_t skip = 0;
        for (std::size_t piece = head; piece != kNone; piece = next[piece]) {
            pool.append(pieces[piece], skip, std::string::npos);
            skip = overlap_to_next[piece];
        }
    }
    return pool;
}
