#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/dyn_string.h"
#include "core/message_hook.h"
#include "model/lex_entry_ref.h"
#include "morphology/inflection/inflection_table_format.h"
#include "morphology/inflection/inflector.h"
#include "morphology/inflection/inflector_ref.h"
#include "morphology/inflection/spelling_rules.h"
#include "morphology/inflection/table_dumper.h"
#include "morphology/inflection/table_file_sources.h"
#include "platform/system_name.h"
#include "rulelang/vocabulary/part_of_speech.h"
#include "tools/datatool/command_table.h"
#include "tools/datatool/commands.h"

namespace {

// The code of a part of speech's four-letter tag, in any case; false for
// none.
bool PartOfSpeechNamed(const char* name, std::uint8_t& code) {
    for (std::uint32_t i = 0; i < kHeaderRowCount; ++i) {
        if (platform::SameNameIgnoringCase(PosTagName(static_cast<std::int32_t>(i)).GetStr(),
                                           name)) {
            code = static_cast<std::uint8_t>(i);
            return true;
        }
    }
    return false;
}

// The tags of the parts of speech that the tables have rows for, separated
// by blanks.
std::string PartOfSpeechNames() {
    std::string names;
    for (std::uint32_t i = 0; i < kHeaderRowCount; ++i) {
        names +=
            (i == 0 ? "" : " ") + std::string(PosTagName(static_cast<std::int32_t>(i)).GetStr());
    }
    return names;
}

// One form as the listing shows it: the form (a particle in front), "\"\""
// for an empty form, "-" for a form that does not exist, "?" for one that
// the class does not give.
std::string Shown(const CDynString& text, const CDynString& prefix, bool ok, bool changed) {
    const std::string form = platform::SystemText((prefix + text).GetStr());
    if (ok) {
        return form.empty() ? "\"\"" : form;
    }
    return changed ? "-" : "?";
}

} // namespace

std::string FormsDetails() {
    return "PoS, in any case: " + PartOfSpeechNames() + "\n";
}

int RunFormsCommand(int argc, const char* const* argv) {
    if (argc != 4) {
        return UsageError("forms");
    }
    std::uint8_t part_of_speech = 0;
    if (!PartOfSpeechNamed(argv[1], part_of_speech)) {
        return UsageError("forms", std::string("unknown part of speech \"") + argv[1] + "\" (" +
                                       PartOfSpeechNames() + ")");
    }
    // The listing names the part of speech by its own tag.
    const std::string pos = PosTagName(part_of_speech).GetStr();
    char* end = nullptr;
    const long tag = std::strtol(argv[2], &end, 10);
    if (end == argv[2] || *end != '\0' || tag < 0 || tag > 254) {
        return UsageError("forms",
                          std::string("the tag \"") + argv[2] + "\" is not a number from 0 to 254");
    }
    const CDynString tables = EngineText(argv[0]);
    const std::int32_t language = TableFileLanguage(argv[0]);
    if (language == 0) {
        return kExitFailure;
    }
    CNamedTableFile file(tables, CDynString());
    const CInflectorRef reference = [&file, language] {
        const PrintedReports reports;
        return CInflectorRef(&file, nullptr, language);
    }();
    CInflector* inflector = reference.Get();
    if (inflector == nullptr || reference.GetStatus() != 0) {
        std::fprintf(stderr, "lvdata: %s: the inflection tables cannot be read\n", argv[0]);
        return kExitFailure;
    }
    const CDynString root = EngineText(argv[3]);
    // Tag 0: the class that the spelling rules choose for a word without a
    // tag and without features. A dictionary's look-up chooses with the
    // entry's features: a noun's gender, or the one its ending gives it.
    std::uint8_t class_tag = static_cast<std::uint8_t>(tag);
    if (tag == 0) {
        CSpellingRules rules;
        rules.SetInflector(reference);
        class_tag = rules.FindRule(root, part_of_speech, CFeatureBits());
        if (class_tag == CSpellingRules::kNoRule) {
            std::printf("%s (%s 0: no class, not inflected)\n", argv[3], pos.c_str());
            return std::fflush(stdout) == 0 ? kExitSuccess : kExitFailure;
        }
    }
    if (!inflector->SelectForm(part_of_speech, class_tag)) {
        std::fprintf(stderr, "lvdata: %s: there is no class %s %ld\n", argv[0], pos.c_str(), tag);
        return kExitFailure;
    }
    CLexEntryRef entry;
    entry.PartOfSpeechRef() = part_of_speech;
    entry.TagRef() = class_tag;
    if (tag == 0) {
        std::printf("%s (%s 0: class %d)\n", argv[3], pos.c_str(), class_tag);
    } else {
        std::printf("%s (%s %ld)\n", argv[3], pos.c_str(), tag);
    }
    const std::uint8_t groups = inflector->FormGroupCount(part_of_speech);
    for (std::uint8_t group = 1; group <= groups; ++group) {
        std::string line = "g";
        line += std::to_string(group);
        line += ':';
        const std::uint8_t visible = inflector->FormCount(part_of_speech, group);
        for (std::uint8_t form = 1; form <= kLastForm; ++form) {
            CDynString text = root;
            CDynString prefix;
            bool ok = false;
            inflector->GenerateForm(text, entry, group, form, ok, prefix);
            const std::string shown = Shown(text, prefix, ok, !(text == root));
            // Forms past the visible ones are hidden: only a generator asks
            // for them.
            line += form <= visible ? " " + shown : " (" + shown + ")";
        }
        std::printf("%s\n", line.c_str());
    }
    return std::fflush(stdout) == 0 ? kExitSuccess : kExitFailure;
}
