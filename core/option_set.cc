/*
 * Loads an option-definition file into a COptionFile and answers queries on it through COptionSet
 * handles. The constructor creates the body and loads it once; the queries after that only read
 * it. Lookups by name first turn names into indices, and the index queries go through Option,
 * which puts an empty option in place of a missing body or a bad index. That is why the callers
 * need few range checks of their own.
 */
#include "core/option_set.h"

#include <memory>

#include "core/buffered_file.h"
#include "core/file_area.h"

namespace {

// Reads the next line and tells whether it is `keyword`.
bool ReadKeyword(CBufferedFile& file, const char* keyword) {
    // The line is used up even when it does not match, so a caller cannot test the same line for a
    // second keyword.
    return ReadOptionLine(file) == keyword;
}

} // namespace

COptionFile::COptionFile(const COptionFile& other)
    : error(other.error), refs(other.refs), firstNumber(other.firstNumber),
      secondNumber(other.secondNumber) {
    // Both arrays report to this body's error, and must do so before they are filled, or a failed
    // copy would go unnoticed here.
    options.SetErrorCell(&error);
    defaults.SetErrorCell(&error);
    options = other.options;
    defaults = other.defaults;
}

void COptionFile::Load(const CDynString& name) {
    std::unique_ptr<CBufferedFile> file = OpenBufferedRead(AREA_HOME, name, 't');
    // The shared area is tried only when the home area gives no file, so a file in the home area
    // hides a shared one of the same name.
    if (file == nullptr) {
        file = OpenBufferedRead(AREA_SHARED, name, 't');
    }
    if (file == nullptr) {
        error = OPTION_FILE_NO_MEMORY;
        return;
    }
    Read(file.get());
}

void COptionFile::Read(CBufferedFile* file) {
    if (file == nullptr) {
        error = OPTION_FILE_FORMAT_ERROR;
        return;
    }
    // The file's error is tested before the body's own and so replaces an error the body already
    // holds.
    if (file->GetError() != FILE_OK) {
        error = file->GetError();
        return;
    }
    if (error != OPTION_FILE_OK) {
        return;
    }
    if (!ReadKeyword(*file, "OptionFile")) {
        error = OPTION_FILE_FORMAT_ERROR;
        return;
    }
    firstNumber = static_cast<std::uint32_t>(ReadOptionLine(*file).ToInt());
    secondNumber = static_cast<std::uint32_t>(ReadOptionLine(*file).ToInt());
    // The old options go only after the keyword and both numbers have been read; a wrong first
    // line leaves them in place.
    options.RemoveAll();
    defaults.RemoveAll();
    CDynString line = ReadOptionLine(*file);
    while (line == "optionDescription:") {
        COptionDef option;
        // An option that fails is not added, but those before it stay.
        if (option.Read(*file) != OPTION_FILE_OK) {
            error = option.error;
            return;
        }
        options.Add(option);
        // Added in step with options, so that the same index serves both arrays. An index of -1 is
        // kept as 4294967295 and becomes -1 again in COptionSettings::GetChoice.
        defaults.Add(static_cast<std::uint32_t>(option.defaultIndex));
        line = ReadOptionLine(*file);
    }
    if (!(line == "end")) {
        error = OPTION_FILE_FORMAT_ERROR;
    }
}

COptionSet::COptionSet(const CDynString& name) {
    if (!body_.Create()) {
        error_ = OPTION_FILE_NO_MEMORY;
        return;
    }
    body_.Get()->Load(name);
    // The error is copied once, after loading. The body is kept even then, so options read before
    // the error can still be queried.
    error_ = body_.Get()->error;
}

const COptionDef& COptionSet::Option(std::int32_t option) const {
    // A negative index becomes a huge unsigned one, -1 for example 4294967295, and so falls out of
    // range like an index past the end.
    return body_.Get() != nullptr ? body_.Get()->options.GetAt(static_cast<std::uint32_t>(option))
                                  : DynArrayDefault<COptionDef>::Get();
}

std::int32_t COptionSet::GetOptionCount() const {
    return body_.Get() != nullptr ? static_cast<std::int32_t>(body_.Get()->options.GetCount()) : 0;
}

CDynString COptionSet::GetOptionName(std::int32_t option, std::int32_t language) const {
    return Option(option).name.GetText(language);
}

CDynString COptionSet::GetValueName(std::int32_t option, std::int32_t value,
                                    std::int32_t language) const {
    return Option(option).values.GetAt(static_cast<std::uint32_t>(value)).GetText(language);
}

std::int32_t COptionSet::GetValueCount(std::int32_t option) const {
    return static_cast<std::int32_t>(Option(option).values.GetCount());
}

std::int32_t COptionSet::FindOption(const CDynString& name, std::int32_t language) const {
    const std::int32_t count = GetOptionCount();
    for (std::int32_t option = 0; option < count; ++option) {
        // A name missing in this language is given in English, so the English name finds such an
        // option too.
        if (GetOptionName(option, language) == name) {
            return option;
        }
    }
    return -1;
}

std::int32_t COptionSet::FindValue(const CDynString& option_name, const CDynString& value_name,
                                   std::int32_t language) const {
    // An option that is not found arrives as -1, which FindValueOf answers with -1.
    return FindValueOf(FindOption(option_name, language), value_name, language);
}

std::int32_t COptionSet::FindValueOf(std::int32_t option, const CDynString& value_name,
                                     std::int32_t language) const {
    if (option < 0) {
        return -1;
    }
    const std::int32_t count = GetValueCount(option);
    for (std::int32_t value = 0; value < count; ++value) {
        if (GetValueName(option, value, language) == value_name) {
            return value;
        }
    }
    return -1;
}

std::int32_t COptionSet::GetValueCountByName(const CDynString& name, std::int32_t language) const {
    const std::int32_t option = FindOption(name, language);
    return option < 0 ? 0 : GetValueCount(option);
}

const CDynUIntArray& COptionSet::GetDefaults() const {
    // The result is a reference, so the empty array must outlive the call.
    static const CDynUIntArray empty;
    return body_.Get() != nullptr ? body_.Get()->defaults : empty;
}

bool COptionSet::GetDefaultFlag(std::int32_t option) const {
    // Tested here because the empty option that Option would give has its flag set to true.
    if (body_.Get() == nullptr) {
        return false;
    }
    return Option(option).defaultFlag;
}
