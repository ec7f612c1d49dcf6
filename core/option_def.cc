/*
 * Parses one option of an option-definition file: its name, its value list and its default line.
 * COptionDef::Read drives the parse and hands the list to COptionGroupRef, which fills a body of
 * its own through COptionValueArray::Read. They all take lines from the same file position, so the
 * calls must follow the order of the file, and the first error is passed up.
 */
#include "core/option_def.h"

#include "core/buffered_file.h"

namespace {

// The default line: index, and when a comma follows, the flag.
void ParseDefaultLine(const CDynString& line, std::int32_t& index, bool& flag) {
    std::uint16_t comma = 0;
    if (!line.FindChar(',', comma, CDynString::kExact, 0)) {
        index = line.ToInt();
        flag = true;
        return;
    }
    // For "2,0" the comma is at 1: the index text is "2", and the flag text starts at 2 with
    // length 3 - 1 - 1 = 1, which gives false.
    index = line.Mid(0, comma).ToInt();
    flag = line.Mid(comma + 1u, line.GetLength() - comma - 1u).ToInt() != 0;
}

} // namespace

COptionValueArray::COptionValueArray(const COptionValueArray& other)
    : error(other.error), refs(other.refs) {
    // The cell must be set before the copy, so that a failed growth is stored in this body's
    // error.
    values.SetErrorCell(&error);
    values = other.values;
}

void COptionValueArray::Read(CBufferedFile& file) {
    CDynString line = ReadOptionLine(file);
    while (line == "group") {
        CLangTextRef value;
        if (value.Read(file) != OPTION_FILE_OK) {
            error = value.GetError();
            return;
        }
        values.Add(value);
        line = ReadOptionLine(file);
    }
    if (!(line == "end")) {
        error = OPTION_FILE_FORMAT_ERROR;
    }
}

bool COptionGroupRef::MakeUnique() {
    if (!body_.MakeUnique()) {
        error_ = OPTION_FILE_NO_MEMORY;
        return false;
    }
    return true;
}

std::int32_t COptionGroupRef::Read(CBufferedFile& file) {
    // Other handles may share the body, so it is made this handle's own before the new values are
    // appended.
    if (!MakeUnique()) {
        return error_;
    }
    body_.Get()->Read(file);
    error_ = body_.Get()->error;
    return error_;
}

std::uint32_t COptionGroupRef::GetCount() const {
    return body_.Get() != nullptr ? body_.Get()->values.GetCount() : 0;
}

const CLangTextRef& COptionGroupRef::GetAt(std::uint32_t index) const {
    return body_.Get() != nullptr ? body_.Get()->values.GetAt(index)
                                  : DynArrayDefault<CLangTextRef>::Get();
}

std::int32_t COptionDef::Read(CBufferedFile& file) {
    if (!(ReadOptionLine(file) == "optionName:")) {
        return error = OPTION_FILE_FORMAT_ERROR;
    }
    if (name.Read(file) != OPTION_FILE_OK) {
        return error = name.GetError();
    }
    if (!(ReadOptionLine(file) == "optionValues:")) {
        return error = OPTION_FILE_FORMAT_ERROR;
    }
    if (values.Read(file) != OPTION_FILE_OK) {
        return error = values.GetError();
    }
    if (!(ReadOptionLine(file) == "defaultIndex:")) {
        return error = OPTION_FILE_FORMAT_ERROR;
    }
    ParseDefaultLine(ReadOptionLine(file), defaultIndex, defaultFlag);
    return error;
}
