/*
 * Keeps one headword open while its senses arrive and hands it over when the root changes. Add
 * calls Finish itself at such a change; the caller calls Finish after the last sense, to get the
 * headword that is still open.
 */
#include "dicttools/lif_headwords.h"

#include "model/word_body_base.h"

namespace {

constexpr std::int32_t kHeadwordKind = 1;

} // namespace

LifHeadwords::LifHeadwords(std::int32_t sourceLanguage, std::int32_t targetLanguage)
    : source_language_(sourceLanguage), target_language_(targetLanguage) {}

LifHeadwords::Step LifHeadwords::Add(const CEntryHandle& sense, CSimpleWordRef& finished) {
    Step step;
    const CDynString root = sense.GetRoot();
    if (!has_word_ || !(root == root_)) {
        step.began = true;
        step.finished = Finish(finished);
        // Finish has to run before this assignment, which replaces the word that it hands over.
        word_ = CSimpleWordRef(kHeadwordKind, source_language_, target_language_);
        if (word_.IsEmpty()) {
            return step;
        }
        root_ = root;
        has_word_ = true;
    }
    // A full word would take a status of its own that stays with it.
    step.added = word_.GetEntryCount() < CWordBodyBase::kMaxEntries && word_.AddEntry(sense);
    return step;
}

bool LifHeadwords::Finish(CSimpleWordRef& finished) {
    if (!has_word_ || word_.GetEntryCount() == 0) {
        return false;
    }
    finished = word_;
    word_ = CSimpleWordRef();
    has_word_ = false;
    return true;
}
