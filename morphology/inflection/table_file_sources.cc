/*
 * Lets CTableFile read its tables from files named outright or from bytes in memory by replacing
 * only the steps that open them. The inflector and language arguments are ignored, so the caller
 * must supply the tables of the right language.
 */
#include "morphology/inflection/table_file_sources.h"

#include <utility>

#include "core/file_area.h"
#include "core/file_open.h"
#include "core/memory_stream.h"
#include "core/message_hook.h"

CNamedTableFile::CNamedTableFile(CDynString ver, CDynString mod)
    : ver_(std::move(ver)), mod_(std::move(mod)) {}

bool CNamedTableFile::OpenInflectionTable(const CInflector&, std::unique_ptr<CStream>& file) {
    file = OpenFile(AREA_AS_GIVEN, ver_);
    if (file == nullptr) {
        ReportMessage(("Couldn't open " + ver_).GetStr());
        return false;
    }
    return true;
}

bool CNamedTableFile::LoadCodedStrings(CCodedStringTableBody& body, std::int32_t) {
    std::unique_ptr<CStream> file = OpenFile(AREA_AS_GIVEN, mod_);
    if (file == nullptr) {
        // A missing coded string table sends no message from here; the error field alone tells of
        // it.
        SetError(kErrorCodedStrings);
        return false;
    }
    return ReadCodedStrings(*file, body);
}

bool CImageTableFile::OpenInflectionTable(const CInflector&, std::unique_ptr<CStream>& file) {
    file = std::make_unique<CMemoryStream>(ver_);
    return true;
}
