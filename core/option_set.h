#pragma once

#include <cstdint>

#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "core/lang_text_list.h"
#include "core/option_def.h"
#include "core/shared_body.h"

class CBufferedFile;

// The translation options of one direction, read from an option-definition
// file (".bop"). Every name and value is given in several languages; the
// engine asks for them by their English names.
//
// File format: a text file read line by line in text mode (lines end with
// CR LF); blanks at both ends of every line are ignored; keywords are
// compared exactly:
//   "OptionFile"
//   a decimal number, then another (kept, not used)
//   any number of options, each "optionDescription:" followed by what
//   COptionDef reads (core/option_def.h)
//   "end"
// Lines after the final "end" are not read.
struct COptionFile {
    // OPTION_FILE_FORMAT_ERROR, or 3000 when memory ran out or no file was
    // found. The options read before an error stay.
    std::int32_t error = OPTION_FILE_OK;
    std::uint32_t refs = 0;
    COptionDefArray options;
    std::uint32_t firstNumber = 0;
    std::uint32_t secondNumber = 0;
    // The default index of every option, in option order.
    CDynUIntArray defaults;

    COptionFile() {
        options.SetErrorCell(&error);
        defaults.SetErrorCell(&error);
    }
    COptionFile(const COptionFile& other);
    COptionFile& operator=(const COptionFile&) = delete;

    // Opens `name` for reading in text mode in the home area, else in the
    // shared area (on disk, or in a package of that directory), and reads
    // it. No file: error 3000; a file that reports an error: that error.
    void Load(const CDynString& name);

    // Reads the file from its position. No file: format error; a file that
    // holds an error: that error; nothing when this body holds one already.
    void Read(CBufferedFile* file);
};

// A shared, read-only option set: a handle on a COptionFile. Copies share
// the body, so one set serves every session of a direction. Every query
// answers 0, -1, false or the empty text for a set without a body, and an
// option or value index out of range acts as an option or value with no
// name and no values. Languages are internal codes (1000 English, 1001
// Spanish, ...); a name missing in a language is given in English.
class COptionSet {
public:
    // A set without a body.
    COptionSet() = default;
    // Loads the file `name` (see COptionFile::Load); the file's error, or
    // 3000 when there is no memory for the body, is the set's.
    explicit COptionSet(const CDynString& name);

    std::int32_t GetError() const { return error_; }

    std::int32_t GetOptionCount() const;
    CDynString GetOptionName(std::int32_t option, std::int32_t language) const;
    CDynString GetValueName(std::int32_t option, std::int32_t value, std::int32_t language) const;
    std::int32_t GetValueCount(std::int32_t option) const;
    // The first option whose name in `language` is `name` exactly; -1 when
    // none.
    std::int32_t FindOption(const CDynString& name, std::int32_t language) const;
    // The first value, named `value_name` in `language`, of the option
    // FindOption gives for `option_name`; -1 when either is not found.
    std::int32_t FindValue(const CDynString& option_name, const CDynString& value_name,
                           std::int32_t language) const;
    // The first value of `option`, named `value_name` in `language`; -1 when
    // the option is negative or no value has that name.
    std::int32_t FindValueOf(std::int32_t option, const CDynString& value_name,
                             std::int32_t language) const;
    // The value count of the option named `name`; 0 when not found.
    std::int32_t GetValueCountByName(const CDynString& name, std::int32_t language) const;
    // The default index of every option; an empty array without a body.
    const CDynUIntArray& GetDefaults() const;
    // The option's default flag; false without a body.
    bool GetDefaultFlag(std::int32_t option) const;

private:
    const COptionDef& Option(std::int32_t option) const;

    std::int32_t error_ = OPTION_FILE_OK;
    SharedBody<COptionFile> body_;
};
