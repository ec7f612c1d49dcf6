/*
 * Turns a loaded pair of inflection and coded-string tables back into the text that the table
 * compiler reads. CTableDumper::Dump loads both files and hands them to a SourceWriter, which
 * writes labels, default flags, paradigms, extra endings, classes, rules and coded-string records
 * in that order. The default flags must be chosen before paradigms and endings are written, since
 * each ending is compared with the flags the compiler would compute from that default. What the
 * compiler would derive to the same value is mostly left out, and what it would derive differently
 * is spelled out.
 */
#include "morphology/inflection/table_dumper.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "core/language_table.h"
#include "core/message_hook.h"
#include "morphology/inflection/coded_string_table.h"
#include "morphology/inflection/form_counts.h"
#include "morphology/inflection/inflector.h"
#include "morphology/inflection/table_file_sources.h"
#include "morphology/inflection/table_model_words.h"
#include "morphology/inflection/table_source.h"
#include "platform/system_name.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// Copies by length, not up to a terminator, so a zero byte inside a text is kept.
std::string Text(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

// The quote and the backslash are the two characters that the source format escapes: a"b becomes
// "a\"b". An empty text gives a bare pair of quotes.
std::string Quote(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + "\"";
}

// A token as the source reads it back: quoted when a bare token would read
// otherwise.
std::string Token(const std::string& text) {
    // An empty text would vanish from the line, "-" would read as an empty slot, a leading '[' as
    // a flags prefix and "//" as the start of a comment. Blanks would split the token.
    const bool bare = !text.empty() && text != "-" && text[0] != '[' && text[0] != '"' &&
                      text.find_first_of(" \t\"\\") == std::string::npos &&
                      text.find("//") == std::string::npos;
    return bare ? text : Quote(text);
}

// The model word that a class whose tag the generators name must have;
// empty for other classes.
std::string FixedModelWord(std::uint32_t partOfSpeech, std::uint32_t tag, std::int32_t language) {
    // An entry with a null model is passed over, because a std::string cannot be made from a null
    // pointer. The first matching entry that has a word decides.
    for (const CFixedClass& fixed : FixedClassesOf(language)) {
        if (fixed.part_of_speech == partOfSpeech && fixed.tag == tag && fixed.model != nullptr) {
            return fixed.model;
        }
    }
    return std::string();
}

std::string PosName(std::uint32_t partOfSpeech) {
    return PosTagName(static_cast<std::int32_t>(partOfSpeech)).GetStr();
}

// Writes the source of one loaded pair of files.
class SourceWriter {
public:
    // Keeps references, not copies, so the inflector and the string body must outlive the writer.
    SourceWriter(const CInflector& inflector, const CCodedStringTableBody& strings,
                 std::int32_t language)
        : inflector_(inflector), strings_(strings), language_(language),
          counts_(inflector.GetCounts()) {}

    bool Write(std::string& out, std::string& error);

private:
    // Stem rules are numbered from 1 while the array counts from 0: rule 1 is element 0.
    std::string StemText(std::uint32_t number) const {
        return Text(inflector_.GetStemRules().GetAt(number - 1).text);
    }
    // The flags that the compiler would give this ending if the source named none. The answer
    // depends on default_flags_, so it is final only after ChooseDefaultFlags has run.
    std::uint8_t ComputedFlags(const CMorphTableEntry& ending) const {
        return ComputedEndingFlags(default_flags_, Text(ending.text), StemText(ending.stem_rule));
    }
    // A group entry of kAbsentForm says that the form does not exist, so no class can name a
    // paradigm of that number. Its record gets no line and is refused as a parent.
    bool IsParadigm(std::uint32_t number) const {
        return number >= 1 && number <= static_cast<std::uint32_t>(counts_.paradigms) &&
               number != static_cast<std::uint32_t>(kAbsentForm);
    }
    void ChooseDefaultFlags();
    bool WriteParadigms(std::string& out, std::string& error);
    void WriteClasses(std::string& out);

    const CInflector& inflector_;
    const CCodedStringTableBody& strings_;
    std::int32_t language_;
    const CInflectionCounts& counts_;
    std::uint8_t default_flags_ = 0;
    // Numbers, from 1, of the ending records that paradigm slots name. The first loop of
    // WriteParadigms fills it; the second writes the records missing from it as "ending" lines.
    std::set<std::uint32_t> paradigm_records_;
};

// Picks the default that spares the most explicit flags, by a vote among the endings. If 40 voting
// endings have flags 1 and 7 have flags 0, the default becomes 1.
void SourceWriter::ChooseDefaultFlags() {
    std::map<std::uint8_t, std::uint32_t> uses;
    const CDynArray<CMorphTableEntry>& endings = inflector_.GetEndings();
    for (std::uint32_t i = 0; i < endings.GetCount(); ++i) {
        const CMorphTableEntry& ending = endings.GetAt(i);
        // Only an ending that would take the default unchanged has a vote. One with a ',' in both
        // text and stem rule gets 4 added, so its stored flags do not show the default directly.
        if (ComputedEndingFlags(0, Text(ending.text), StemText(ending.stem_rule)) == 0) {
            ++uses[ending.flags];
        }
    }
    std::uint32_t most = 0;
    for (const auto& [flags, count] : uses) {
        // The map runs through the flags in rising order and only a larger count replaces the
        // choice, so a tie goes to the smaller value. Without votes the default stays 0.
        if (count > most) {
            most = count;
            default_flags_ = flags;
        }
    }
}

bool SourceWriter::WriteParadigms(std::string& out, std::string& error) {
    for (std::uint32_t number = 1; number <= static_cast<std::uint32_t>(counts_.paradigms);
         ++number) {
        // The name carries the stored number, so p254 is followed by p256. The compiler leaves 255
        // free as well, which keeps the later numbers the same.
        if (!IsParadigm(number)) {
            continue;
        }
        // Slot 0 holds the paradigm's stem rule; slots 1 to kLastForm hold its ending records.
        const std::uint32_t stem = inflector_.GetParadigmSlot(number, 0);
        if (stem == 0 || stem == kNoReference) {
            error = "paradigm " + std::to_string(number) + " has no stem rule";
            return false;
        }
        out += "paradigm p" + std::to_string(number);
        const std::uint32_t parent = inflector_.GetParadigmSlot(number, kParadigmParentSlot);
        if (parent != kNoReference) {
            // The parent is written by name, so it must be a paradigm that gets a line of its own.
            if (!IsParadigm(parent)) {
                error = "paradigm " + std::to_string(number) + " has no paradigm as its parent";
                return false;
            }
            out += " < p" + std::to_string(parent);
        }
        out += " stem " + Token(StemText(stem)) + " :";
        for (std::uint32_t form = 1; form <= kLastForm; ++form) {
            const std::uint32_t record = inflector_.GetParadigmSlot(number, form);
            // Both values mean that the slot has no ending of its own and is left to the parent or
            // the root.
            if (record == 0 || record == kNoReference) {
                out += " -";
                continue;
            }
            const CMorphTableEntry& ending = inflector_.GetEndings().GetAt(record - 1);
            // A paradigm line has one stem rule for all its slots, and the compiler puts that rule
            // into each ending record it makes from them. A record with another rule would come
            // back changed.
            if (ending.stem_rule != stem) {
                error =
                    "paradigm " + std::to_string(number) + " has an ending of another stem rule";
                return false;
            }
            paradigm_records_.insert(record);
            out += " ";
            // With default flags 0, an ending without a ',' and with flags 0 is written bare,
            // while the same ending with flags 3 becomes [3] followed by its text.
            if (ending.flags != ComputedFlags(ending)) {
                // Appended piece by piece: g++ 12 warns wrongly about a
                // literal + std::string here (-Wrestrict).
                out += '[';
                out += std::to_string(ending.flags);
                out += ']';
            }
            out += Token(Text(ending.text));
        }
        out += "\n";
    }
    const CDynArray<CMorphTableEntry>& endings = inflector_.GetEndings();
    // Number order matters here: the compiler numbers the records of "ending" lines after those of
    // the paradigms, in the order of the lines.
    for (std::uint32_t record = 1; record <= endings.GetCount(); ++record) {
        if (paradigm_records_.count(record) != 0) {
            continue;
        }
        const CMorphTableEntry& ending = endings.GetAt(record - 1);
        if (ending.stem_rule == 0) {
            error = "ending " + std::to_string(record) + " has no stem rule";
            return false;
        }
        out += "ending " + Token(Text(ending.text)) + " stem " + Token(StemText(ending.stem_rule));
        if (ending.flags != ComputedFlags(ending)) {
            out += " flags " + std::to_string(ending.flags);
        }
        out += "\n";
    }
    return true;
}

// Writes the classes that the compiler would not supply by itself. Group runs are stored without a
// length, so their lengths are worked out first from where they start; the parts of speech and
// their tags are walked after that.
void SourceWriter::WriteClasses(std::string& out) {
    const auto classes = static_cast<std::uint32_t>(counts_.classes);
    const auto entries = static_cast<std::uint32_t>(counts_.group_entries);
    // Runs lie one after another: each ends where the next begins.
    std::set<std::uint32_t> starts = {entries};
    // Classes can share a run, and the set keeps a shared start once. The total number of entries
    // is in the set too and closes the last run.
    for (std::uint32_t number = 1; number <= classes; ++number) {
        starts.insert(static_cast<std::uint32_t>(inflector_.GetGroupOffset(number)));
    }
    // With runs at 0, 24 and 60 and 90 entries in all, the run at 24 is 60 - 24 = 36 long. The end
    // itself has no start above it, hence the test against entries before the call below.
    auto run_length = [&starts](std::uint32_t start) { return *starts.upper_bound(start) - start; };
    // The run of the classes without groups: 24 zeros.
    std::int64_t zero_run = -1;
    // The run must be exactly kFormGroupLimit long and hold nothing but 0. If there is none,
    // zero_run stays -1, which equals no start.
    for (const std::uint32_t start : starts) {
        bool zeros = start < entries && run_length(start) == kFormGroupLimit;
        for (std::uint32_t i = 0; zeros && i < kFormGroupLimit; ++i) {
            zeros = inflector_.GetGroupEntry(start + i) == 0;
        }
        if (zeros) {
            zero_run = start;
        }
    }
    // Part of speech and tag of each class that a spelling rule or coded-string record refers to.
    // Such a class is written even when it has no groups and no attributes.
    std::set<std::pair<std::uint32_t, std::uint32_t>> named;
    for (std::uint32_t i = 0; i < inflector_.GetSpellingRules().GetCount(); ++i) {
        const CSpellingRuleRecord& rule = inflector_.GetSpellingRules().GetAt(i);
        named.insert({rule.part_of_speech, rule.result});
    }
    const CDynArray<CCodedStringRecord>& records = strings_.GetRecords();
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(strings_.GetRecordCount()); ++i) {
        named.insert({records.GetAt(i).part_of_speech,
                      static_cast<std::uint32_t>(records.GetAt(i).class_code)});
    }

    for (std::uint32_t row = 0; row < kHeaderRowCount; ++row) {
        const std::uint32_t base = inflector_.ClassBase(row);
        const std::uint32_t count = inflector_.ClassCount(static_cast<std::uint8_t>(row));
        const std::uint32_t visible = FormGroupCountOf(language_, row);
        for (std::uint32_t tag = 1; tag <= count; ++tag) {
            // Tags count from 1 within a part of speech: with a base of 10, tag 3 is class 13.
            const std::uint32_t number = base + tag;
            const auto start = static_cast<std::uint32_t>(inflector_.GetGroupOffset(number));
            const CAttrValues& cells = inflector_.GetClassAttributes().GetAt(number - 1);
            // A class without anything of its own comes back as a tag without
            // a class, unless it is the last of its part of speech; the
            // compiler adds (Unk., 1) by itself.
            const bool plain = start == zero_run && cells.IsEmpty() && named.count({row, tag}) == 0;
            const bool last = tag == count;
            // Dropping the last tag would lower the highest tag of the part of speech and shift
            // the classes after it. If only tag 2 of 5 has anything of its own, tags 1, 3 and 4
            // are left out and 2 and 5 are written.
            if (plain && (!last || (row == kPosUnknown && tag == 1))) {
                continue;
            }
            std::string model = FixedModelWord(row, tag, language_);
            for (std::uint32_t i = 0;
                 model.empty() && i < static_cast<std::uint32_t>(strings_.GetRecordCount()); ++i) {
                const CCodedStringRecord& record = records.GetAt(i);
                if (record.part_of_speech == row && record.class_code == static_cast<int>(tag)) {
                    const std::string label = Text(record.text);
                    // A label without a blank is taken whole, since find then gives npos and
                    // substr reads to the end.
                    model = label.substr(0, label.find(' '));
                    break;
                }
            }
            out += "class " + PosName(row) + " " + std::to_string(tag) + " " +
                   (model.empty() ? std::string("-") : Token(model)) + "\n";
            std::vector<std::string> groups;
            if (start == zero_run) {
                // The zeros are spelled out where the part of speech has form groups and left to
                // the compiler where it has none. Both give a run of 24 zeros, and identical runs
                // are stored once.
                groups.assign(visible == 0 ? 0 : kFormGroupLimit, "0");
            } else {
                for (std::uint32_t g = 0; g < run_length(start); ++g) {
                    const std::int32_t entry = inflector_.GetGroupEntry(start + g);
                    std::string group = entry == kNoParadigm ? "0" : "-";
                    if (entry != kNoParadigm && entry != kAbsentForm) {
                        group = 'p';
                        group += std::to_string(entry);
                    }
                    groups.push_back(group);
                }
                // The compiler fills missing groups with "-" up to the number of form groups, so
                // trailing ones can go: with 6 groups, "p1 0 - - - -" becomes "p1 0". A longer run
                // keeps its tail, because the further groups exist only when the class names them.
                if (groups.size() <= visible) {
                    while (!groups.empty() && groups.back() == "-") {
                        groups.pop_back();
                    }
                }
            }
            if (!groups.empty()) {
                out += "  groups";
                for (const std::string& group : groups) {
                    out += " " + group;
                }
                out += "\n";
            }
            // A class with groups always gets its record written: without
            // one the compiler would compute it from the model word.
            if (!cells.IsEmpty() || start != zero_run) {
                // "0=0" changes no cell, but it makes an "attrs" line exist, and that is what
                // stops the compiler from using the model word.
                out += cells.IsEmpty() ? "  attrs 0=0" : "  attrs";
                for (std::uint32_t cell = 0; cell < kAttributeCellCount; ++cell) {
                    // Cells that the line does not name are zero for the compiler.
                    if (cells.GetAt(cell) != 0) {
                        out += ' ';
                        out += std::to_string(cell);
                        out += '=';
                        out += std::to_string(cells.GetAt(cell));
                    }
                }
                out += "\n";
            }
        }
    }
}

// The format demands "language" as the first statement. Rules and coded-string records are written
// in stored order, which the compiler keeps. On false, out holds the text up to the failure.
bool SourceWriter::Write(std::string& out, std::string& error) {
    out = "language " + Text(GetLanguageFileStem(language_)) + "\n";
    const unsigned char* header = inflector_.GetHeader();
    for (std::uint32_t row = 0; row < kHeaderRowCount; ++row) {
        // The label list is a length byte followed by that many characters: a length of 5 means
        // bytes 1 to 5. Length 0 means that there is no list.
        const unsigned char* labels =
            header + kHeaderRowsOffset + row * kHeaderRowSize + kRowLabelOffset;
        if (labels[0] != 0) {
            out += "labels " + PosName(row) + " " +
                   Quote(std::string(reinterpret_cast<const char*>(labels + 1), labels[0])) + "\n";
        }
    }
    ChooseDefaultFlags();
    if (default_flags_ != 0) {
        out += "flags " + std::to_string(default_flags_) + "\n";
    }
    if (!WriteParadigms(out, error)) {
        return false;
    }
    WriteClasses(out);
    for (std::uint32_t i = 0; i < inflector_.GetSpellingRules().GetCount(); ++i) {
        const CSpellingRuleRecord& rule = inflector_.GetSpellingRules().GetAt(i);
        const std::string text = Text(rule.text);
        out += "rule " + PosName(rule.part_of_speech) + " " + std::to_string(rule.result) + " " +
               Token(text);
        // A "!" rule with a word of 4 characters and a stored length of 4 needs no "len"; with a
        // stored length of 2 it gets "len 2".
        if (rule.suffix_length != ComputedSuffixLength(text)) {
            out += " len " + std::to_string(rule.suffix_length);
        }
        out += "\n";
    }
    const CDynArray<CCodedStringRecord>& records = strings_.GetRecords();
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(strings_.GetRecordCount()); ++i) {
        const CCodedStringRecord& record = records.GetAt(i);
        out += "mod " + PosName(record.part_of_speech) + " " + std::to_string(record.class_code) +
               " " + Quote(Text(record.text)) + " " + Quote(Text(record.condition)) + "\n";
    }
    return true;
}

} // namespace

std::int32_t LanguageOfTableFile(const CDynString& name) {
    CDynString stem = name.GetFileName();
    const CDynString extension = stem.GetExtension();
    if (extension.GetLength() != 0) {
        // The extra 1 is the dot: "Spanish.VER" loses 3 + 1 characters and leaves "Spanish".
        stem.CutEnd(extension.GetLength() + 1);
    }
    for (const CLanguageInfo& info : LanguageTable()) {
        if (stem.Compare(info.file_stem, CDynString::kIgnoreCase) == CDynString::kEqual) {
            return info.code;
        }
    }
    return 0;
}

bool CTableDumper::Dump(const CDynString& ver, const CDynString& mod, std::int32_t language) {
    // Results of an earlier call are cleared first, and source_ is filled only at the very end, so
    // a failed dump leaves it empty.
    source_.clear();
    error_.clear();
    coded_string_problem_ = false;
    CNamedTableFile files(ver, mod);
    const CInflector inflector(&files, nullptr, language);
    // The inflection tables are judged before the string table is opened. If both are bad, only
    // this error is reported.
    if (inflector.GetStatus() != 0) {
        error_ = "the inflection tables cannot be read";
        return false;
    }
    const CCodedStringTable strings(&files, language);
    // A body alone does not prove a complete read, so the error kept in files is asked as well.
    if (strings.GetBody() == nullptr || files.GetError() != 0) {
        error_ = "the coded string table cannot be read";
        coded_string_problem_ = true;
        return false;
    }
    std::string source;
    // The writer fails only over paradigms and endings, so coded_string_problem_ rightly stays
    // false here.
    if (!SourceWriter(inflector, *strings.GetBody(), language).Write(source, error_)) {
        return false;
    }
    source_ = platform::SystemText(source);
    return true;
}
