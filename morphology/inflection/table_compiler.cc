/*
 * Compiles a parsed table source into two byte images, the inflection tables and the coded-string
 * records. A Compilation first resolves names to numbers: paradigms, classes with their group
 * runs, then stem rules, ending records and texts. It next follows parents and redirects to bound
 * their length, packs the texts into one pool and checks the classes that rules and records refer
 * to. Only then do its two writers turn the numbered lists into bytes, so they rely on every step
 * having succeeded. CTableCompiler feeds it from a file, from lines or from a parsed source,
 * collects the diagnostics and keeps new images only after full success.
 */
#include "morphology/inflection/table_compiler.h"

#include <algorithm>
#include <array>
#include <map>
#include <tuple>
#include <utility>

#include "core/little_endian.h"
#include "core/source_line_reader.h"
#include "morphology/inflection/coded_string_format.h"
#include "morphology/inflection/form_counts.h"
#include "morphology/inflection/inflection_table_format.h"
#include "morphology/inflection/table_model_words.h"
#include "morphology/inflection/text_pool.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// Counts of the header are signed 16-bit.
constexpr std::uint32_t kLargestCount = 0x7FFF;
// A stem rule's number is kept in one byte of an ending record (Record::stem) and counting starts
// at 1, so 255 is the last number that fits.
constexpr std::uint32_t kMostStemRules = 255;
constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string ClassName(std::uint8_t partOfSpeech, std::uint8_t tag) {
    return "class " + std::string(PosTagName(partOfSpeech).GetStr()) + " " + std::to_string(tag);
}

// A '#' redirect: "#", any character, a group digit 1 to 9, optionally 'F'
// and a form digit 1 to 6.
bool IsRedirect(const std::string& text) {
    // Looks at the first character only; the digits behind it count on RedirectIsValid having
    // passed before anyone reads them.
    return !text.empty() && text[0] == '#';
}
// "#x3" and "#x3F2" pass; "#x0" fails on the group digit and "#x3F" because the form digit is
// missing. A fourth character other than 'F' is accepted and ignored.
bool RedirectIsValid(const std::string& text) {
    const bool group = text.size() >= 3 && text[2] >= '1' && text[2] <= '9';
    const bool form =
        text.size() < 4 || text[3] != 'F' || (text.size() >= 5 && text[4] >= '1' && text[4] <= '6');
    return group && form;
}

// Overwrites two bytes that must already exist in `out`; Append16 makes the room first.
void Put16(std::string& out, std::size_t at, std::uint32_t value) {
    StoreUInt16(reinterpret_cast<unsigned char*>(out.data() + at), value);
}
void Append16(std::string& out, std::uint32_t value) {
    out.append(2, '\0');
    Put16(out, out.size() - 2, value);
}
// A counted text in a field of `field` bytes.
void AppendCounted(std::string& out, const std::string& text, std::size_t field) {
    // The first byte is the length and the rest is zero padding: "ab" in a field of 5 gives 2,
    // 'a', 'b', 0, 0. The text may have at most field - 1 bytes, since replace would otherwise
    // lengthen the field and shift everything after it.
    std::string bytes(field, '\0');
    bytes[0] = static_cast<char>(text.size());
    bytes.replace(1, text.size(), text);
    out += bytes;
}

// One compilation of a parsed source.
class Compilation {
public:
    // Both arguments are held by reference, and class slots point into the source, so the source
    // must outlive this object.
    Compilation(const CTableSource& source, std::vector<CTableDiagnostic>& diagnostics)
        : source_(source), diagnostics_(diagnostics) {}

    // The order is binding: texts need the paradigm numbers, the chain check needs class runs,
    // slots and records, and packing needs the full list of texts. The first failure stops the
    // rest. The steps append to the members, so an object is good for one run.
    bool Run() {
        return NumberParadigms() && LayOutClasses() && NumberTexts() && CheckChains() &&
               PackPool() && CheckRulesAndRecords();
    }
    std::string InflectionTables() const;
    std::string CodedStrings() const;
    std::uint32_t PoolBytes() const { return static_cast<std::uint32_t>(pool_.size()); }
    std::uint32_t StemRuleCount() const { return static_cast<std::uint32_t>(stems_.size()); }

private:
    // One class position of the output. Positions are filled without gaps up to the highest tag of
    // a part of speech, so some slots have neither a definition nor `exists`.
    struct ClassSlot {
        // Null for a tag without a class of its own.
        const CSourceClass* defined = nullptr;
        std::uint8_t part_of_speech = 0;
        std::uint8_t tag = 0;
        // Also set for the class (Unk., 1) that the compiler adds.
        bool exists = false;
        // One entry per form group, group 1 first: a paradigm number, kNoParadigm or kAbsentForm.
        // Empty for a slot without a definition.
        std::vector<std::int16_t> run;
        // Where the run starts in group_table_; classes with equal runs have the same offset.
        std::int32_t group_offset = 0;
    };
    // Serves as a map key: two endings share a record only when flags, stem number and text all
    // agree.
    struct Record {
        std::uint8_t flags;
        std::uint8_t stem;
        std::string text;
        bool operator<(const Record& other) const {
            return std::tie(flags, stem, text) < std::tie(other.flags, other.stem, other.text);
        }
    };

    // Returns false so that a caller can report and give up in one statement. The last field is
    // false for an error; the notice about a dropped paradigm, which does not stop the
    // compilation, sets it to true.
    bool Fail(std::int32_t line, std::string message) {
        diagnostics_.push_back({line, std::move(message), false});
        return false;
    }
    // Takes a source index, not a paradigm number; callers that hold a number go through
    // at_number_ first.
    std::string Describe(std::size_t paradigm) const {
        const CSourceParadigm& p = source_.paradigms[paradigm];
        return p.name.empty() ? "the paradigm of line " + std::to_string(p.line)
                              : "paradigm " + Quoted(p.name);
    }
    // The source index of the paradigm `name`; kNoIndex when none.
    std::size_t Find(const std::string& name) const {
        // Of several paradigms with one name the last in the source is found, because
        // NumberParadigms overwrites the map entry.
        const auto it = by_name_.find(name);
        return it == by_name_.end() ? kNoIndex : it->second;
    }
    // An inline paradigm is given by its index and needs no lookup; a negative index means the
    // group refers by name, which may give kNoIndex.
    std::size_t GroupParadigm(const CSourceGroup& group) const {
        return group.inline_paradigm >= 0 ? static_cast<std::size_t>(group.inline_paradigm)
                                          : Find(group.paradigm);
    }

    bool NumberParadigms();
    bool LayOutClasses();
    bool NumberTexts();
    bool CheckChains();
    bool WalkForm(const ClassSlot& slot, std::uint32_t group, std::uint32_t form);
    bool PackPool();
    bool CheckRulesAndRecords();
    bool ClassExists(std::uint8_t partOfSpeech, std::uint8_t tag) const;

    std::uint32_t UseStem(const std::string& text, std::int32_t line, bool& ok);
    std::uint32_t UseRecord(const CSourceEnding& ending, const std::string& stem,
                            std::uint32_t stem_number, std::int32_t line, bool& ok);
    void UseText(const std::string& text, std::int32_t line);
    std::uint16_t TextReference(const std::string& text) const;

    const CTableSource& source_;
    std::vector<CTableDiagnostic>& diagnostics_;

    std::map<std::string, std::size_t> by_name_;
    // Per source paradigm its number, 0 when it is dropped.
    std::vector<std::uint32_t> number_of_;
    // Per number from 1 the source paradigm; kNoIndex for 255.
    std::vector<std::size_t> at_number_;
    // Paradigm number n stands at n - 1 here, while at_number_ has an unused entry 0 and holds it
    // at n. Slot 0 is the stem rule's number, slots 1 to kLastForm are ending record numbers (0
    // for an empty form) and kParadigmParentSlot is the parent's number or kNoReference.
    std::vector<std::array<std::uint16_t, kParadigmSlots>> slots_;

    // Per part of speech the index in classes_ of its tag 1, so a class is found at base + tag -
    // 1.
    std::array<std::uint16_t, kHeaderRowCount> bases_{};
    std::vector<ClassSlot> classes_;
    std::vector<std::int16_t> group_table_;

    // A stem rule's number is its position plus 1; records_ counts the same way, which leaves 0
    // free to mean none.
    std::vector<std::string> stems_;
    std::map<std::string, std::uint32_t> stem_numbers_;
    std::vector<Record> records_;
    std::map<Record, std::uint32_t> record_numbers_;
    // The distinct texts in order of first use, each with the line of that use, which a pool
    // overflow is reported against.
    std::vector<std::pair<std::string, std::int32_t>> texts_;
    std::map<std::string, std::size_t> text_index_;
    std::string pool_;
};

// Numbers only the paradigms that some class group reaches, directly or through parents, in source
// order. The others get a notice and number 0.
bool Compilation::NumberParadigms() {
    const std::size_t count = source_.paradigms.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!source_.paradigms[i].name.empty()) {
            by_name_[source_.paradigms[i].name] = i;
        }
    }
    // Also marks what the walk has already visited, so a cycle of parents ends here and is left
    // for CheckChains to report.
    std::vector<bool> used(count, false);
    std::vector<std::size_t> pending;
    for (const CSourceClass& owner : source_.classes) {
        for (const CSourceGroup& group : owner.groups) {
            if (group.kind != CSourceGroup::kParadigm) {
                continue;
            }
            const std::size_t index = GroupParadigm(group);
            if (index == kNoIndex) {
                return Fail(owner.line, "undefined paradigm " + Quoted(group.paradigm));
            }
            pending.push_back(index);
        }
    }
    // Covers unused paradigms as well, and must come before the walk below, which uses the result
    // of Find as an index without testing it.
    for (const CSourceParadigm& paradigm : source_.paradigms) {
        if (!paradigm.parent.empty() && Find(paradigm.parent) == kNoIndex) {
            return Fail(paradigm.line, "undefined parent paradigm " + Quoted(paradigm.parent));
        }
    }
    while (!pending.empty()) {
        const std::size_t index = pending.back();
        pending.pop_back();
        if (!used[index]) {
            used[index] = true;
            if (!source_.paradigms[index].parent.empty()) {
                pending.push_back(Find(source_.paradigms[index].parent));
            }
        }
    }
    number_of_.assign(count, 0);
    // Entry 0 is a filler, since number 0 has to stay free.
    at_number_.push_back(kNoIndex);
    for (std::size_t i = 0; i < count; ++i) {
        if (!used[i]) {
            diagnostics_.push_back(
                {source_.paradigms[i].line, Describe(i) + " is not used: dropped", true});
            continue;
        }
        // A paradigm with this number could not be told from the "absent" mark in a class run, so
        // the number is skipped: the 254th used paradigm gets 254, the 255th gets 256.
        if (at_number_.size() == static_cast<std::size_t>(kAbsentForm)) {
            at_number_.push_back(kNoIndex);
        }
        // Class runs store the number as a signed 16-bit value, so 32767 is the highest one
        // possible.
        if (at_number_.size() > kLargestCount) {
            return Fail(source_.paradigms[i].line, "more than 32767 paradigms");
        }
        number_of_[i] = static_cast<std::uint32_t>(at_number_.size());
        at_number_.push_back(i);
    }
    return true;
}

// Gives each part of speech a dense stretch of classes, then turns the groups of each class into a
// run of paradigm numbers, storing equal runs once.
bool Compilation::LayOutClasses() {
    std::uint32_t total = 0;
    std::array<bool, kHeaderRowCount> has_classes{};
    for (std::uint8_t pos = 0; pos < kHeaderRowCount; ++pos) {
        // Indexed by tag; when a class is defined twice the later definition takes the place of
        // the earlier.
        std::vector<const CSourceClass*> row(256, nullptr);
        std::uint32_t highest = 0;
        for (const CSourceClass& owner : source_.classes) {
            if (owner.part_of_speech == pos) {
                row[owner.tag] = &owner;
                highest = std::max<std::uint32_t>(highest, owner.tag);
            }
        }
        // The first class, (Unk., 1), must exist for every inflector.
        if (pos == kPosUnknown) {
            highest = std::max<std::uint32_t>(highest, 1);
        }
        if (highest == 0) {
            continue;
        }
        has_classes[pos] = true;
        bases_[pos] = static_cast<std::uint16_t>(total);
        // Undefined tags in between get a slot too, or base + tag - 1 would miss. With tags 1 and
        // 3 defined and a base of 10, the slots are 10, 11 and 12, slot 11 does not exist as a
        // class, and the next base is 13.
        for (std::uint32_t tag = 1; tag <= highest; ++tag) {
            ClassSlot slot;
            slot.defined = row[tag];
            slot.part_of_speech = pos;
            slot.tag = static_cast<std::uint8_t>(tag);
            slot.exists = row[tag] != nullptr || (pos == kPosUnknown && tag == 1);
            classes_.push_back(std::move(slot));
        }
        total += highest;
    }
    // Parts of speech without classes point just past the last class, a position known only once
    // all rows are laid out.
    for (std::uint8_t pos = 0; pos < kHeaderRowCount; ++pos) {
        if (!has_classes[pos]) {
            bases_[pos] = static_cast<std::uint16_t>(total);
        }
    }

    std::map<std::vector<std::int16_t>, std::int32_t> placed;
    for (ClassSlot& slot : classes_) {
        if (slot.defined != nullptr) {
            const CSourceClass& owner = *slot.defined;
            // Groups the source leaves out are filled from a default CSourceGroup up to the usual
            // count for the language and part of speech; a class that writes more groups keeps
            // them all.
            const std::size_t length = std::max<std::size_t>(
                FormGroupCountOf(source_.language, owner.part_of_speech), owner.groups.size());
            for (std::size_t g = 0; g < length; ++g) {
                const CSourceGroup group =
                    g < owner.groups.size() ? owner.groups[g] : CSourceGroup{};
                // Stands for every kind other than kNone and kParadigm. A paradigm's number cannot
                // be 0 here, because NumberParadigms marked the paradigm of each group as used.
                std::int32_t entry = kAbsentForm;
                if (group.kind == CSourceGroup::kNone) {
                    entry = kNoParadigm;
                } else if (group.kind == CSourceGroup::kParadigm) {
                    entry = static_cast<std::int32_t>(number_of_[GroupParadigm(group)]);
                }
                slot.run.push_back(static_cast<std::int16_t>(entry));
            }
        }
        // Classes without groups read "no paradigm" for any group.
        const std::vector<std::int16_t> run =
            slot.run.empty() ? std::vector<std::int16_t>(kFormGroupLimit, 0) : slot.run;
        // The offset offered is the current end of the table; if an equal run was placed before,
        // emplace leaves the map alone and returns the older offset, and nothing is appended.
        const auto [it, added] =
            placed.emplace(run, static_cast<std::int32_t>(group_table_.size()));
        if (added) {
            group_table_.insert(group_table_.end(), run.begin(), run.end());
            if (group_table_.size() > kLargestCount) {
                return Fail(slot.defined != nullptr ? slot.defined->line : 1,
                            "more than 32767 group-table entries");
            }
        }
        slot.group_offset = it->second;
    }
    return true;
}

// Returns the number of a stem rule, adding it and its text on first use. An empty text is
// numbered like any other. When the numbers run out it clears `ok` and returns 0; it does not set
// `ok` back to true, so callers can test it after several calls.
std::uint32_t Compilation::UseStem(const std::string& text, std::int32_t line, bool& ok) {
    const auto it = stem_numbers_.find(text);
    if (it != stem_numbers_.end()) {
        return it->second;
    }
    if (stems_.size() >= kMostStemRules) {
        ok = Fail(line, "more than 255 stem rules (" + Quoted(text) + " is the 256th)");
        return 0;
    }
    stems_.push_back(text);
    UseText(text, line);
    return stem_numbers_[text] = static_cast<std::uint32_t>(stems_.size());
}

// Returns the number of the matching ending record, adding it when new. Flags the source does not
// give are computed from the ending and the stem text, so they must be settled before the lookup.
// Fails in the same way as UseStem.
std::uint32_t Compilation::UseRecord(const CSourceEnding& ending, const std::string& stem,
                                     std::uint32_t stem_number, std::int32_t line, bool& ok) {
    const std::uint8_t flags = ending.has_flags
                                   ? ending.flags
                                   : ComputedEndingFlags(source_.default_flags, ending.text, stem);
    Record record{flags, static_cast<std::uint8_t>(stem_number), ending.text};
    const auto it = record_numbers_.find(record);
    if (it != record_numbers_.end()) {
        return it->second;
    }
    if (records_.size() >= kLargestCount) {
        ok = Fail(line, "more than 32767 ending records");
        return 0;
    }
    records_.push_back(record);
    UseText(ending.text, line);
    return record_numbers_[record] = static_cast<std::uint32_t>(records_.size());
}

// emplace reports an insertion only for a new text, so a repeated text keeps the line of its first
// use.
void Compilation::UseText(const std::string& text, std::int32_t line) {
    if (text_index_.emplace(text, texts_.size()).second) {
        texts_.emplace_back(text, line);
    }
}

// Fills slots_ in number order, taking stem and record numbers as it goes, so those numbers depend
// on the order of the paradigms.
bool Compilation::NumberTexts() {
    bool ok = true;
    for (std::size_t number = 1; number < at_number_.size() && ok; ++number) {
        std::array<std::uint16_t, kParadigmSlots> slots;
        // The parent slot stays this way for a paradigm without a parent. The skipped number gets
        // a row holding nothing else, which keeps number n at position n - 1.
        slots.fill(kNoReference);
        const std::size_t index = at_number_[number];
        if (index != kNoIndex) {
            const CSourceParadigm& paradigm = source_.paradigms[index];
            const std::uint32_t stem = UseStem(paradigm.stem_rule, paradigm.line, ok);
            slots[0] = static_cast<std::uint16_t>(stem);
            for (std::uint32_t form = 1; form <= kLastForm && ok; ++form) {
                // Source forms count from 0, output slots from 1, because slot 0 is the stem rule.
                const CSourceParadigm::Slot& slot = paradigm.slots[form - 1];
                slots[form] = 0;
                if (!slot.present) {
                    continue;
                }
                // Checked before the ending becomes a record, since WalkForm reads the group and
                // form digits without testing them again.
                if (IsRedirect(slot.ending.text) && !RedirectIsValid(slot.ending.text)) {
                    return Fail(paradigm.line,
                                "redirect " + Quoted(slot.ending.text) +
                                    " must name a group from 1 to 9 and a form from 1 to 6");
                }
                slots[form] = static_cast<std::uint16_t>(
                    UseRecord(slot.ending, paradigm.stem_rule, stem, paradigm.line, ok));
            }
            // The parent has a number, because the walk in NumberParadigms marked the parents of
            // used paradigms too.
            if (!paradigm.parent.empty()) {
                slots[kParadigmParentSlot] =
                    static_cast<std::uint16_t>(number_of_[Find(paradigm.parent)]);
            }
        }
        slots_.push_back(slots);
    }
    // Endings listed on their own get records even when no paradigm uses them. Coming last, they
    // leave the numbers given to paradigm endings unchanged.
    for (const CSourceEndingLine& ending : source_.endings) {
        if (!ok) {
            break;
        }
        const std::uint32_t stem = UseStem(ending.stem_rule, ending.line, ok);
        if (ok) {
            UseRecord(ending.ending, ending.stem_rule, stem, ending.line, ok);
        }
    }
    return ok;
}

bool Compilation::CheckChains() {
    for (std::size_t number = 1; number < at_number_.size(); ++number) {
        const std::size_t index = at_number_[number];
        if (index == kNoIndex) {
            continue;
        }
        // The paradigm itself counts as the first, so a chain of 6 passes and the seventh fails. A
        // cycle has no end to reach, and this count is what stops it.
        std::uint32_t visited = 1;
        for (std::uint32_t parent = slots_[number - 1][kParadigmParentSlot]; parent != kNoReference;
             parent = slots_[parent - 1][kParadigmParentSlot]) {
            if (++visited > kLongestParadigmWalk) {
                return Fail(source_.paradigms[index].line,
                            "the parents of " + Describe(index) +
                                " form a cycle or a chain of more than 6 paradigms");
            }
        }
    }
    // Tries each form of each group, padded groups included. A slot without a definition has an
    // empty run, so WalkForm can rely on slot.defined not being null.
    for (const ClassSlot& slot : classes_) {
        for (std::uint32_t group = 1; group <= slot.run.size(); ++group) {
            for (std::uint32_t form = 1; form <= kLastForm; ++form) {
                if (!WalkForm(slot, group, form)) {
                    return false;
                }
            }
        }
    }
    return true;
}

// Follows form `form` of group `group` of the class as the inflector does:
// an empty slot goes to the parent, a '#' redirect to another group of the
// class.
bool Compilation::WalkForm(const ClassSlot& slot, std::uint32_t group, std::uint32_t form) {
    std::int32_t paradigm = slot.run[group - 1];
    // A group without a paradigm ends the walk at once with success. Parents and redirects share
    // one count, so a loop made of both is stopped as well.
    for (std::uint32_t visited = 1; paradigm != kNoParadigm && paradigm != kAbsentForm; ++visited) {
        if (visited > kLongestParadigmWalk) {
            return Fail(slot.defined->line,
                        "group " + std::to_string(group) + " form " + std::to_string(form) +
                            " of " + ClassName(slot.part_of_speech, slot.tag) +
                            " takes more than 6 paradigms of parents and redirects");
        }
        const std::array<std::uint16_t, kParadigmSlots>& slots = slots_[paradigm - 1];
        const std::uint32_t record = slots[form];
        // Record number 0 and a record with an empty text are treated alike: both pass the form on
        // to the parent.
        const std::string text = record == 0 ? std::string() : records_[record - 1].text;
        if (IsRedirect(text)) {
            const std::uint32_t target = static_cast<std::uint32_t>(text[2] - '0');
            // A group beyond the run counts as having no paradigm and is reported just like one
            // marked so.
            const std::int32_t entry = target <= slot.run.size() ? slot.run[target - 1] : 0;
            if (entry == kNoParadigm || entry == kAbsentForm) {
                return Fail(slot.defined->line,
                            "redirect " + Quoted(text) + " of " + Describe(at_number_[paradigm]) +
                                " goes to group " + std::to_string(target) + ", which " +
                                ClassName(slot.part_of_speech, slot.tag) + " lacks");
            }
            // Form 2 with "#x3F1" goes on at group 3 form 1; with "#x3" it stays form 2 in group
            // 3.
            paradigm = entry;
            if (text.size() >= 5 && text[3] == 'F') {
                form = static_cast<std::uint32_t>(text[4] - '0');
            }
        } else if (text.empty()) {
            const std::uint32_t parent = slots[kParadigmParentSlot];
            // The form is simply empty all the way up, which is allowed.
            if (parent == kNoReference) {
                return true;
            }
            paradigm = static_cast<std::int32_t>(parent);
        } else {
            return true;
        }
    }
    return true;
}

// Joins the distinct texts into one pool and limits its size, as a text's offset shares 16 bits
// with its length in TextReference.
bool Compilation::PackPool() {
    std::vector<std::string> texts;
    for (const auto& [text, line] : texts_) {
        texts.push_back(text);
    }
    pool_ = PackTextPool(texts);
    if (pool_.size() <= kLargestTextPool) {
        return true;
    }
    std::int32_t line = 1;
    for (const auto& [text, first_line] : texts_) {
        if (pool_.find(text) + text.size() > kLargestTextPool) {
            line = first_line;
            break;
        }
    }
    return Fail(line, "text pool overflow: " + std::to_string(pool_.size()) + " bytes of 4096");
}

// Slots that only fill a gap between tags do not count, but (Unk., 1) does even when the source
// leaves it out.
bool Compilation::ClassExists(std::uint8_t partOfSpeech, std::uint8_t tag) const {
    return std::any_of(classes_.begin(), classes_.end(), [&](const ClassSlot& slot) {
        return slot.exists && slot.part_of_speech == partOfSpeech && slot.tag == tag;
    });
}

bool Compilation::CheckRulesAndRecords() {
    if (source_.rules.size() > kLargestCount) {
        // Index 32767 is the 32768th rule, the first one too many.
        return Fail(source_.rules[kLargestCount].line, "more than 32767 spelling rules");
    }
    for (const CSourceRule& rule : source_.rules) {
        if (!ClassExists(rule.part_of_speech, rule.tag)) {
            return Fail(rule.line, "rule for " + ClassName(rule.part_of_speech, rule.tag) +
                                       ", which is not defined");
        }
    }
    for (const CSourceMod& mod : source_.mods) {
        if (!ClassExists(mod.part_of_speech, mod.tag)) {
            return Fail(mod.line, "record for " + ClassName(mod.part_of_speech, mod.tag) +
                                      ", which is not defined");
        }
    }
    return true;
}

// The offset takes the low bits and the length the bits from kTextLengthShift up. An empty text
// gives 0. The first occurrence will do even if it lies inside another text, since only the
// characters matter, but the pool must already be packed.
std::uint16_t Compilation::TextReference(const std::string& text) const {
    const std::size_t offset = text.empty() ? 0 : pool_.find(text);
    return static_cast<std::uint16_t>(offset | (text.size() << kTextLengthShift));
}

// Writes the header, then class offsets, group table, paradigm slots, stem rules, ending records,
// text pool, spelling rules and class attributes. The header receives counts but no section
// positions, so a change of order or of a record size must be matched by whatever reads the image.
std::string Compilation::InflectionTables() const {
    std::string out(kInflectionHeaderSize, '\0');
    out[0] = static_cast<char>(kInflectionTableVersionLength);
    out.replace(1, kInflectionTableVersionLength, InflectionTableVersion);
    Put16(out, kClassCountOffset, static_cast<std::uint32_t>(classes_.size()));
    Put16(out, kGroupEntryCountOffset, static_cast<std::uint32_t>(group_table_.size()));
    Put16(out, kParadigmCountOffset, static_cast<std::uint32_t>(slots_.size()));
    Put16(out, kStemRuleCountOffset, static_cast<std::uint32_t>(stems_.size()));
    Put16(out, kEndingCountOffset, static_cast<std::uint32_t>(records_.size()));
    Put16(out, kTextPoolSizeOffset, static_cast<std::uint32_t>(pool_.size()));
    Put16(out, kSpellingRuleCountOffset, static_cast<std::uint32_t>(source_.rules.size()));
    for (std::uint32_t row = 0; row < kHeaderRowCount; ++row) {
        const std::size_t at = kHeaderRowsOffset + row * kHeaderRowSize;
        Put16(out, at, bases_[row]);
        // The label has its length in front and must fit its row: a longer one would lengthen the
        // header and move all the rows and sections behind it.
        const std::string& labels = source_.labels[row];
        out[at + kRowLabelOffset] = static_cast<char>(labels.size());
        out.replace(at + kRowLabelOffset + 1, labels.size(), labels);
    }
    for (const ClassSlot& slot : classes_) {
        Append16(out, static_cast<std::uint32_t>(slot.group_offset));
    }
    for (const std::int16_t entry : group_table_) {
        Append16(out, static_cast<std::uint16_t>(entry));
    }
    for (const auto& slots : slots_) {
        for (const std::uint16_t reference : slots) {
            Append16(out, reference);
        }
    }
    for (const std::string& stem : stems_) {
        Append16(out, TextReference(stem));
    }
    // Four bytes each: flags, stem number and a 16-bit text reference.
    for (const Record& record : records_) {
        out += static_cast<char>(record.flags);
        out += static_cast<char>(record.stem);
        Append16(out, TextReference(record.text));
    }
    out += pool_;
    for (const CSourceRule& rule : source_.rules) {
        // Fixed size: a length byte, kLongestRuleText bytes of text padded with zeros, then part
        // of speech, tag and suffix length. A length written in the source wins over the computed
        // one.
        std::string bytes(kSpellingRuleSize, '\0');
        bytes[0] = static_cast<char>(rule.text.size());
        bytes.replace(1, rule.text.size(), rule.text);
        bytes[1 + kLongestRuleText] = static_cast<char>(rule.part_of_speech);
        bytes[2 + kLongestRuleText] = static_cast<char>(rule.tag);
        bytes[3 + kLongestRuleText] =
            static_cast<char>(rule.has_length ? rule.length : ComputedSuffixLength(rule.text));
        out += bytes;
    }
    // The class count is repeated here in front of the attribute records.
    Append16(out, static_cast<std::uint32_t>(classes_.size()));
    for (const ClassSlot& slot : classes_) {
        out.append(kAttributeRecordSkip, '\0');
        for (std::uint32_t cell = 0; cell < kAttributeCellCount; ++cell) {
            // A slot without a definition still writes its cells, as zeros, so that the nth record
            // belongs to the nth class.
            out += static_cast<char>(slot.defined != nullptr ? slot.defined->cells[cell] : 0);
        }
    }
    return out;
}

// A header with the number of records and their total size in bytes, then one fixed-size record
// per source entry, in source order.
std::string Compilation::CodedStrings() const {
    std::string out(kCodedStringHeaderSize, '\0');
    Put16(out, 0, static_cast<std::uint32_t>(source_.mods.size()));
    Put16(out, 2, static_cast<std::uint32_t>(source_.mods.size() * kCodedStringRecordSize));
    for (const CSourceMod& mod : source_.mods) {
        out += static_cast<char>(mod.part_of_speech);
        out += '\0';
        Append16(out, mod.tag);
        // The label's field reaches up to the condition and the condition's field to the end of
        // the record, so both texts must fit for the next record to start where expected.
        AppendCounted(out, mod.label, kRecordConditionOffset - kRecordTextOffset);
        AppendCounted(out, mod.condition, kCodedStringRecordSize - kRecordConditionOffset);
    }
    return out;
}

} // namespace

// Adds to the diagnostics without clearing them, so notices from before stay. On failure the
// images and counts of an earlier success are left as they were.
bool CTableCompiler::Compile(const CTableSource& source) {
    Compilation compilation(source, diagnostics_);
    if (!compilation.Run()) {
        return false;
    }
    // Kept in a local until ApplyModelWords has accepted it; the members change only after the
    // last step that can fail.
    std::string ver = compilation.InflectionTables();
    if (!ApplyModelWords(source, check_fixed_classes_, ver, diagnostics_)) {
        return false;
    }
    ver_ = std::move(ver);
    mod_ = compilation.CodedStrings();
    pool_bytes_ = compilation.PoolBytes();
    stem_rules_ = compilation.StemRuleCount();
    return true;
}

// Parsing stops at the first bad line, so at most one parse error is reported. Finish must succeed
// before the source is compiled, as some errors may show only at the end.
bool CTableCompiler::CompileLines(const std::vector<std::string>& lines) {
    diagnostics_.clear();
    CTableSourceParser parser;
    for (const std::string& line : lines) {
        if (!parser.AddLine(line)) {
            diagnostics_.push_back({parser.GetLineNumber(), parser.GetError(), false});
            return false;
        }
    }
    if (!parser.Finish()) {
        diagnostics_.push_back({parser.GetLineNumber(), parser.GetError(), false});
        return false;
    }
    return Compile(parser.GetSource());
}

// Reads the whole file before parsing any of it, so a read error at the end wins over a syntax
// error further up.
bool CTableCompiler::CompileFile(int area, const CDynString& name) {
    diagnostics_.clear();
    CSourceLineReader reader;
    if (!reader.Open(area, name)) {
        diagnostics_.push_back({0, "cannot read the source", false});
        return false;
    }
    std::vector<std::string> lines;
    std::string line;
    for (;;) {
        switch (reader.Next(line)) {
        case CSourceLineReader::kLine:
            lines.push_back(line);
            // Continues the outer loop; the other cases all return, which is the only way out of
            // it.
            continue;
        case CSourceLineReader::kEnd:
            return CompileLines(lines);
        case CSourceLineReader::kReadError:
            diagnostics_.push_back({reader.GetLineNumber(), "cannot read the source", false});
            return false;
        case CSourceLineReader::kBadText:
            diagnostics_.push_back({reader.GetLineNumber(),
                                    "the line is not UTF-8 of characters that Windows-1252 holds",
                                    false});
            return false;
        }
    }
}
