#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "morphology/inflection/table_compiler.h"
#include "morphology/inflection/table_source.h"

// A class whose tag the generators name: the tables must give it the word
// named (null: any word).
struct CFixedClass {
    std::uint8_t part_of_speech;
    std::uint8_t tag;
    const char* model;
};

// The fixed classes of `language` (1000 to 1005; none for other codes).
std::vector<CFixedClass> FixedClassesOf(std::int32_t language);

// The part of the table compiler that needs the language's own inflector.
// It loads the compiled inflection tables `ver` into that inflector, which
// must accept them and be able to select the class (Unk., 1), then:
//   - gives every class with a model word (not "-") and no "attrs" line
//     the attribute record of its root: cell g has bit f - 1 set for every
//     visible form f of group g that generates the root itself (cell 1 of
//     a German verb stays 0: the German inflector computes it);
//   - when `checkFixed` is set and the source defines any class, checks
//     that every fixed class exists with its model word and generates its
//     first form.
// The records are written into `ver`. False, with the error appended to
// `diagnostics`, when a check fails.
bool ApplyModelWords(const CTableSource& source, bool checkFixed, std::string& ver,
                     std::vector<CTableDiagnostic>& diagnostics);
