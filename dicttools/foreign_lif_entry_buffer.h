#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dicttools/foreign_source_entry.h"

// One sense as a LIF line will carry it.
struct LifSenseSlot {
    std::uint8_t partOfSpeech = 0;
    std::uint8_t tag = 0;
    std::uint32_t mask = 0;
    std::string translation;
    std::string attributes; // the attribute specifications' text
    std::string comment;
    std::string phrase; // "~" stands for the headword
};

// The LIF senses of one source entry: Convert takes the entry's senses,
// SplitSenses turns each into one output sense per translation.
class LifEntryBuffer {
public:
    // Slots for source senses, and output senses at most.
    static constexpr std::size_t kSlotCount = 60;

    // Takes the headword and the senses of `entry` (their part of speech,
    // tag, mask and text), and the German set of its first sense for all
    // of them. False, keeping nothing, for an entry of more than kSlotCount
    // senses.
    bool Convert(const ForeignSourceEntry& entry);

    // Makes the output senses, in order, from every sense with a text:
    //  1. blanks trimmed; a text starting with "(" and holding ")" gives
    //     the comment between them and goes on after ")", trimmed;
    //  2. a ":" ends the phrase (trimmed); the text goes on after it;
    //  3. a "[" starts the attribute text, which ends before the last
    //     character (the "]"); the text ends before the "[";
    //  4. the text trimmed, and a comment taken again as in 1;
    //  5. BuildAttributeText appends the specifications of the source bits;
    //  6. each piece of the text ended by ";" or by its end, trimmed, is the
    //     translation of one output sense.
    // Beyond kSlotCount output senses the further ones are dropped and
    // Overflowed says so.
    void SplitSenses();

    const std::string& Headword() const { return headword_; }
    const std::vector<LifSenseSlot>& Senses() const { return output_; }
    // True when SplitSenses dropped output senses.
    bool Overflowed() const { return overflowed_; }

private:
    std::string headword_;
    GermanSet german_;
    std::vector<ForeignSense> slots_;
    std::vector<LifSenseSlot> output_;
    bool overflowed_ = false;
};
