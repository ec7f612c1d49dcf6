// The settings the table file reads once its pairs are recorded: the
// dictionary order, applied to each pair as it is opened, and the
// per-direction flags.

#include <memory>
#include <string>
#include <vector>

#include "core/file_area.h"
#include "core/file_open.h"
#include "core/language_table.h"
#include "dictionary/dictionary_list.h"
#include "engine/startup_sources.h"
#include "morphology/inflection/table_file.h"

namespace {

// Every member of `list`, enabled, in list order.
void SelectAll(CDictionaryList* list, CDynPairArray& selection) {
    const std::int32_t count = list != nullptr ? list->MemberCount() : 0;
    for (std::int32_t i = 0; i < count; ++i) {
        selection.Add(i, 1);
    }
}

// Appends the member of `list` that `name` names, when there is one.
void SelectMember(CDictionaryList* list, const CDynString& name, CDynPairArray& selection) {
    const std::int32_t member = list != nullptr ? list->MemberIndex(name) : -1;
    if (member >= 0) {
        selection.Add(member, 1);
    }
}

// The pieces of `value` between the commas, empty ones included.
std::vector<CDynString> Pieces(const CDynString& value) {
    std::vector<CDynString> pieces;
    std::uint32_t start = 0;
    for (std::uint32_t i = 0; i <= value.GetLength(); ++i) {
        if (i == value.GetLength() || value.CharAt(i) == ',') {
            pieces.push_back(value.Mid(start, i - start));
            start = i + 1;
        }
    }
    return pieces;
}

// The whole text of the file `name` of the home directory, else of the
// shared one; false when neither has it.
bool ReadSettingsFile(const CDynString& name, std::string& text) {
    std::unique_ptr<CStream> file = OpenFile(AREA_HOME, name);
    if (file == nullptr && GetFileArea7().GetLength() != 0) {
        file = OpenFile(AREA_SHARED, name);
    }
    if (file == nullptr) {
        return false;
    }
    char buffer[4096];
    std::uint32_t count = 0;
    do {
        file->ReadSome(buffer, sizeof buffer, count);
        text.append(buffer, count);
    } while (count == sizeof buffer);
    return true;
}

CDynString Trimmed(const std::string& line) {
    CDynString text(line.c_str());
    text.TrimRight('\r');
    text.TrimLeft(' ');
    text.TrimRight(' ');
    return text;
}

} // namespace

void CTableFile::ReadDictionaryOrder() {
    const CDynString program = StartupSources().program_file_name();
    if (program.GetLength() == 0) {
        return;
    }
    dictionary_order_ =
        StartupSources().server_value(EngineServerName(program), CDynString("DictionaryOrder"));
    dictionary_order_read_ = true;
}

void CTableFile::SelectDictionaries(CLanguagePairRecord& record) const {
    if (!dictionary_order_read_) {
        return;
    }
    if (dictionary_order_.GetLength() == 0) {
        SelectAll(record.dictionaries_ab, record.selection_ab);
        SelectAll(record.dictionaries_ba, record.selection_ba);
        return;
    }
    for (CDynString piece : Pieces(dictionary_order_)) {
        piece.MakeUpper();
        // The language letters begin the file name, after any directory;
        // the member names are file names.
        const CDynString name = piece.GetFileName();
        if (name.GetLength() < 2) {
            continue;
        }
        const std::int32_t source = LanguageFromLetter(name.CharAt(0));
        const std::int32_t target = LanguageFromLetter(name.CharAt(1));
        if (record.language_a == source && record.language_b == target) {
            SelectMember(record.dictionaries_ab, name, record.selection_ab);
        }
        if (record.language_a == target && record.language_b == source) {
            SelectMember(record.dictionaries_ba, name, record.selection_ba);
        }
    }
}

void CTableFile::SetPairFlag(std::int32_t source, std::int32_t target, std::uint8_t value) {
    for (std::uint32_t i = 0; i < pairs_.GetCount(); ++i) {
        CLanguagePairRecord& record = pairs_.RecordAt(i);
        if (record.language_a == source && record.language_b == target) {
            record.flag_ab = value;
        }
        if (record.language_a == target && record.language_b == source) {
            record.flag_ba = value;
        }
    }
}

void CTableFile::ReadPairFlags() {
    std::string text;
    if (!ReadSettingsFile(CDynString("elsa.txt"), text)) {
        for (const std::int32_t source : {kLangEnglish, kLangGerman}) {
            SetPairFlag(source, kLangFrench, 1);
            SetPairFlag(kLangFrench, source, 1);
        }
        return;
    }
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const CDynString line = Trimmed(text.substr(start, end - start));
        start = end + 1;
        if (line.GetLength() < 4 || line.CharAt(2) != ':') {
            continue;
        }
        const char setting = line.CharAt(3);
        const std::uint8_t value = setting == '1' || setting == 'Y' || setting == 'y' ? 1 : 0;
        SetPairFlag(LanguageFromLetter(line.CharAt(0)), LanguageFromLetter(line.CharAt(1)), value);
    }
}
