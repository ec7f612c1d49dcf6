#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/dyn_string.h"
#include "morphology/inflection/table_source.h"

// A message of the table compiler about one source line.
struct CTableDiagnostic {
    // The source line (1 for the first).
    std::int32_t line = 0;
    std::string message;
    // A warning leaves the compilation going; anything else stopped it.
    bool warning = false;
};

// Compiles the readable source of one language's tables into the bytes of
// its inflection tables ("<Stem>.VER", morphology/inflection/
// inflection_table_format.h) and its coded string table ("<Stem>.MOD",
// morphology/inflection/coded_string_format.h).
//
// Source format: a UTF-8 text file, one statement per line; "//" starts a
// comment outside quotes. A token is a run of non-blanks, or a text in
// double quotes in which \" and \\ stand for '"' and '\'. Unindented lines
// are statements; indented lines belong to the class above them.
//
//   language <Stem>                  first statement: English Spanish French
//                                    German Italian Portug
//   labels <PoS> "<list>"            the label list of a part of speech: at
//                                    most 125 characters, items separated by
//                                    '|', none empty
//   flags <n>                        the default ending flags (0 to 255)
//   paradigm <name> [< <parent>] stem <rule> : <s1> <s2> <s3> <s4> <s5> <s6>
//                                    endings of forms 1 to 6; a slot is "-"
//                                    (empty: the parent's, else the root) or
//                                    a text, after "[n]" to give its flags;
//                                    texts and stem rules have at most 15
//                                    characters
//   ending <text> stem <rule> [flags <n>]
//                                    an ending that only analysis uses
//   class <PoS> <tag> <model>        the class of tag 1 to 254 of a part of
//                                    speech ("Noun", "Verb", "Adj.", ...)
//     groups <p1> ... <pn>           the paradigm of each group from 1: a
//                                    paradigm's name, "0" (no paradigm) or
//                                    "-" (the form does not exist)
//     g<n> <paradigm>                the same for group n (1 to 24) alone,
//     g<n> [< <parent>] stem <rule> : <s1> ... <s6>    or with an inline
//                                    paradigm
//     attrs <cell>=<value> ...       attribute cells (0 to 24) of the class
//     rule <text> [len <n>]          a spelling rule giving this class
//     mod "<label>" "<condition>"    a coded-string record of this class
//   rule <PoS> <tag> <text> [len <n>]
//   mod <PoS> <tag> "<label>" "<condition>"
//                                    the same outside a class
//
// Compilation:
//   - Each slot becomes an ending record (flags, the paradigm's stem rule,
//     text). Its flags are the default flags, with 4 added when both the
//     text and the stem rule hold a ','; a [n] prefix gives them instead.
//   - Paradigms that no class uses, directly or as a parent, are dropped
//     with a warning. The others are numbered in the order of definition
//     from 1; number 255, which the group table cannot name, is left to an
//     unused record. Stem rules, ending records and texts are numbered in
//     the order of first use: the paradigms in number order (stem rule,
//     then forms 1 to 6), then the "ending" lines.
//   - Classes are numbered part of speech by part of speech: a part of
//     speech's class base is the number of classes before it, and it has a
//     class for every tag up to its highest; tags without a class of their
//     own, and the class (Unk., 1) when the source has none, are classes
//     without groups. A part of speech without classes gets a base past
//     every class, so that no tag of it selects one.
//   - Each class has a run of group entries covering the form groups of its
//     part of speech and every further group it names; groups that it does
//     not give read 255. Classes without groups share one run of 24 zeros.
//     Identical runs are stored once.
//   - Rules and coded-string records keep their file order. A rule's suffix
//     length is its pattern's element count ("-" and "=" rules), its word's
//     length ("!" rules) or 0 (">" rules), unless "len" gives it.
//   - Every class gets an attribute record: the cells of its "attrs" lines
//     (zeros elsewhere) when it has any, else the record that its model
//     word gives (ApplyModelWords, morphology/inflection/
//     table_model_words.h); zeros for a class without one (model "-").
//   - The text pool holds each distinct text once (morphology/inflection/
//     text_pool.h).
// The checks: the limits of the file formats (texts, pool, 255 stem rules,
// tags, counts of 32767, 585 coded-string records, label, rule, label and
// condition lengths), names that are not defined, rules and records of
// classes that do not exist, chains of parents and '#' redirects that take
// more than 6 paradigms, and redirects to groups that a class lacks or that
// lie above 9; the compiled tables must load into the language's inflector
// and, unless switched off, hold the classes that the generators name with
// their model words (FixedClassesOf). The same source always gives the same
// bytes.
class CTableCompiler {
public:
    // Whether the classes that the generators name are required (the
    // default): a source that is only a part of a language's tables, as a
    // test writes, switches the check off.
    void SetCheckFixedClasses(bool check) { check_fixed_classes_ = check; }

    // Reads the source file `name`, resolved in `area`, and compiles it.
    // False on the first error; GetDiagnostics then ends with it (line 0
    // when the file itself could not be read).
    bool CompileFile(int area, const CDynString& name);
    // Compiles source lines given in Windows-1252, the first being line 1.
    bool CompileLines(const std::vector<std::string>& lines);

    // The file images of the last successful compilation.
    const std::string& GetInflectionTables() const { return ver_; }
    const std::string& GetCodedStrings() const { return mod_; }
    // The warnings, and the error that stopped the compilation.
    const std::vector<CTableDiagnostic>& GetDiagnostics() const { return diagnostics_; }
    // The text pool's size in bytes and the number of stem rules.
    std::uint32_t GetPoolBytes() const { return pool_bytes_; }
    std::uint32_t GetStemRuleCount() const { return stem_rules_; }

private:
    // Compiles what the parser read.
    bool Compile(const CTableSource& source);

    std::string ver_;
    std::string mod_;
    std::vector<CTableDiagnostic> diagnostics_;
    std::uint32_t pool_bytes_ = 0;
    std::uint32_t stem_rules_ = 0;
    bool check_fixed_classes_ = true;
};
