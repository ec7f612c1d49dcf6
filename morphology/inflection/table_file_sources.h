#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/dyn_string.h"
#include "morphology/inflection/table_file.h"

// Table files that read a language's tables from elsewhere than the file
// areas, with the engine's own readers.

// Reads the two files named, wherever they lie (names used as given).
class CNamedTableFile : public CTableFile {
public:
    CNamedTableFile(CDynString ver, CDynString mod);

    // Reports "Couldn't open " and the name when the file is missing.
    bool OpenInflectionTable(const CInflector& inflector, std::unique_ptr<CStream>& file) override;
    // Without the file, the error field becomes kErrorCodedStrings.
    bool LoadCodedStrings(CCodedStringTableBody& body, std::int32_t language) override;

private:
    CDynString ver_;
    CDynString mod_;
};

// Reads inflection tables held in memory: the bytes that the table
// compiler has just made.
class CImageTableFile : public CTableFile {
public:
    explicit CImageTableFile(std::string ver) : ver_(std::move(ver)) {}

    bool OpenInflectionTable(const CInflector& inflector, std::unique_ptr<CStream>& file) override;

private:
    std::string ver_;
};
