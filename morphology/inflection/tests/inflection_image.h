/*
 * Builds the byte image of an inflection-table file from parts that a test can change one by one.
 * Texts go into a shared pool first, and the references this returns are then stored in the stem
 * rules and endings. Build writes a fixed-size header and, after it, the tables in the order the
 * format expects. It checks nothing, so parts that contradict each other come out as a damaged
 * file.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "morphology/inflection/inflection_table_format.h"

// Lays out the bytes of an inflection-table file ("<Stem>.VER") from its
// parts, so that tests can write whole, damaged and cut files. The counts
// of the header are those of the parts.
struct InflectionImage {
    // Written field by field as four bytes. The stem rule is numbered from 1, and 0 names none.
    struct Ending {
        std::uint8_t flags;
        std::uint8_t stem_rule;
        std::uint16_t text;
    };
    // One header row. The class base is added to a class number within the row: with a base of 1,
    // class 1 of that row is class 2 of the whole table.
    struct Row {
        std::uint16_t class_base = 0;
        std::string labels;
    };
    std::string version = InflectionTableVersion;
    std::int16_t further_value = 0;
    std::array<Row, kHeaderRowCount> rows{};
    // Signed, so that a test can also write negative offsets and entries.
    std::vector<std::int16_t> group_offsets;
    std::vector<std::int16_t> group_table;
    // Slot 0 names the stem rule, the following ones endings, and the last a parent paradigm.
    // Numbers count from 1.
    std::vector<std::array<std::uint16_t, kParadigmSlots>> paradigms;
    std::vector<std::uint16_t> stem_rules;
    std::vector<Ending> endings;
    std::string pool;
    // Each rule as its 16 bytes.
    std::vector<std::string> spelling_rules;
    std::vector<std::array<std::uint8_t, 25>> attributes;

    // Appends `text` to the pool and returns its text reference.
    std::uint16_t Text(const std::string& text) {
        // The offset sits in the low bits and the length above them, and it must be taken before
        // the pool grows. With a shift of 12, "$" as the first text gives 0x1000 and a following
        // "s" gives 0x1001. Offsets from 4096 or lengths from 16 no longer fit.
        const auto reference =
            static_cast<std::uint16_t>(pool.size() | (text.size() << kTextLengthShift));
        pool += text;
        return reference;
    }

    // A spelling rule's 16 bytes.
    static std::string Rule(const std::string& text, std::uint8_t partOfSpeech, std::uint8_t result,
                            std::uint8_t suffixLength) {
        // Byte 0 is the length, and the text has bytes 1 to 11. A longer text runs into the fields
        // behind it, and one of more than 15 characters makes the record longer than 16 bytes,
        // shifting what follows.
        std::string bytes(kSpellingRuleSize, '\0');
        bytes[0] = static_cast<char>(text.size());
        bytes.replace(1, text.size(), text);
        bytes[12] = static_cast<char>(partOfSpeech);
        bytes[13] = static_cast<char>(result);
        bytes[14] = static_cast<char>(suffixLength);
        return bytes;
    }

    std::string Build() {
        // The header's fields have fixed places, so it is filled with zeros and then patched,
        // while the tables behind it are appended.
        std::string out(kInflectionHeaderSize, '\0');
        out[0] = static_cast<char>(version.size());
        out.replace(1, version.size(), version);
        Put16(out, kClassCountOffset, group_offsets.size());
        Put16(out, kGroupEntryCountOffset, group_table.size());
        Put16(out, kParadigmCountOffset, paradigms.size());
        Put16(out, kStemRuleCountOffset, stem_rules.size());
        Put16(out, kEndingCountOffset, endings.size());
        Put16(out, kTextPoolSizeOffset, pool.size());
        Put16(out, kFurtherValueOffset, static_cast<std::uint16_t>(further_value));
        Put16(out, kSpellingRuleCountOffset, spelling_rules.size());
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const std::size_t at = kHeaderRowsOffset + row * kHeaderRowSize;
            Put16(out, at, rows[row].class_base);
            // A length byte and then the characters. Replacing as many bytes as are written keeps
            // the header's size, as long as the text ends inside it.
            out[at + kRowLabelOffset] = static_cast<char>(rows[row].labels.size());
            out.replace(at + kRowLabelOffset + 1, rows[row].labels.size(), rows[row].labels);
        }
        for (const std::int16_t code : group_offsets) {
            // The cast keeps the bit pattern: -1 is written as FF FF.
            Append16(out, static_cast<std::uint16_t>(code));
        }
        for (const std::int16_t entry : group_table) {
            Append16(out, static_cast<std::uint16_t>(entry));
        }
        for (const auto& paradigm : paradigms) {
            for (const std::uint16_t slot : paradigm) {
                Append16(out, slot);
            }
        }
        for (const std::uint16_t reference : stem_rules) {
            Append16(out, reference);
        }
        for (const Ending& ending : endings) {
            out += static_cast<char>(ending.flags);
            out += static_cast<char>(ending.stem_rule);
            Append16(out, ending.text);
        }
        out += pool;
        for (const std::string& rule : spelling_rules) {
            out += rule;
        }
        // This count is not in the header but directly before its records, so a file without
        // records still ends in two zero bytes.
        Append16(out, attributes.size());
        for (const auto& record : attributes) {
            out += std::string(kAttributeRecordSkip, '\0');
            out.append(record.begin(), record.end());
        }
        return out;
    }

    // Low byte first, whatever the host's byte order: 0x7FFF becomes FF 7F. It overwrites two
    // bytes that must already exist, and higher bits of the value are dropped. Tests also use it
    // to patch a finished image.
    static void Put16(std::string& out, std::size_t at, std::size_t value) {
        out[at] = static_cast<char>(value & 0xFF);
        out[at + 1] = static_cast<char>((value >> 8) & 0xFF);
    }
    static void Append16(std::string& out, std::size_t value) {
        out += static_cast<char>(value & 0xFF);
        out += static_cast<char>((value >> 8) & 0xFF);
    }
};
