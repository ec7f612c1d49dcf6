#pragma once

#include <cstdint>

#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "core/lang_text_list.h"
#include "core/shared_body.h"

class CBufferedFile;

// The values of one option, one CLangTextRef per value (an index out of
// range gives an empty one). The array stores 3000 in `error` when it
// cannot grow.
struct COptionValueArray {
    std::int32_t error = OPTION_FILE_OK;
    std::uint32_t refs = 0;
    CDynArray<CLangTextRef> values;

    COptionValueArray() { values.SetErrorCell(&error); }
    COptionValueArray(const COptionValueArray& other);
    COptionValueArray& operator=(const COptionValueArray&) = delete;

    // Reads a value list at the file's position, appending to the values:
    // lines "group", each followed by a text block, up to a line "end".
    // A block's error stops the reading with that error; a line that is
    // neither "group" nor "end" is a format error.
    void Read(CBufferedFile& file);
};

// A handle on a shared COptionValueArray, copy-on-write like CLangTextRef.
class COptionGroupRef {
public:
    std::int32_t GetError() const { return error_; }
    // Gives the handle a body of its own; false (error 3000) when memory
    // ran out.
    bool MakeUnique();
    // Reads a value list (see COptionValueArray::Read) into a body of its
    // own; its error becomes the handle's. Returns the error.
    std::int32_t Read(CBufferedFile& file);

    // The number of values; 0 without a body.
    std::uint32_t GetCount() const;
    // The value at `index`; an empty one out of range or without a body.
    const CLangTextRef& GetAt(std::uint32_t index) const;

private:
    std::int32_t error_ = OPTION_FILE_OK;
    SharedBody<COptionValueArray> body_;
};

// One option of an option-definition file:
//   "optionName:", a text block (the option's name),
//   "optionValues:", the value list (see COptionValueArray::Read),
//   "defaultIndex:", the default line: a decimal index N, optionally
//   followed by a comma and a decimal flag F (F other than 0 is true;
//   without the comma the flag is true).
struct COptionDef {
    std::int32_t error = OPTION_FILE_OK;
    CLangTextRef name;
    COptionGroupRef values;
    // -1 until read.
    std::int32_t defaultIndex = -1;
    // True until read.
    bool defaultFlag = true;

    // Reads the option at the file's position (the line
    // "optionDescription:" already read). The first error stops the reading
    // and becomes the option's; returns it.
    std::int32_t Read(CBufferedFile& file);
};

// The options of a file. An index out of range gives an option with no name
// and no values.
using COptionDefArray = CDynArray<COptionDef>;
