// Writes the seed corpus of every fuzz harness with the system's own
// writers: fuzz_make_seeds <directory> makes <directory>/<harness>/<seed>.
// The harnesses whose input starts with a selector byte get seeds that
// start with it.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/dyn_string.h"
#include "core/file_area.h"
#include "core/language_table.h"
#include "core/message_catalog_writer.h"
#include "core/pack_writer.h"
#include "core/wide_string.h"
#include "dictionary/entry_list.h"
#include "dictionary/entry_record.h"
#include "dictionary/form_index_record.h"
#include "dictionary/isam_dictionary.h"
#include "dictionary/legacy_entry_record.h"
#include "dictionary/tests/legacy_file_writer.h"
#include "dicttools/lif_exporter.h"
#include "documents/mdf_document.h"
#include "documents/services/option_set.h"
#include "documents/vm_list_mdf.h"
#include "fuzz/seed_writer.h"
#include "model/attr_value_map.h"
#include "model/attr_values.h"
#include "model/bin_archive.h"
#include "model/contraction_map.h"
#include "model/entry_handle.h"
#include "model/feature_bits.h"
#include "model/group_node.h"
#include "model/memory_archive_stream.h"
#include "model/punct_node.h"
#include "model/root_node.h"
#include "model/sentence_record_ref.h"
#include "model/simple_word_ref.h"
#include "model/string_node.h"
#include "model/string_pair_list.h"
#include "model/tagged_text_list.h"
#include "model/trans_choice_ref.h"
#include "model/trans_entry_ref.h"
#include "model/trans_proxy.h"
#include "model/tree_key.h"
#include "model/tree_table.h"
#include "model/word_node.h"
#include "model/word_record_ref.h"
#include "platform/tests/compound_file_writer.h"
#include "rulelang/vocabulary/attr_spec_list.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

namespace fs = std::filesystem;

// Passes the length along with the pointer, so a zero byte inside the text is kept instead of
// ending the string.
std::string Bytes(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

std::string Bytes(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// Each literal entry carries an attribute list and a numeric attribute value, so the seeds built
// from it hold more than the bare text.
CTransEntryRef Literal(const char* text, std::uint8_t partOfSpeech, std::int32_t language) {
    CTransEntryRef entry;
    entry.MakeLiteral(CDynString(text), partOfSpeech, true, language);
    entry.AttrSpecsRef().Parse(CDynString("+Gender=Masc,3+Separable"));
    entry.AttrValueMapRef().Set(kAttrNumber, CAttrValue(1015));
    return entry;
}

CTransChoiceRef Choice(const char* source, const char* target) {
    CTransChoiceRef choice;
    choice.AddCandidate(
        CTransProxy(Literal(source, kPosNoun, 1001), Literal(target, kPosNoun, 1000)));
    // The second candidate has an empty target entry, so a choice holds both a translated and an
    // untranslated reading of the same source word.
    choice.AddCandidate(CTransProxy(Literal(source, kPosVerb, 1001), CTransEntryRef()));
    return choice;
}

// A sentence: a noun phrase of two words, a comma and a string node.
CNodeRef Sentence() {
    const CNodeRef root = MakeRootNode();
    const CNodeRef head = MakeWordNode(Choice("casa", "house"));
    // The head is made first because the group node takes it as an argument. The same node is then
    // appended as a child after "la", so the phrase reads "la casa" and its head is the second
    // child.
    const CNodeRef phrase = MakeGroupNode(kNodeNounPhrase, head);
    phrase.AppendChild(MakeWordNode(Choice("la", "the")));
    phrase.AppendChild(head);
    root.AppendChild(phrase);
    root.AppendChild(MakePunctNode(","));
    root.AppendChild(MakeStringNode("x y"));
    return root;
}

void TextForms(SeedWriter& seeds) {
    CDynString fields;
    for (const char* field : {"contract", "", "12", "-7", "~3#abc"}) {
        fields.AppendField(field);
    }
    // The seed comes from the writer's own output, so a change to the field format reaches the
    // corpus when it is made again. The two seeds below are plain literals: the smallest signed
    // 32-bit number and a hexadecimal 127.
    seeds.Put("string_fields", "fields", Bytes(fields));
    seeds.Put("string_fields", "number", "-2147483648");
    seeds.Put("string_fields", "hex", "7F");

    CAttrSpecList specs;
    // Parsing and writing the list again puts the seed into the list's own spelling, whatever form
    // the literal has.
    specs.Parse("+Gender=Masc,3+Separable-Human");
    seeds.Put("attr_specs", "specs", Bytes(specs.ToString()));
    CAttrValueMap map;
    // One value is a number and the other a text, so both kinds of attribute value appear in the
    // map's text.
    map.Set(kAttrNumber, CAttrValue(1015));
    map.Set(kAttrWord, CAttrValue(CDynString("casa")));
    seeds.Put("attr_specs", "value_map", Bytes(map.ToText()));

    // The phrase holds a "~", which comes back from a written line as the root. The harness
    // therefore skips its comparison of phrases for this sense and checks the other fields.
    CEntryHandle lifSense("take", kPosVerb, 7, CAttrValues(), CFeatureBits(), "despegar", "avión",
                          "~ off");
    lifSense.AttrSpecsRef().Parse("+Human+GerSepVerb=ab,an");
    lifSense.SetExText("PMCONV");
    lifSense.SetExNumber2(946684800);
    const std::string lifLine = Bytes(LifExporter::LifLine(lifSense));
    // The first byte is the filter choice, of which the harness reads the low bit: 0 is off, 1 is
    // on. It is built with a count because a literal "\0" would end at once and add nothing.
    seeds.Put("lif_lines", "sense", std::string(1, '\0') + lifLine + "\r\ncasa\r\n");
    // The same sense with bare line feeds, followed by a line with an empty field between its
    // tabs, an empty line and a line that starts with a blank.
    seeds.Put("lif_lines", "filtered",
              std::string(1, '\1') + lifLine + "\ngive up\t\t3\n\n casa\n");

    CWordRecordRef word;
    word.SetText1("del");
    word.SetText3("of the");
    word.SetKind(3);
    word.SetIndexA(0);
    word.SetPos0(0x8005, false);
    word.SetFlag2(true);
    seeds.Put("word_record", "record", Bytes(word.ToText()));

    CStringPairList words;
    words.AddPair("del", "");
    words.AddPair("libro", "");
    CContractionMap contractions;
    contractions.Build(words);
    // The split names position 0, which is where "del" stands in the word list that the map was
    // built from. Reordering the pairs means changing this number as well.
    contractions.AddSplit3(0, "del", "de", "el", 2);
    seeds.Put("contraction_map", "split", Bytes(contractions.ToText()));

    CTreeTable table;
    // One table entry is a nested sentence and the other a single string node, so the text form
    // shows a deep tree and a flat one.
    table.SetTree(CTreeKey(1049, 1015, 0, 0), Sentence());
    table.SetTree(CTreeKey(1047, 0, 0, 0), MakeStringNode("yo"));
    seeds.Put("tree_text", "table", Bytes(table.ToText()));

    // Brings the parts made above together in one record: a tree table, the contraction map and
    // the word record. Words are set at 0 and 2 only, which leaves a gap at 1.
    CSentenceRecordRef record;
    record.EditTreeTable1()->SetTree(CTreeKey(1049, 1015, 1042, 1070), Sentence());
    record.SetContractionMap1(contractions);
    record.SetWordRecord(0, word);
    record.SetWordRecord(2, word);
    seeds.Put("sentence_record", "record", Bytes(record.ToText()));
}

void Archives(SeedWriter& seeds) {
    // Runs the given writer over an archive in memory and stores the selector byte followed by
    // what the writer put there. The selectors used below are 0, 2, 3 and 4, and each has to agree
    // with the kind of object its writer stores.
    const auto archived = [&seeds](const char* name, std::uint8_t selector, auto write) {
        CMemoryArchiveStream stream;
        CBinArchive archive(stream);
        write(archive);
        seeds.Put("bin_archive", name,
                  std::string(1, static_cast<char>(selector)) + Bytes(stream.GetBytes()));
    };
    const CNodeRef sentence = Sentence();
    // Two objects go into one archive, so reading this seed to its end takes a second object after
    // the first.
    archived("trees", 0, [&](CBinArchive& a) {
        a.WriteObject(sentence).WriteObject(MakeStringNode("second"));
    });
    archived("choice", 2, [](CBinArchive& a) { a.Write(Choice("libro", "book")); });
    archived("entry", 3, [](CBinArchive& a) { a.Write(Literal("libro", kPosNoun, 1001)); });
    archived("candidate", 4, [](CBinArchive& a) {
        a.Write(CTransProxy(Literal("de", kPosPreposition, 1001), Literal("of", 2, 1000)));
    });
}

// Generic command requests: the command byte, then the request.
void CommandRequests(SeedWriter& seeds) {
    // The harness takes the command byte modulo 96, so numbers up to 95 choose themselves, while
    // 96 would come out as command 0. The bytes after it have to follow in the order in which the
    // command reads them.
    const auto request = [&seeds](const char* name, std::uint8_t command, auto write) {
        CMemoryArchiveStream stream;
        CBinArchive archive(stream);
        write(archive);
        seeds.Put("generic_command", name,
                  std::string(1, static_cast<char>(command)) + Bytes(stream.GetBytes()));
    };
    request("first_abbreviation", 93, [](CBinArchive& a) { a.WriteInt32(1); });
    request("update_rule_set", 11, [](CBinArchive& a) {
        a.WriteInt32(1)
            .WriteWideString(CWideString(u"group"))
            .WriteWideString(CWideString(u"set"))
            .WriteWideString(CWideString(u"rule"))
            .WriteInt32(2);
    });
    request("analyze_text", 42,
            [](CBinArchive& a) { a.WriteInt32(1).WriteWideString(CWideString(u"the book")); });
    request("inflection", 66, [](CBinArchive& a) {
        a.WriteInt32(1).WriteWideString(CWideString(u"libro")).WriteInt32(1).WriteInt32(2);
        a.Write(CAttrSpecList()).WriteInt32(0);
    });
    // A selection of a single pair, 0 and 1.
    CDynPairArray selection;
    selection.Add(0, 1);
    request("dictionary_selection", 71, [&](CBinArchive& a) { a.WriteInt32(1).Write(selection); });
    request("language_flag", 56, [](CBinArchive& a) { a.WriteInt32(9); });

    CStringPairList sentence;
    sentence.AddPair(CDynString("the"), CDynString("el"));
    sentence.AddPair(CDynString("book"), CDynString("libro"));
    CWordRecordRef word;
    word.SetText1(CDynString("book"));
    CSentenceRecordRef record;
    // The word record stands at index 1, the position of "book" in the sentence's pairs, and index
    // 0 gets none.
    record.SetWordRecord(1, word);
    request("set_sentence", 38, [&](CBinArchive& a) {
        a.WriteInt32(1).Write(sentence).Write(record).WriteObject(MakeStringNode(CDynString("x")));
    });
    CTransChoiceRef reading;
    reading.AddCandidate(CTransProxy(Literal("libro", kPosNoun, 1001), Literal("book", 1, 1000)));
    request("analyze_word_forms", 44, [&](CBinArchive& a) { a.WriteInt32(1).Write(reading); });
    CEntryList entries(9, 10);
    CEntryForms entry;
    entry.SetForm1(CDynString("book"));
    entry.SetFeatures(CAttrSpecList());
    entries.GetEntryFormsList()->Add(entry);
    // The list is stored by its own Save, straight after the two numbers and the word, so the
    // request ends with whatever form the list gives itself.
    request("store_entry", 76, [&](CBinArchive& a) {
        a.WriteInt32(1).WriteInt32(0).WriteWideString(CWideString(u"book"));
        entries.Save(a);
    });
}

// One word with two entries under the same root. The noun has attributes, a note in brackets and a
// text of its own, while the verb leaves most fields empty, so packing it covers full and sparse
// entries alike.
CSimpleWordRef HouseWord() {
    CSimpleWordRef word(CEntryRecord::kWordKind, kLangEnglish, kLangSpanish);
    CEntryHandle noun("house", kPosNoun, 7, CAttrValues(), CFeatureBits(), "casa[a note]", "houses",
                      "a building");
    noun.AttrSpecsRef().Parse("+Animate+Gender=Fem");
    noun.SetExText("own text");
    word.AddEntry(noun);
    word.AddEntry(
        CEntryHandle("house", kPosVerb, 2, CAttrValues(), CFeatureBits(), "alojar", "housed", ""));
    return word;
}

// Works on either record class through the base reference. The object has to be set before Pack,
// which prepares what Data and Length then give. The bytes are copied out, so the same record can
// pack the next word without touching earlier results.
std::string Packed(CEntryRecord& record, const CSimpleWordRef& word) {
    record.SetObject(word);
    record.Pack();
    return std::string(reinterpret_cast<const char*>(record.Data()), record.Length());
}

std::string FormBytes(const char* key, const std::vector<CTaggedText>& forms) {
    CTaggedTextList list;
    for (const CTaggedText& form : forms) {
        list.Append(form);
    }
    CFormIndexRecord record;
    record.SetData(key, list);
    record.Pack();
    // Leaves off the last byte that the record counts, unlike Packed, which keeps them all: a
    // record of length 20 gives 19 bytes. The packed record must therefore have at least one byte.
    return std::string(reinterpret_cast<const char*>(record.Data()), record.Length() - 1);
}

void Records(SeedWriter& seeds) {
    CEntryRecord current(kLangEnglish, kLangSpanish);
    CLegacyEntryRecord legacy(kLangEnglish, kLangSpanish);
    // Adding a character to a string puts exactly one byte in front, even when it is zero. The
    // byte tells the two layouts apart: 0 goes before the current record and 1 before the legacy
    // one.
    seeds.Put("entry_record", "current", '\0' + Packed(current, HouseWord()));
    seeds.Put("entry_record", "legacy", '\1' + Packed(legacy, HouseWord()));
    seeds.Put("form_index_record", "forms",
              FormBytes("HOUSES", {{2, 1, 3, "house"}, {4, 1, 1, "housed"}, {5, 0, 0, "h\xE9"}}));

    // The keys are added in ascending order and suit the look-ups of the harness: "A" sorts before
    // them all and "ZZZZ" after them all, HOUSE occurs twice and also begins HOUSEBOAT, and
    // "INTERNATIONALE" is one letter longer than a stored key, which gives the longest-prefix
    // search something to find.
    LegacyFileWriter entries(3, true);
    entries.abbreviations = "etc.|Sr.";
    entries.Add("HOUSE", Packed(legacy, HouseWord()));
    entries.Add("HOUSE", Packed(legacy, HouseWord()));
    entries.Add("HOUSEBOAT", Packed(legacy, HouseWord()));
    entries.Add("INTERNATIONAL", Packed(legacy, HouseWord()));
    entries.Add("ZEBRA", Packed(legacy, HouseWord()));
    seeds.Put("legacy_dictionary", "entries", entries.Build().bytes);
    // The harness opens each input both as an entry file and as a form file, so this seed is also
    // read as entries, and the one above also as forms.
    LegacyFileWriter forms(2, false);
    forms.Add("HOUSES", FormBytes("HOUSES", {{2, 1, 3, "house"}}));
    forms.Add("RAN", FormBytes("RAN", {{3, 5, 1, "run"}}));
    forms.Add("RUNS", FormBytes("RUNS", {{4, 3, 1, "run"}}));
    seeds.Put("legacy_dictionary", "forms", forms.Build().bytes);
}

// The writers of files work in file areas: the seed directory is the home
// area while they run.
bool Files(SeedWriter& seeds) {
    const fs::path work = seeds.Root() / "work";
    // The directory has to exist before it becomes the home area and before the streams below open
    // files in it, since a stream creates a file but no directory.
    fs::create_directories(work);
    InitFileAreas(work.c_str());
    std::ofstream(work / "alpha.txt", std::ios::binary) << "alpha\r\nbeta\r\n";
    // The explicit length of 4 keeps the leading zero byte, at which the literal alone would end.
    std::ofstream(work / "middle.dat", std::ios::binary) << std::string("\0\1\2\3", 4);
    CPackWriter package;
    package.AddFile(AREA_HOME, "alpha.txt");
    package.AddFile(AREA_HOME, "middle.dat");
    // A writer that fails makes this function return false, which main turns into exit status 1.
    if (package.Write(AREA_HOME, "SEED.LEX") != PACK_WRITE_OK) {
        return false;
    }
    seeds.Put("pack_file", "package", FileBytes(work / "SEED.LEX"));

    const std::string source = "# Part-of-speech names\n"
                               "count 200\n"
                               "group 9\n"
                               "169 noun\n"
                               "170 nouns\n"
                               "group 10\n"
                               "0 Preposici\xC3\xB3n\n";
    // One text serves twice: as a seed for the source reader, and as the file from which the
    // catalogue seed below is built.
    seeds.Put("catalog_source", "source", source);
    std::ofstream(work / "seed.txt", std::ios::binary) << source;
    CMessageCatalogWriter catalog;
    // The source has to be read before the catalogue can be written, and the "||" keeps that
    // order: when reading fails, Write is not called.
    if (catalog.ReadSource(AREA_HOME, "seed.txt") != CATALOG_WRITE_OK ||
        catalog.Write(AREA_HOME, "SEED.MNU") != CATALOG_WRITE_OK) {
        return false;
    }
    seeds.Put("message_catalog", "catalogue", FileBytes(work / "SEED.MNU"));

    {
        // The enclosing block destroys the dictionary before its file is read below, so the seed
        // is taken after the destructor has run. The constructor gets the path without an
        // extension, and the file read is SEED.CDS.
        CIsamDictionary dictionary(kLangSpanish, kLangEnglish, (work / "SEED").c_str(),
                                   CIsamDictionary::kCreate, "seed dictionary");
        // The roots are not in alphabetical order, one has a full stop in it and one begins with
        // another, so the stored keys are more than a plain sorted list.
        for (const char* root : {"casa", "libro", "Sr.", "casas"}) {
            CSimpleWordRef word(CEntryRecord::kWordKind, kLangSpanish, kLangEnglish);
            word.AddEntry(
                CEntryHandle(root, kPosNoun, 0, CAttrValues(), CFeatureBits(), "alt", "", ""));
            if (!dictionary.AddEntry(&word)) {
                return false;
            }
        }
    }
    seeds.Put("dictionary_tables", "dictionary", FileBytes(work / "SEED.CDS"));

    {
        CMdfDocument document((work / "seed.mdf").c_str(), true);
        document.SetName("RTseed");
        document.WriteCode(
            CMdfCode("db0", CMdfValue(kMdfValueSigned, 39600), CMdfValue(kMdfValueSigned, 30600)));
        // One font is placed at a fixed number, while the other gets whatever number FindOrAdd
        // gives it.
        document.GetFontTable().SetAt(1, CMdfFontEntry("Arial"));
        document.GetFontTable().FindOrAdd(CMdfFontEntry("Times"));
        CMdfCodeList normal;
        normal.Parse("<ca1l0><pv0n0001>");
        document.GetStyleTable().Add("Normal", 0, normal);
        CMdfCodeList bold;
        bold.Parse("<ca1l1><pv0n0001>");
        document.GetStyleTable().FindOrAddDerived("Strong", 1024, bold);
        CMdfStreamWriter writer((work / "seed.mdf").c_str());
        // The header tables are complete before this call. The document, its styles and then the
        // body go through one writer in this order, which is their order in the file.
        if (!document.Write(&writer)) {
            return false;
        }
        document.WriteStyles(&writer);
        // "Dr." and "3.14" have full stops that do not end a sentence. The doubled backslashes put
        // \060 and \013 into the file as four characters each; with a single backslash the C++
        // compiler would turn them into one byte.
        writer.WriteString("<sv0n0001><sZ0><pa1n1025>Dr. Smith came.\tHe left. 3.14 is pi."
                           "<ca1l1>Yes!)<ca1l0> a\\060b<ec0s\"par\"l1v+00000002l0>\r\n"
                           "<pa1n1024>Last\\013line");
        // Closing comes before the file is read back below, and its result is checked because a
        // write can still fail at that point.
        if (writer.Close() != 0) {
            return false;
        }
    }
    seeds.Put("mdf_document", "document", FileBytes(work / "seed.mdf"));
    // The MDF files the RTF reader's golden tests hold: headers with fonts,
    // colours, styles and stored blocks as a filter writes them.
    for (const auto& entry :
         fs::directory_iterator(fs::path(LV_SOURCE_DIR) / "filters/tests/data")) {
        // The source tree has to be present when the program runs: the directory iterator throws
        // if the directory is missing. Each seed takes its file's name without the extension.
        if (entry.path().extension() == ".mdf") {
            seeds.Put("mdf_document", entry.path().stem().string(), FileBytes(entry.path()));
        }
    }
    {
        CVmListMDF project;
        CProjectSentence sentence;
        sentence.source = "<pa1n1024>Dr. Smith came.";
        sentence.translation = "El Dr. Smith vino.";
        sentence.qa_text = "Vino el Dr. Smith.";
        project.Append(sentence);
        // The same object is used for the second record, so the source and the translation stay as
        // they were set for the first. Only the kind, the extra text and the emptied third text
        // differ.
        sentence.kind = 3;
        sentence.extra_text = "<cz1l1>extra";
        sentence.qa_text.Empty();
        project.Append(sentence);
        project.SetHeader("seed", 2);
        project.GetOptions().ParseLine("ENG_NAME:Lumivox");
        if (!project.Save((work / "seed.prj").c_str())) {
            return false;
        }
    }
    // The first byte chooses how the harness reads the rest, with 0 to 5 in use here. The same
    // project file goes in under 0 and 1, and the same text form under 3 and 4, so one content
    // reaches different readers.
    seeds.Put("project_file", "current", '\0' + FileBytes(work / "seed.prj"));
    seeds.Put("project_file", "sources", '\1' + FileBytes(work / "seed.prj"));
    seeds.Put("project_file", "q_form", "\2$Hola.\r\n#Hello.\r\n%Hi.\r\n*3\r\n$Adi\xf3s.\r\n");
    const std::string text_form =
        "CVmListDoc0001\r\n{\r\nHeader\r\n{\r\nold\r\n3\r\nSpanish\r\nEnglish\r\nXY\r\n"
        "DOCUMENT_OPTIONS\r\n{\r\nOPTION_USER100\r\n{\r\n}\r\n}\r\n}\r\nData\r\n{\r\n"
        "Hhead\r\nTtrail\r\n$Primera.\x1e\r\n#First.\r\n%Uno.\r\n$Caf\x82\xaahid\xaa.\r\n"
        "}\r\n}\r\nx\\shadow\r\n";
    seeds.Put("project_file", "text_form", '\3' + text_form);
    seeds.Put("project_file", "text_reader", '\4' + text_form);
    seeds.Put("project_file", "legacy_list", "\5$One.\r\n#Uno.\r\n");
    // Every seed that comes from a file in this directory has been read by now. Those below are
    // built in memory and need no file.
    fs::remove_all(work);

    seeds.Put("option_file", "options",
              "OptionFile\r\n3\r\n1\r\noptionDescription:\r\noptionName:\r\n{\r\nAddress\r\n"
              "1000\r\nTratamiento\r\n1001\r\n}\r\noptionValues:\r\ngroup\r\n{\r\nFormal\r\n"
              "1000\r\nFormal\r\n1001\r\n}\r\ngroup\r\n{\r\nFamiliar\r\n1000\r\n}\r\nend\r\n"
              "defaultIndex:\r\n1,0\r\nend\r\n");
    std::string scrambled;
    for (const char* line :
         {"OPTION_USER200", "{", "LP_CNT:2", "ENG_NAME:Lumivox", "ENG_VER:3.1", "API:2",
          "SRC_LANG:9", "DEST_LANG:10", "DICT_CNT:1", "DICT_SH_ACT:general", "OPT_CNT:1",
          "OPT_NAME:Address", "OPT_VAL:Formal", "ENG_NAME:Lumivox", "SRC_LANG:10", "}"}) {
        CDynString text(line);
        // The characters are changed in place and the line end is added afterwards, so the "\r\n"
        // stays plain and the block can be split into lines before anything is restored. The
        // opening name and the braces are scrambled like the other lines.
        ComplementChars(text);
        scrambled += std::string(text.GetStr(), text.GetLength()) + "\r\n";
    }
    seeds.Put("option_block", "scrambled", scrambled);
    seeds.Put("option_block", "plain",
              "OPTION_USER100\r\n{\r\nFAM\r\nENG_NAME:Lumivox\r\nOPT_NAME:Voice\r\n"
              "OPT_VAL:Active\r\nDICT_LOC_INACT:mine\r\n}\r\n");
    // Holds an empty line, a carriage return inside a line, a doubled one before a line feed, and
    // a last line without an end.
    seeds.Put("buffered_lines", "lines", "one\r\n\r\nA\rB\r\r\nlast");
    seeds.Put("buffered_lines", "binary", std::string("A\0B\r\nC\n", 7));
    // 70000 characters are more than a 16-bit length can count (65535), and a short line follows
    // to show whether reading goes on in the right place.
    seeds.Put("buffered_lines", "long_line", std::string(70000, 'x') + "\r\nnext");
    return true;
}

} // namespace

// Compound files made by the test writer, and the first bytes of each
// format the filter selector tells apart.
void DocumentFormats(SeedWriter& seeds) {
    namespace cfw = compound_file_writer;
    seeds.Put("compound_file", "word",
              cfw::CompoundFile({{"1Table", cfw::kStream},
                                 {"ObjectPool", cfw::kStorage},
                                 {"WordDocument", cfw::kStream}}));
    std::vector<cfw::Child> many;
    // Makes Stream0 to Stream8, nine streams, and the one with the telling name comes tenth. With
    // 512-byte sectors a directory sector holds four entries, so these ten and the root, eleven in
    // all, take three sectors.
    for (int i = 0; i < 9; ++i) {
        many.push_back({"Stream" + std::to_string(i), cfw::kStream});
    }
    many.push_back({"PerfectOffice_MAIN", cfw::kStream});
    seeds.Put("compound_file", "perfect_office", cfw::CompoundFile(many));

    seeds.Put("document_format", "rtf", "{\\rtf1\\ansi Hello}");
    seeds.Put("document_format", "html",
              "<!DOCTYPE html>\n<html lang=\"en\"><body>x</body></html>");
    seeds.Put("document_format", "mdf", "<dx0s\"MDF file\"><da0s\"RT\"><pa1n1024>text");
    seeds.Put("document_format", "text", "Plain text\r\n\twith a tab\f\x1a");
    seeds.Put("document_format", "ami_pro", "[ver]\r\n\t4\r\n[sty]");
    // The length of 12 is needed because the literal has zero bytes inside and at its end. It has
    // to change whenever bytes are added or taken away.
    seeds.Put("document_format", "word_perfect",
              std::string("\xFF\x57\x50\x43\x10\0\0\0\x01\x0A\0\0", 12));
    std::string write(256, '\0');
    // Six bytes replace six, so the header stays 256 bytes long. The count at the end carries the
    // zero bytes of the literal across.
    write.replace(0, 6, "1\xBE\0\0\0\xAB", 6);
    write[96] = 2;
    seeds.Put("document_format", "write", write);
}

// The RTF documents of the RTF reader's golden tests, and a few words and
// groups that its tables treat apart, Unicode characters, links, list
// items, nested tables and pictures; their MDF files for the RTF writer, and
// documents of headers, footnotes, hidden text, table rows and cells, links
// and Unicode characters.
void RtfDocuments(SeedWriter& seeds) {
    const fs::path data = fs::path(LV_SOURCE_DIR) / "filters/tests/data";
    for (const auto& entry : fs::directory_iterator(data)) {
        if (entry.path().extension() == ".rtf") {
            seeds.Put("rtf_reader", entry.path().stem().string(), FileBytes(entry.path()));
        }
    }
    // "\'e9" is a proper hexadecimal escape, while "\'zz" has the same form without hexadecimal
    // digits.
    seeds.Put("rtf_reader", "symbols", "{\\rtf1 a\\{b\\}\\\\\\'e9\\'zz\\u233 c\\~\\-\\|}");
    // The control word announces six raw bytes, and after its blank these are "}}{{}}". Their
    // braces neither open nor close groups: the picture ends at the brace after "x", and the
    // document at the one after "y".
    seeds.Put("rtf_reader", "binary", "{\\rtf1 {\\pict\\bin6 }}{{}}x}y}");
    seeds.Put("rtf_reader", "table",
              "{\\rtf1 \\trowd\\cellx1000\\intbl a\\cell\\row{\\footnote f}\\sect}");
    seeds.Put("rtf_reader", "unicode",
              "{\\rtf1 a\\u8594?b{\\uc2\\u-10179\\'3f?\\u-8704??}\\u-10179?c\\uc0\\u233 d}");
    seeds.Put("rtf_reader", "link_and_list",
              "{\\rtf1 {\\listtext\\'95\\tab}\\ls1\\li720 a{\\field{\\*\\fldinst HYPERLINK "
              "\"u\"}{\\fldrslt {\\ul b}}}c\\par{\\pntext x}\\pard d}");
    // Content for readers with and without nested tables, and a picture in its newer and its older
    // form, stand side by side. A reader that took both of a pair would give the content twice.
    seeds.Put(
        "rtf_reader", "nested_table_and_pictures",
        "{\\rtf1 \\trowd\\cellx2000\\pard\\intbl a\\par\\pard\\intbl\\itap2 b\\nestcell"
        "{\\*\\nesttableprops\\trowd\\cellx1000\\nestrow}{\\nonesttables\\par}\\pard\\intbl "
        "c{\\*\\shppict{\\pict 89}}{\\nonshppict{\\pict 01}}\\cell\\row{\\shp{\\shprslt\\par}}d}");
    // A second walk over the same directory, this time for the MDF files, which are the input of
    // the writer.
    for (const auto& entry : fs::directory_iterator(data)) {
        if (entry.path().extension() == ".mdf") {
            seeds.Put("rtf_writer", entry.path().stem().string(), FileBytes(entry.path()));
        }
    }
    seeds.Put("rtf_writer", "breaks",
              "<dx0s\"MDF file\"><da0s\"RT\"><sv0n0002n0000n0000n0000n0000n0000>"
              "<pa1n1024>h<sv0n0008n0001n0000n0000n0000n0000>f<cl0n0001><ec0s\"v\"l0v+00000000l0>"
              "<sv0n0001n0055n0000n0000n0000n0000><sr0n0002><pa1n1024>c");
    seeds.Put("rtf_writer", "nested_cells",
              "<dx0s\"MDF file\"><da0s\"RT\"><sv0n0001n0055n0000n0000n0000n0000><sr0n0002>"
              "<pa1n1024>c<sr0n0002><pa1n1024>d<sr0n0001><es0s\"nestcell\"l0v+00000001l0>"
              "<sr0n0002><pa1n1024>e<sv0n0001n0033n0000n0000n0000n0000><so0n0001>");
    // The data between "b00000040" and the next ">" is 40 characters long, with each \092 counted
    // as the four characters it takes up. Whoever edits the data has to keep the number in step.
    seeds.Put(
        "rtf_writer", "link_and_unicode",
        "<dx0s\"MDF file\"><da0s\"RT\"><eq0l1n0000n0000b00000040{\\092field{\\092*\\092fldinst "
        "HYPERLINK x}>"
        "<sv0n0001n0000n0000n0000n0000n0000><pa1n1024>a<cH1n0001>b<ca1l1>c<eu0v+00008594>"
        "<cH1n0000><cH0n0001><cH0n0000>\\123d\\");
    // Style 1 is based on number 2, which this sheet defines only as a character style, and names
    // itself as the next style.
    seeds.Put("rtf_reader", "styles",
              "{\\rtf1{\\stylesheet{\\s1\\sbasedon2\\snext1\\b\\tqr\\tx720 One;}"
              "{\\*\\cs2\\additive Two;}}\\s1 x\\cs2 y}");
}

// HTML pages with the markup the HTML reader treats apart.
void HtmlPages(SeedWriter& seeds) {
    // The script, the style sheet and the comment hold "<" or ">" that are not markup, "&ampx"
    // lacks its semicolon, and attribute values come with and without quotes.
    seeds.Put("html_reader", "page",
              "<html><head><meta charset=\"utf-8\"><title>T</title>"
              "<script>if (a<b && c>d) {}</script><style>p > b {}</style></head>\n"
              "<body><h1>Caf\xC3\xA9</h1><p>One &amp; &copy; &#233; &#8364; &ampx\n"
              "  <a href=\"x.htm\">link</a> <b>b</b> <b class=k>k</b> <sup>2</sup><br>\n"
              "<pre>a  b\nc</pre><img src=\"i.gif\" alt=\"cat\"><!-- a > b --></body></html>");
    // The bytes 0xE9 and 0x80 do not form valid UTF-8 here and no character set is declared. In
    // Windows-1252 they are "é" and the euro sign.
    seeds.Put("html_reader", "windows_1252", "caf\xE9 \x80 &lt;x&gt; \\");
    // This seed and the two below stop inside a tag, a comment and a code element, so the end of
    // the input comes where a closing part is due.
    seeds.Put("html_reader", "open_tag", "text <b");
    seeds.Put("html_reader", "open_comment", "<!-- a > b");
    seeds.Put("html_reader", "protected_to_end", "<code>x < y");
    // 24 bytes in little-endian order after the byte-order mark: a paragraph with a Greek alpha, a
    // zero character, and the first half of a surrogate pair followed by "x" instead of its second
    // half.
    seeds.Put("html_reader", "utf16",
              std::string("\xFF\xFE<\0p\0>\0\xB1\x03\0\0\x3D\xD8x\0<\0/\0p\0>\0", 24));
}

// Pages for the link rewriting, each after its address's line: links of
// every kind, a <BASE HREF>, frames of the page's own kind and others, a
// mail folder and a level of eleven frames; and page-cache tables whose
// "%DIR%" stands for the cache directory.
void CachedPages(SeedWriter& seeds) {
    seeds.Put("page_cache", "links",
              "http://host/dir/page.htm\n<html><head><title>T</title></head>"
              "<body background=bg.gif><a href=\"/top.htm\">x</a> <a href=#f>f</a>"
              "<img src=logo.gif><form method=post></form><applet code=a.class></applet>"
              "<area href=\"m.htm\"><a title=\"two\nlines\" href=y.htm>y</a>"
              "<meta http-equiv=refresh content=\"5; url=x.htm\"></body></html>");
    seeds.Put("page_cache", "base_and_frames",
              "http://host/dir/page.htm\n<html><head><title>t</title>"
              "<base href=\"http://cdn/a/\"></head><frameset><frame src=f.htm name=left>"
              "<frame src=\"http://other/g.htm\"><frame src=\"file:///etc/hosts\"></frameset>"
              "</html>");
    seeds.Put("page_cache", "mail_folder",
              "http://host/box.htm\n<html><meta name=x content=\"MAIL FOLDER\">"
              "<frame name=list src=l.htm><frame name=message src=m.htm></html>");
    seeds.Put("page_cache", "local_frames",
              "file:///home/u/site/page.htm\n<html><base href=\"file:///home/u/\">"
              "<frame src=site/sub/f.htm><frame src=\"../x.htm\"></html>");
    std::string frames = "http://host/p.htm\n<html><frameset>";
    // The frames are numbered 0 to 10, so the last one has a number of two digits.
    for (int frame = 0; frame < 11; ++frame) {
        frames += "<frame src=f" + std::to_string(frame) + ".htm>";
    }
    seeds.Put("page_cache", "eleven_frames", frames + "</frameset></html>");
    seeds.Put("page_cache", "frames_then_no_text_tag",
              "http://host/p.htm\n<frame src=a.htm><frame src=b.htm>" + std::string(4100, 'x'));
    // The count of 3 is followed by three records of seven lines each. The first two share an
    // address and differ in their second number, and the path of the second climbs out of the
    // cache directory. The name list has a count of its own, 2.
    seeds.Put("page_cache", "table",
              "PVCache\r\n3\r\n9\r\n10\r\nhttp://h/a\r\n Title \r\n100\r\n%DIR%cche1.htm\r\n"
              "false\r\n9\r\n7\r\nhttp://h/a\r\nT2\r\n200\r\n%DIR%../victim\r\ntrue\r\n"
              "10\r\n9\r\nhttp://h/\r\nT3\r\n50\r\n%DIR%cche2.htm\r\nfalse\r\n"
              "cacheNames\r\n2\r\n%DIR%cche3.htm\r\n%DIR%keep.htm\r\n" +
                  std::string(40, ' '));
    seeds.Put("page_cache", "empty_table", "PVCache\r\n0\r\ncacheNames\r\n0\r\n");
}

// Plain texts: short lines joined into paragraphs, long lines, OEM and
// Windows-1252 letters, UTF-8 with and without a byte-order mark, each of
// the line ends and a mix of them, markup, the zero byte and the byte 26,
// and no line end.
void PlainTexts(SeedWriter& seeds) {
    seeds.Put("text_reader", "paragraphs", "one\r\ntwo\r\n\r\nthree\r\n");
    seeds.Put("text_reader", "line_feeds",
              "The old man reads a book and\nthe black cat sleeps in the\ngarden.\n");
    seeds.Put("text_reader", "carriage_returns", "one two\rthree\r\rfour  \r  five");
    seeds.Put("text_reader", "mixed", "one two\r\nthree\nfour five\rsix\r\n\r\nseven\n");
    seeds.Put("text_reader", "long_line", std::string(200, 'x') + "\r\nnext\n\nlast\rend");
    // Byte 0x82 is "é" in the OEM code pages 437 and 850 but a low quotation mark in Windows-1252,
    // and it stands here twenty times in a row.
    seeds.Put("text_reader", "oem", std::string(20, '\x82') + " caf\x82\r\n");
    seeds.Put("text_reader", "ansi", "caf\xE9 \xFC\xE8\r\n");
    // Characters of two, three and four bytes, so each multi-byte length of UTF-8 occurs.
    seeds.Put("text_reader", "utf8", "caf\xC3\xA9 \xE2\x86\x92 \xF0\x9F\x90\x88\nna\xC3\xAFve\n");
    // The literal is split after the mark because "c", "a" and "f" are hexadecimal digits and
    // would be read as part of the escape \xBF. The second line has a lone 0xE9, which is not
    // valid UTF-8 in spite of the mark.
    seeds.Put("text_reader", "utf8_mark",
              "\xEF\xBB\xBF"
              "caf\xC3\xA9\r\ncaf\xE9\r\n");
    // Split for the same reason before "after". The 17 bytes are nine up to the line end, the byte
    // 26, five letters, a zero byte and a second byte 26, so text follows the first end mark.
    seeds.Put("text_reader", "markup",
              std::string("a<b>c\\d\r\n\x1a"
                          "after\0\x1a",
                          17));
    seeds.Put("text_reader", "no_line_end", std::string(300, 'w') + " end");
}

// Parlomate dictionaries: entries with comments, phrases, brackets of
// attributes, plural classes and quoted specifications, blank lines, bad
// tags, a line without its tokens and the end-of-text character.
void ForeignDictionaries(SeedWriter& seeds) {
    // Some brackets and a quotation mark are left open, and some lines end in a backslash.
    seeds.Put(
        "foreign_dict", "entries",
        "give\r\nVerb 3 (comment) ~ up: a; b [ TakesDO+\"+Sep\"]\r\nNoun 1a gift\\\r\n"
        "\r\nHaus\r\nNoun 1 house [ Neuter+=5=200\\\r\ngeben\r\nVerb 1 give [ Separable+=\r\n");
    seeds.Put("foreign_dict", "oem",
              "cami\xA2n\r\nNoun 1 truck; \x9B\\\r\n\x1A"
              "after");
    // Of the four lines under "casa" the first three lack a token or have "zz" where the number
    // stands, and only the last has all three parts.
    seeds.Put("foreign_dict", "rejected", "casa\nNoun\nNoun zz x\nNoun 1\nNoun 1 house\n");
}

// Exit status 2 means wrong arguments, 1 a file writer that failed, and 0 a complete corpus.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_make_seeds <directory>\n");
        return 2;
    }
    SeedWriter seeds{fs::path(argv[1])};
    TextForms(seeds);
    Archives(seeds);
    CommandRequests(seeds);
    Records(seeds);
    DocumentFormats(seeds);
    RtfDocuments(seeds);
    HtmlPages(seeds);
    CachedPages(seeds);
    PlainTexts(seeds);
    ForeignDictionaries(seeds);
    WriteVersionNoteSeeds(seeds);
    // The steps that can fail come last and stop at the first failure, so the later ones do not
    // run, while the seeds put before it stay in the directory.
    if (!Files(seeds) || !WriteTranslationPathSeeds(seeds) || !WriteDocumentRoadSeeds(seeds)) {
        std::fprintf(stderr, "fuzz_make_seeds: a file writer failed\n");
        return 1;
    }
    return 0;
}
