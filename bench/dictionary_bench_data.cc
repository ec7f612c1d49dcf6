/*
 * Generates a made-up vocabulary and a text written in it. Each of the two public functions seeds
 * a generator of its own and draws from it in a fixed order, so equal arguments give equal data
 * with the same standard library, and an added or moved draw changes everything after it. The
 * order of the headword list carries meaning: MakeText weights words by their position in it, so
 * the list must reach it unsorted and not empty.
 */
#include "bench/dictionary_bench_data.h"

#include <algorithm>
#include <random>
#include <unordered_set>

namespace {

std::string RandomWord(std::mt19937& random, std::uint32_t shortest, std::uint32_t longest) {
    std::uniform_int_distribution<std::uint32_t> length(shortest, longest);
    std::uniform_int_distribution<int> letter('a', 'z');
    std::string word(length(random), ' ');
    for (char& character : word) {
        character = static_cast<char>(letter(random));
    }
    return word;
}

// Draws ranks 0 to n - 1 with weights 1 / (rank + 1).
class ZipfRanks {
public:
    explicit ZipfRanks(std::size_t n) : cumulative_(n) {
        double sum = 0;
        for (std::size_t rank = 0; rank < n; ++rank) {
            sum += 1.0 / static_cast<double>(rank + 1);
            cumulative_[rank] = sum;
        }
    }
    // For three ranks the sums are 1, 1.5 and 1.83; a share of 1.2 lands on the first sum not
    // below it, 1.5, and gives rank 1.
    std::size_t Draw(std::mt19937& random) const {
        std::uniform_real_distribution<double> share(0, cumulative_.back());
        const auto found = std::lower_bound(cumulative_.begin(), cumulative_.end(), share(random));
        return static_cast<std::size_t>(found - cumulative_.begin());
    }

private:
    std::vector<double> cumulative_;
};

} // namespace

std::vector<BenchHeadword> MakeHeadwords(std::uint32_t count, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::unordered_set<std::string> taken;
    std::vector<BenchHeadword> headwords;
    headwords.reserve(count);
    const char* const endings[] = {"s", "ed", "ing", "er"};
    while (headwords.size() < count) {
        BenchHeadword headword;
        headword.root = RandomWord(random, 3, 10);
        if (!taken.insert(headword.root).second) {
            continue;
        }
        headword.readings = random() % 3 == 0 ? 2 : 1;
        // Three headwords in four have forms, one in four of them two.
        const std::uint32_t forms = random() % 4 == 0 ? 0 : (random() % 4 == 0 ? 2 : 1);
        for (std::uint32_t i = 0; i < forms; ++i) {
            headword.forms.push_back(headword.root + endings[(random() + i) % 4]);
        }
        headwords.push_back(std::move(headword));
    }
    return headwords;
}

std::vector<std::string> MakeText(const std::vector<BenchHeadword>& headwords, std::uint32_t count,
                                  std::uint32_t seed, std::uint32_t (&kinds)[3]) {
    std::mt19937 random(seed);
    const ZipfRanks ranks(headwords.size());
    std::vector<std::string> text;
    text.reserve(count);
    std::fill(std::begin(kinds), std::end(kinds), 0);
    while (text.size() < count) {
        // Rolls 0 to 3 give an unknown word and 4 to 19 a form. A headword without forms falls
        // through to its root, so forms make up less than 16 in 100.
        const std::uint32_t roll = random() % 100;
        const BenchHeadword& headword = headwords[ranks.Draw(random)];
        if (roll < 4) {
            // Longer than any headword, so that no dictionary knows it.
            text.push_back(RandomWord(random, 11, 14));
            ++kinds[static_cast<int>(BenchWordKind::kUnknown)];
        } else if (roll < 20 && !headword.forms.empty()) {
            text.push_back(headword.forms[random() % headword.forms.size()]);
            ++kinds[static_cast<int>(BenchWordKind::kForm)];
        } else {
            text.push_back(headword.root);
            ++kinds[static_cast<int>(BenchWordKind::kHeadword)];
        }
    }
    return text;
}
