/*
 * Makes LIF senses out of one source entry in two steps. Convert must run first: it replaces what
 * was held from the entry before, and the senses stay empty until SplitSenses has run. SplitSenses
 * only reads what Convert stored and rebuilds output_, so a second call gives the same result.
 */
#include "dicttools/foreign_lif_entry_buffer.h"

#include <string_view>

#include "dicttools/foreign_blanks.h"
#include "dicttools/foreign_sense_text.h"

namespace {

// When `text` starts with "(" and holds ")": the comment between them, and
// `text` goes on after the ")", trimmed.
void TakeComment(std::string_view& text, std::string& comment) {
    if (text.empty() || text.front() != '(') {
        return;
    }
    // The first ")" closes the comment: "(fam.) casa" has it at 5, so the comment is "fam." and
    // the text goes on as "casa". Without one, both arguments stay as they were.
    const std::size_t close = text.find(')');
    if (close == std::string_view::npos) {
        return;
    }
    comment = text.substr(1, close - 1);
    text = TrimForeignBlanks(text.substr(close + 1));
}

} // namespace

bool LifEntryBuffer::Convert(const ForeignSourceEntry& entry) {
    headword_.clear();
    slots_.clear();
    output_.clear();
    german_.reset();
    overflowed_ = false;
    if (entry.senses.size() > kSlotCount) {
        return false;
    }
    headword_ = entry.headword;
    slots_ = entry.senses;
    if (!slots_.empty()) {
        german_ = slots_.front().german;
    }
    return true;
}

void LifEntryBuffer::SplitSenses() {
    output_.clear();
    overflowed_ = false;
    for (const ForeignSense& source : slots_) {
        if (source.text.empty()) {
            continue;
        }
        LifSenseSlot slot;
        slot.partOfSpeech = source.partOfSpeech;
        slot.tag = source.tag;
        slot.mask = source.mask;
        std::string_view text = TrimForeignBlanks(source.text);
        TakeComment(text, slot.comment);
        if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
            slot.phrase = TrimForeignBlanks(text.substr(0, colon));
            text.remove_prefix(colon + 1);
        }
        if (const std::size_t bracket = text.find('['); bracket != std::string_view::npos) {
            const std::string_view inside = text.substr(bracket + 1);
            slot.attributes = inside.substr(0, inside.empty() ? 0 : inside.size() - 1);
            text = text.substr(0, bracket);
        }
        text = TrimForeignBlanks(text);
        // A comment found here replaces the one taken before the phrase: "(a) x: (b) y" ends with
        // phrase "x", comment "b" and translation "y".
        TakeComment(text, slot.comment);
        BuildAttributeText(slot.partOfSpeech, slot.mask, german_, slot.attributes);
        for (;;) {
            const std::size_t end = text.find(';');
            // Tested before each push, so exactly 60 output senses are no overflow; a 61st piece
            // is, and it ends the work on the later senses too.
            if (output_.size() == kSlotCount) {
                overflowed_ = true;
                return;
            }
            output_.push_back(slot);
            output_.back().translation = TrimForeignBlanks(text.substr(0, end));
            if (end == std::string_view::npos) {
                break;
            }
            text.remove_prefix(end + 1);
        }
    }
}
