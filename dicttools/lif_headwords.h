#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "model/entry_handle.h"
#include "model/simple_word_ref.h"

// Gathers the senses of consecutive LIF lines into headwords: a sense whose
// root differs from the previous sense's root (exact comparison, so "casa"
// and "Casa" differ) begins a new headword. The same root after another one
// begins a new headword too; joining the two is the dictionary's business.
class LifHeadwords {
public:
    // What Add did.
    struct Step {
        // True when the sense began a new headword after a complete one,
        // which was moved into Add's `finished`.
        bool finished = false;
        // True when the sense began a new headword: the first sense, or a
        // root that differs from the previous sense's.
        bool began = false;
        // False when the sense was not added: its headword holds the most
        // senses a word takes (255), or there was no memory for a new word.
        bool added = false;
    };

    // Headwords are words of kind 1 for the two languages.
    LifHeadwords(std::int32_t sourceLanguage, std::int32_t targetLanguage);

    // Adds `sense` (a sense with a root) to the current headword, or to a
    // new one when its root differs; see Step.
    Step Add(const CEntryHandle& sense, CSimpleWordRef& finished);
    // Moves the current headword into `finished` and answers true; false,
    // leaving `finished` alone, when no sense was added since the last one.
    bool Finish(CSimpleWordRef& finished);

private:
    std::int32_t source_language_;
    std::int32_t target_language_;
    CDynString root_;
    CSimpleWordRef word_;
    bool has_word_ = false;
};
