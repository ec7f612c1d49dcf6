// The shipped tables of each language, checked by the words they produce:
// the forms of every class's model word against a checked-in golden list,
// every form analysed back to its word, the forms of the common words of
// the language (each given its class by the spelling rules alone, from its
// spelling and a noun's gender) likewise, and every form a word of the
// language's spelling dictionary.

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "core/lang_string.h"
#include "core/language_table.h"
#include "core/source_line_reader.h"
#include "morphology/inflection/form_result.h"
#include "morphology/inflection/inflector.h"
#include "morphology/inflection/inflector_ref.h"
#include "morphology/inflection/spelling_rules.h"
#include "morphology/inflection/table_compiler.h"
#include "morphology/inflection/table_dumper.h"
#include "morphology/inflection/table_file.h"
#include "morphology/inflection/table_source.h"
#include "morphology/inflection/tests/inflector_fixture.h"
#include "morphology/inflection/tests/memory_dictionary.h"
#include "morphology/inflection/tests/spell_checker.h"
#include "platform/system_name.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// The French verb group of the present participle used as an adjective.
constexpr std::uint8_t kFrenchParticipleGroup = 10;
// The German verb groups of the declined past and present participles.
constexpr std::uint8_t kGermanPastParticipleGroup = 7;
constexpr std::uint8_t kGermanPresentParticipleGroup = 8;
// The German verb feature of a separable verb.
constexpr std::uint32_t kSeparable = 64;

// The feature bits of a noun's gender.
constexpr std::uint32_t kMasculine = 0x800;
// The genders are separate bits, so a value of 0 means that no gender is given and a noun's class
// then rests on its spelling.
constexpr std::uint32_t kFeminine = 0x1000;
constexpr std::uint32_t kNeuter = 0x2000;

// The parameter of the test suites. The stem is more than a label: it makes the names of the
// .tables, .words, .golden, .VER and .MOD files and is the key of the lists of unchecked groups
// and known misses, so it must agree with them letter for letter. Portuguese, for example, reads
// Portug.words and finds its misses under "Portug".
struct Language {
    std::int32_t code;
    const char* stem;
    // The hunspell dictionary of the language.
    const char* spelling;
};

// GoogleTest finds this by argument-dependent lookup when it prints a test's parameter; without it
// a failure would show the raw bytes of the struct.
void PrintTo(const Language& language, std::ostream* out) {
    *out << language.stem;
}

// The order matters: the suites of the single languages further down take their parameter by index
// (0 English, 1 Spanish, 2 French, 3 Italian, 4 Portuguese, 5 German). A new language belongs at
// the end, or those indices must change with it.
const Language kLanguages[] = {
    {kLangEnglish, "English", "en_US"},   {kLangSpanish, "Spanish", "es_ES"},
    {kLangFrench, "French", "fr_FR"},     {kLangItalian, "Italian", "it_IT"},
    {kLangPortuguese, "Portug", "pt_BR"}, {kLangGerman, "German", "de_DE"},
};

// Turns the engine's text into UTF-8, the encoding of the golden lists, of the reported misses and
// of the words given to the spelling checker.
std::string Utf8(const CDynString& text) {
    return platform::SystemText(Text(text));
}

// Opened as binary so that the table files can be compared byte for byte. A file that cannot be
// opened gives "", which the callers that need content must check for themselves.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Splits at each newline. A newline at the very end adds no empty last line, so "a\nb\n" gives two
// lines, and an empty text gives none.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back(line);
    }
    return lines;
}

// A known miss of a check and why it is one.
struct Miss {
    // Must not be empty, since Covers looks at its last character. In the analysis lists it is a
    // described word with its colon ("Noun 2 Baum:"), in the spelling list the misspelt form
    // itself ("shorn").
    const char* what;
    const char* reason;
};

// True when the known miss `listed` covers `miss`: the same text, or, for a
// listed text ending in ':' (a word), every miss of that word.
// The listed texts are the engine's, the misses UTF-8.
bool Covers(const char* listed, const std::string& miss) {
    // Converted before comparing, because an accented letter has different bytes in the two
    // encodings.
    const std::string text = platform::SystemText(listed);
    // The colon keeps a word entry exact: "Noun 2 Baum:" covers a miss such as "Noun 2 Baum: Bäume
    // (2/1)", but neither a longer word that starts with the same letters nor the same word in
    // class 23.
    return text.back() == ':' ? miss.starts_with(text) : miss == text;
}

// The misses of a check that the list of known misses does not hold, and
// the known misses that did not happen.
std::string Unexpected(const std::set<std::string>& misses, const std::vector<Miss>& known) {
    // Stays empty when the misses and the list agree in both directions, which is why the tests
    // compare the result with "". Each disagreement adds one line, so a single failure shows them
    // together.
    std::string report;
    for (const std::string& miss : misses) {
        if (std::none_of(known.begin(), known.end(),
                         [&miss](const Miss& listed) { return Covers(listed.what, miss); })) {
            report += "  miss: " + miss + "\n";
        }
    }
    // The second direction keeps the lists from going stale: once a table change cures a miss, its
    // entry must be removed before the test passes again. An entry for a word counts as alive
    // while at least one form of the word is missed.
    for (const Miss& listed : known) {
        if (std::none_of(misses.begin(), misses.end(), [&listed](const std::string& miss) {
                return Covers(listed.what, miss);
            })) {
            report += "  no longer a miss: " + platform::SystemText(listed.what) + "\n";
        }
    }
    return report;
}

// One generated form of a word.
struct Form {
    // Groups and forms are numbered from 1, as the inflector counts them; together they make the
    // "group/form" of an item, such as 3/1.
    std::uint8_t group;
    std::uint8_t form;
    // Particle and form.
    CDynString text;
};

// A word of a part of speech and a class of it, as the tests inflect it.
struct Word {
    // A default Word has no class yet: CommonWords leaves the tag at 0 and the tests fill it in
    // from the spelling rules, while the model words carry the tag of their class in the source.
    std::uint8_t part_of_speech = 0;
    std::uint8_t tag = 0;
    CDynString root;
    // Feature bits of a dictionary entry (a noun's gender).
    std::uint32_t features = 0;
};

// Gives text such as "Noun 2 Baum". The golden lists and the entries of the known misses begin
// with exactly this text, so a change of format, of a part-of-speech name or of a class number
// must be carried into them.
std::string Describe(const Word& word) {
    return std::string(PosTagName(word.part_of_speech).GetStr()) + " " + std::to_string(word.tag) +
           " " + Utf8(word.root);
}

// The words of the common-word list of a language: lines "[PoS]" open the
// words of a part of speech, the other lines hold words separated by
// blanks; a word may end in ":M", ":F" or ":N" for its gender; "#" starts
// a comment.
std::vector<Word> CommonWords(const std::string& stem) {
    // The result stays empty when the file cannot be read; the test of the common words asserts
    // that it is not, so a misplaced list cannot pass unnoticed.
    std::vector<Word> words;
    std::uint8_t part_of_speech = 0;
    for (std::string line :
         Lines(ReadFile(std::string(LV_TABLE_TEST_DATA) + "/" + stem + ".words"))) {
        // Without a "#", find gives npos and substr keeps the whole line. A line that is only a
        // comment becomes empty and yields no words below.
        line = line.substr(0, line.find('#'));
        if (!line.empty() && line[0] == '[') {
            // The count leaves out both brackets: in "[Noun]" the "]" is at 5, so 4 characters
            // from position 1 give "Noun".
            const std::string name = line.substr(1, line.find(']') - 1);
            // The heading is matched against the engine's own names, so the list has to spell them
            // as PosTagName does, for instance "Adj." with its full stop. The code found stays in
            // force for the lines that follow, until the next heading.
            for (std::uint8_t code = 0; code < kHeaderRowCount; ++code) {
                if (PosTagName(code) == name.c_str()) {
                    part_of_speech = code;
                }
            }
            continue;
        }
        std::istringstream in(line);
        std::string token;
        // Extraction skips runs of blanks, so empty lines and indented words need no handling of
        // their own.
        while (in >> token) {
            Word word;
            word.part_of_speech = part_of_speech;
            const std::size_t colon = token.find(':');
            if (colon != std::string::npos) {
                const std::string gender = token.substr(colon + 1);
                // "F" and "N" are tested for by name and what remains is masculine, so ":M" needs
                // no test. A token without a colon keeps features 0, no gender.
                word.features = gender == "F" ? kFeminine : gender == "N" ? kNeuter : kMasculine;
                // The suffix must go before the root is stored: "Hand:F" becomes the root "Hand"
                // with the feminine bit.
                token.erase(colon);
            }
            // The list is UTF-8 and the inflector works on the engine's text, so the word is
            // converted here once and the rest of the tests can use the root as it stands.
            word.root = CDynString(platform::EngineName(token).c_str());
            words.push_back(word);
        }
    }
    return words;
}

// A group of a part of speech whose forms the spelling dictionary does not
// hold, and why.
struct UncheckedGroup {
    // Part of speech and group are compared together, since the same group number means something
    // else for another part of speech: group 2 holds the diminutives of a Spanish noun but the
    // superlatives of an adjective.
    std::uint8_t part_of_speech;
    std::uint8_t group;
    const char* reason;
};

// Keyed by the stem of the language. A language without an entry, such as English or Italian, has
// the forms of all its groups checked, so readers must use find and not at.
const std::map<std::string, std::vector<UncheckedGroup>>& UncheckedGroups() {
    static const std::map<std::string, std::vector<UncheckedGroup>> groups = {
        {"Spanish",
         {
             {kPosNoun, 2, "diminutives: the dictionary holds only a few lexicalised ones"},
             {kPosAdjective, 2, "superlatives in -ísimo: the dictionary holds only a few"},
         }},
        {"French",
         {
             {kPosVerb, 10,
              "present participles used as adjectives: the dictionary holds only the "
              "lexicalised ones"},
         }},
        {"German",
         {
             {kPosVerb, 3,
              "subjunctive I: the dictionary lacks the forms in -est and -et of most verbs"},
             {kPosVerb, 4,
              "subjunctive II: the dictionary holds the strong forms of the common verbs only"},
             {kPosVerb, 6,
              "imperative: the dictionary lacks the du forms without -e of most verbs"},
             {kPosVerb, 7, "declined past participles: the dictionary holds only some"},
             {kPosVerb, 8, "declined present participles: the dictionary holds only some"},
         }},
        {"Portug",
         {
             {kPosNoun, 2, "diminutives: the dictionary holds only a few lexicalised ones"},
             {kPosAdjective, 2, "superlatives in -íssimo: the dictionary holds only a few"},
         }},
    };
    return groups;
}

// Sets up one language's tables, dictionary and spelling rules for each test and offers the
// helpers that the suites share. Most go through FormsOf, which lists a word's forms; the analysis
// helpers then fill the dictionary with one word and compare what AnalyzeForm returns. Each test
// gets a fixture of its own, so nothing that it adds to the dictionary reaches another test.
class LanguageTablesTest : public ::testing::TestWithParam<Language> {
protected:
    // The parameter must be read first, as the language code goes into the dictionary and the
    // inflector. GoogleTest does not run the test body after a fatal failure here, so the tests
    // may take a working inflector and a parsed source for granted.
    void SetUp() override {
        InitFileAreas(LV_RUN_DIR);
        language_ = GetParam();
        dictionary_ = std::make_unique<MemoryDictionary>(language_.code, OtherLanguage());
        // The inflector is given pointers to the table file and to the dictionary, not objects of
        // its own, so both must exist by now and outlive it. Clearing and refilling the same
        // dictionary later is how the tests change what it finds.
        inflector_ = CInflectorRef(&table_file_, dictionary_.get(), language_.code);
        ASSERT_EQ(inflector_.GetStatus(), 0);
        // The link goes both ways: the rules are given the inflector and the inflector the rules.
        // The second half matters for entries stored with tag 0, which name no class and leave it
        // to be found from the spelling.
        rules_.SetInflector(inflector_);
        Inflector().SetSpellingRuleSet(&rules_);
        ReadSource();
    }

    CInflector& Inflector() { return *inflector_.Get(); }
    // The language that the tests translate into.
    std::int32_t OtherLanguage() const {
        // The pair must name two different languages, so English is paired with Spanish and each
        // of the others with English.
        return language_.code == kLangEnglish ? kLangSpanish : kLangEnglish;
    }
    std::string Stem() const { return language_.stem; }

    // The source's classes that have a model word.
    void ReadSource() {
        // Takes the model words and the conditions from the source text of the tables, not from
        // the compiled files, because the tests need the model word and the line number that the
        // source gives.
        CSourceLineReader reader;
        const std::string path = std::string(LV_MORPHOLOGY_SOURCES) + "/" + Stem() + ".tables";
        // An ASSERT in a helper leaves only the helper. As this one is the last step of SetUp, the
        // recorded failure still keeps the test body from running.
        ASSERT_TRUE(reader.Open(AREA_AS_GIVEN, CDynString(path.c_str())));
        CTableSourceParser parser;
        std::string line;
        // Ends at the first result that is not a line. Each line goes to the parser in order, and
        // the first one refused stops the reading with the parser's own message.
        while (reader.Next(line) == CSourceLineReader::kLine) {
            ASSERT_TRUE(parser.AddLine(line)) << parser.GetError();
        }
        // A model of "-" marks a class without a model word; such a class takes no part in the
        // golden list, in the analysis of the model words or in the spelling check.
        for (const CSourceClass& owner : parser.GetSource().classes) {
            if (owner.model != "-") {
                models_.push_back(
                    {owner.part_of_speech, owner.tag, CDynString(owner.model.c_str()), 0});
            }
        }
        // Copied, like the model words, because the parser that owns the source ends with this
        // function.
        mods_ = parser.GetSource().mods;
    }

    // Every visible form of the word that exists.
    std::vector<Form> FormsOf(const Word& word) {
        // The forms come in ascending order of group and then of form. FirstFormLike depends on
        // that order, and so do the tests that join the forms into one string.
        std::vector<Form> forms;
        // The entry carries the part of speech and the class but not the word's gender bits. The
        // gender has done its work by then, in choosing the tag.
        const CLexEntryRef entry = LexEntry(word.part_of_speech, word.tag);
        const std::uint8_t groups = Inflector().FormGroupCount(word.part_of_speech);
        for (std::uint8_t group = 1; group <= groups; ++group) {
            const std::uint8_t count = Inflector().FormCount(word.part_of_speech, group);
            for (std::uint8_t form = 1; form <= count; ++form) {
                // GenerateForm changes the text in place, so each form has to start from a fresh
                // copy of the root; otherwise the second form would be built on the first.
                CDynString text = word.root;
                CDynString prefix;
                bool ok = false;
                // A class may lack a form that its part of speech has. ok then stays false and the
                // form is left out, so a position in the result is not a form number; use the
                // group and form stored with the text.
                Inflector().GenerateForm(text, entry, group, form, ok, prefix);
                if (ok) {
                    // Joined without a separator, so a two-word form such as "more careful" needs
                    // its blank from one of the two parts.
                    forms.push_back({group, form, prefix + text});
                }
            }
        }
        return forms;
    }

    // The first form of `word` that reads as `form` does.
    Form FirstFormLike(const Word& word, const Form& form) {
        // Finds the lowest group and form with the same text. For form 5/4 of verstehen,
        // "verstanden", it gives 1/2, the participle that reads the same. ExpectedReading uses it
        // to see whether a participle form is already spoken for by an earlier group.
        for (const Form& other : FormsOf(word)) {
            if (other.text == form.text) {
                return other;
            }
        }
        // Reached when no listed form has this text; the caller then judges the form by its own
        // group.
        return form;
    }
    static bool IsGermanDeclinedParticiple(const Form& form) {
        return form.group == kGermanPastParticipleGroup ||
               form.group == kGermanPresentParticipleGroup;
    }

    // The reading that analysing `form` of `word` must give: its root, its
    // part of speech and its item. Forms 2 to 4 of a French verb's group 10
    // (the present participle used as an adjective) give an adjective
    // reading of the participle, item {0, 1, form}; a German verb's groups 7
    // and 8 (the declined participles) an adjective reading of the
    // participle, the item of its declension ending, unless an earlier
    // group holds the same form (besuchte).
    struct Expected {
        CDynString root;
        std::uint8_t part_of_speech;
        // "group/form:" with its colon, ready to be searched for in the text that Items gives,
        // where each item reads like "1/3:went".
        std::string item;
    };
    Expected ExpectedReading(const Word& word, const Form& form) {
        // The colon ends the number, so that "1/1:" cannot match the start of an item such as
        // "1/12:". AnalysisMiss guards the other side with a blank.
        const auto item = [](int group, int number) {
            return std::to_string(group) + "/" + std::to_string(number) + ":";
        };
        if (language_.code == kLangFrench && word.part_of_speech == kPosVerb &&
            form.group == kFrenchParticipleGroup && form.form >= 2 && form.form <= 4) {
            // The root of the expected adjective is the participle itself, form 1 of the same
            // group, so it is looked up among the word's forms. For suivre, form 10/4 "suivantes"
            // is expected as the adjective "suivant" with item 1/4. If the verb has no form 1
            // there, the plain reading at the end applies.
            for (const Form& participle : FormsOf(word)) {
                if (participle.group == form.group && participle.form == 1) {
                    return {participle.text, kPosAdjective, item(1, form.form)};
                }
            }
        }
        // Judged by the first form with this text and not by the form asked about: a declined
        // participle that reads like a form of an earlier group is expected under the verb, as the
        // plain reading at the end gives it.
        if (language_.code == kLangGerman && word.part_of_speech == kPosVerb &&
            IsGermanDeclinedParticiple(FirstFormLike(word, form))) {
            // For each ending, one item of the adjective declension that carries it: klein has
            // "kleine" at 1/1, "kleinen" at 1/2 and "kleiner" at 5/1. An ending fits several
            // items, but one found is enough for the check.
            const struct {
                const char* ending;
                int group;
                int form;
            } declensions[] = {{"e", 1, 1}, {"er", 5, 1}, {"en", 1, 2}, {"em", 5, 3}, {"es", 7, 1}};
            const std::string text = Text(form.text);
            // The endings close in different letters, so a text matches at most one of them and
            // their order does not matter. A form with none of them falls through to the plain
            // reading.
            for (const auto& declension : declensions) {
                const std::string ending = declension.ending;
                if (text.ends_with(ending)) {
                    // What is left without the ending is the undeclined participle: "gegangene",
                    // form 7/1 of gehen, gives the root "gegangen" with item 1/1, and "gegangenen"
                    // the same root with 1/2.
                    const std::string root = text.substr(0, text.size() - ending.size());
                    return {CDynString(root.c_str()), kPosAdjective,
                            item(declension.group, declension.form)};
                }
            }
        }
        // The plain case: the form leads back to the word that it was made from, under its own
        // group and form number.
        return {word.root, word.part_of_speech, item(form.group, form.form)};
    }

    // "" when analysing `form` with a dictionary of the one word finds the
    // word confirmed with the form's item; else what went wrong. A form
    // equal to the word itself is found by looking the word up, not by
    // analysis.
    std::string AnalysisMiss(const Word& word, std::uint8_t storedTag, const Form& form) {
        // The stored tag is apart from the word's own so that both ways of finding a class can be
        // tried: the model words pass their tag, the common words pass 0 and depend on the
        // spelling.
        if (form.text == word.root) {
            return "";
        }
        // Emptied for each form, so that a word left by an earlier call can neither be found in
        // place of this one nor add entries to the result.
        dictionary_->Clear();
        dictionary_->Add(
            DictEntry(word.root.GetStr(), word.part_of_speech, storedTag, word.features));
        CFormResult result(language_.code, OtherLanguage());
        // The result of the call is not looked at: when nothing is found there are no entries, the
        // loop below finds no match and the form is reported as a miss.
        Inflector().AnalyzeForm(
            CLangString(MakeEntryKey(form.text, language_.code), language_.code), result);
        const Expected expected = ExpectedReading(word, form);
        for (std::uint8_t i = 0; i < result.GetEntryCount(); ++i) {
            // The root, part of speech and item must agree within one entry. The blank put before
            // both texts makes the item match at its start only: " 1/2:" is not found in "
            // 11/2:fizer", which a plain search for "1/2:" would accept.
            if (result.IsEntryMarked(i) == 0 && result.GetEntryRoot(i) == expected.root &&
                result.GetEntryPartOfSpeech(i, false) == expected.part_of_speech &&
                (" " + Items(result, i)).find(" " + expected.item) != std::string::npos) {
                return "";
            }
        }
        // The text starts with Describe and ": ", which the known misses ending in a colon rely
        // on. The colon of the item is cut off, so "2/1:" shows as "(2/1)".
        return Describe(word) + ": " + Utf8(form.text) + " (" +
               expected.item.substr(0, expected.item.size() - 1) + ")";
    }

    // The words of the forms of `word`, for the spelling dictionary; the
    // English forms of be ("@be") are references, not words, and the groups
    // that the dictionary does not hold are left out.
    void AddWords(const Word& word, std::set<std::string>& words) {
        for (const Form& form : FormsOf(word)) {
            // Looked up with find because a language may have no unchecked groups. A group is left
            // out by part of speech and number together, so leaving out group 2 of the Spanish
            // nouns does not touch group 2 of the verbs.
            const auto unchecked = UncheckedGroups().find(Stem());
            if (unchecked != UncheckedGroups().end() &&
                std::any_of(unchecked->second.begin(), unchecked->second.end(),
                            [&](const UncheckedGroup& group) {
                                return group.part_of_speech == word.part_of_speech &&
                                       group.group == form.group;
                            })) {
                continue;
            }
            // The checker takes single words, so a form with a particle is split: "more careful"
            // adds "more" and "careful". The set holds each word once, however many forms give it.
            std::istringstream in(Utf8(form.text));
            std::string text;
            while (in >> text) {
                // Tested for each word after the split, so a reference is dropped wherever it
                // stands in the form.
                if (text[0] != '@') {
                    words.insert(text);
                }
            }
        }
    }

    // A noun of a gender (feature bits, 0 for none) and a model word whose
    // class, as its spelling and its own gender give it, the noun must take.
    struct GenderedNoun {
        // Texts in the engine's encoding. The model is a word whose class is not in doubt; naming
        // it in place of a tag lets the classes be renumbered without touching these cases.
        const char* root;
        std::uint32_t gender;
        const char* model;
        // Left at 0 when the model's spelling alone leads to the class meant; it is given when the
        // model too needs its gender for that.
        std::uint32_t model_gender = 0;
    };
    void ExpectGenderClasses(const std::vector<GenderedNoun>& cases) {
        for (const GenderedNoun& c : cases) {
            // Compares two class numbers that the rules give. {"pirata", kMasculine, "problema"}
            // asks that a masculine pirata fall in the class that problema takes from its
            // spelling.
            EXPECT_EQ(
                rules_.FindRule(c.root, kPosNoun, CFeatureBits::CFeatureBitsOf(c.gender)),
                rules_.FindRule(c.model, kPosNoun, CFeatureBits::CFeatureBitsOf(c.model_gender)))
                << c.root << " " << c.gender;
        }
    }

    // A form of a word without a tag, in the class of its spelling.
    struct SpelledForm {
        // The rows read root, part of speech, group, form, expected text: {"ser", kPosVerb, 2, 3,
        // "es"} asks for form 3 of group 2.
        const char* root;
        std::uint8_t part_of_speech;
        std::uint8_t group;
        std::uint8_t form;
        const char* expected;
    };
    void ExpectForms(const std::vector<SpelledForm>& cases) {
        for (const SpelledForm& c : cases) {
            // A form that does not exist comes back as "" and so fails against the expected text.
            // The braces turn the numbers into int, since a std::uint8_t would be streamed as a
            // character.
            EXPECT_EQ(FormOf(c.root, c.part_of_speech, c.group, c.form), c.expected)
                << c.root << " " << int{c.group} << "/" << int{c.form};
        }
    }

    // A key that, with a dictionary of the one word, analyses to that word
    // confirmed with the items "group/form:text".
    struct Analysis {
        // Given as a dictionary key: capitals, without accents, and with German umlauts spelled
        // out, as in "HAETTE" for hätte or "NACOES" for nações.
        const char* key;
        const char* root;
        std::uint8_t part_of_speech;
        // The complete text that Items gives, in its order and separated by single blanks. An item
        // too many fails the case just as a missing one does.
        const char* items;
    };
    void ExpectAnalyses(const std::vector<Analysis>& cases) {
        for (const Analysis& c : cases) {
            dictionary_->Clear();
            // Stored with tag 0, so these cases also test that the class is found from the
            // spelling; a wrong class shows up as missing or different items.
            dictionary_->Add(DictEntry(c.root, c.part_of_speech, 0));
            CFormResult result(language_.code, OtherLanguage());
            EXPECT_TRUE(Inflector().AnalyzeForm(CLangString(c.key, language_.code), result))
                << c.key;
            // Fatal, so that entry 0 is not read from an empty result. It leaves this helper, and
            // the cases after the failing one are not tried.
            ASSERT_EQ(result.GetEntryCount(), 1) << c.key;
            EXPECT_EQ(Text(result.GetEntryRoot(0)), c.root);
            EXPECT_EQ(result.IsEntryMarked(0), 0) << c.key;
            EXPECT_EQ(Items(result, 0), c.items) << c.key;
        }
    }

    // Form `form` of group `group` of the word `root` (both in the engine's
    // text) in the class that the spelling rules give it.
    std::string FormOf(const char* root, std::uint8_t part_of_speech, std::uint8_t group,
                       std::uint8_t form) {
        const CDynString text(root);
        // No gender is passed to the rules, so for nouns this tests the class that the spelling
        // alone gives. The cases that depend on gender go through ExpectGenderClasses or through
        // an entry with the gender bit.
        const Word word{part_of_speech, rules_.FindRule(text, part_of_speech, CFeatureBits()), text,
                        0};
        // Goes through the generated forms and compares the stored numbers, since missing forms
        // leave gaps and group and form cannot serve as an index.
        for (const Form& generated : FormsOf(word)) {
            if (generated.group == group && generated.form == form) {
                return Text(generated.text);
            }
        }
        // Stands for a form that the class does not have; the expected texts are not empty, so it
        // shows as a failure.
        return "";
    }

    Language language_{};
    CTableFile table_file_;
    // Made in SetUp, because its constructor needs the language code of the parameter. The
    // analysis helpers clear it before use, so a test must not expect words added earlier to
    // survive a call to them.
    std::unique_ptr<MemoryDictionary> dictionary_;
    // Declared after the table file and the dictionary that it is given pointers to: members are
    // destroyed in reverse order, so it goes before them.
    CInflectorRef inflector_;
    CSpellingRules rules_;
    // One word for each class that names a model, in the order of the source, which is also the
    // order of the lines in the golden list.
    std::vector<Word> models_;
    std::vector<CSourceMod> mods_;
};

// Whether some word passes every test of a .MOD condition: its endings
// ("+" and "=") must end one another, and a whole word ("!") must be one
// word that ends with each of them.
bool ConditionCanHold(const std::string& condition) {
    // Drops a prefix up to the first colon, so "M:+er" leaves "+er". Without a colon, find gives
    // npos, npos + 1 wraps round to 0 and the whole condition is kept.
    std::string body = condition.substr(condition.find(':') + 1);
    // The longest ending asked for so far. As the endings accepted are endings of one another, a
    // word with the longest has the shorter ones too, and one string is enough to remember them.
    std::string longest;
    // The whole word asked for by "!", or empty while no such test has been seen.
    std::string word;
    std::istringstream tests(body);
    std::string test;
    while (std::getline(tests, test, ',')) {
        // Nothing between two commas is no test. An empty condition therefore has no tests at all
        // and holds.
        if (test.empty()) {
            continue;
        }
        const std::string operand = test.substr(1);
        if (test[0] == '!') {
            // The same word asked for twice is no contradiction; two different words are, as in
            // "!bueno,!malo".
            if (!word.empty() && word != operand) {
                return false;
            }
            word = operand;
        } else if (test[0] == '+' || test[0] == '=') {
            // The longer of the two must end with the shorter. In "+en,+chen", "en" is taken
            // first, as any text ends with an empty one, and then "chen" ends with "en" and
            // becomes the longest. In "+sen,+ßen" neither ends the other, so no word can have
            // both.
            if (operand.size() > longest.size() ? !operand.ends_with(longest)
                                                : !longest.ends_with(operand)) {
                return false;
            }
            longest = operand.size() > longest.size() ? operand : longest;
        }
    }
    // Left to the end so that the order of the tests does not matter: "!sit,+spit" fails here
    // because sit does not end with spit. Tests that begin with another character are passed over,
    // so true means no clash among these three kinds.
    return word.empty() || word.ends_with(longest);
}

// The known misses of each language, with their reasons.
// Keys spell umlauts out, so that no ending strips an umlaut: the forms
// of an umlaut plural or comparison are found through a dictionary's form
// index, which holds every form.
const char* const kUmlaut = "umlaut plural or comparison: found through the form index";
// Analysis takes the first "GE" of a word for the ge- of a participle; in
// these participles it belongs to the verb. Found through the form index.
const char* const kOwnGe =
    "participle holding the letters ge of its verb, which analysis takes for ge-";

// Read with at and the stem, so every language needs an entry, even an empty one: a missing key
// throws. The entries name model words with the class number of the source; renumbering a class or
// changing its model word makes them stale, and the test then reports them.
const std::map<std::string, std::vector<Miss>>& KnownAnalysisMisses() {
    static const std::map<std::string, std::vector<Miss>> misses = {
        {"English", {}},
        {"Spanish", {}},
        {"French", {}},
        {"Italian", {}},
        {"German",
         {
             {"Verb 72 gebären:", kOwnGe},
             {"Adj. 10 hoch:", kUmlaut},
             {"Adj. 11 nah:", kUmlaut},
             {"Adj. 6 arm:", kUmlaut},
             {"Adj. 7 alt:", kUmlaut},
             {"Adj. 8 groß:", kUmlaut},
             {"Noun 2 Baum:", kUmlaut},
             {"Noun 23 Hand:", kUmlaut},
             {"Noun 24 Mutter:", kUmlaut},
             {"Noun 3 Mann:", kUmlaut},
             {"Noun 31 Haus:", kUmlaut},
             {"Noun 6 Vater:", kUmlaut},
             {"Noun 7 Garten:", kUmlaut},
         }},
        {"Portug",
         {
             // The object forms nos and vos have the key of the subject forms
             // nós and vós: looking the key up finds the headword itself.
             {"PPro 6 nós:", "object form with the key of the subject form"},
             {"PPro 7 vós:", "object form with the key of the subject form"},
         }},
    };
    return misses;
}
const std::map<std::string, std::vector<Miss>>& KnownSpellingMisses() {
    // The spelling dictionary adds "'s" to the regular forms only.
    static const char* const kIrregularPossessive = "possessive of an irregular plural";
    // The spelling dictionary lacks the vosotros imperatives of the verbs
    // in -ír and of haber.
    static const char* const kMissingImperative = "vosotros imperative";
    // Soler has no future, conditional, imperative, preterite or
    // participle of its own: the regular forms stand for them.
    static const char* const kDefective = "form of the defective verb soler";
    // Every French and Portuguese verb class gives the agreeing past
    // participles, which the participle of a verb without a direct object
    // never takes.
    static const char* const kIntransitive = "agreeing participle of an intransitive verb";
    // The spelling dictionary holds the future and conditional of the
    // defective frire in the singular only.
    static const char* const kFrireFuture = "plural of the future or conditional of frire";
    // Italian adjectives of nationality or relation have no superlative in
    // use, and the spelling dictionary lacks the superlatives of a few more.
    static const char* const kNoSuperlative = "superlative missing from the spelling dictionary";
    // Participles, present participles and second persons of the preterite
    // that the German spelling dictionary lacks.
    static const char* const kMissingGerman = "form missing from the spelling dictionary";
    // Plurals of nouns that the dictionary holds in the singular only.
    static const char* const kNoPlural = "plural of a noun used in the singular";
    // Geschehen has third persons only.
    static const char* const kImpersonal = "second person of the impersonal geschehen";
    // The spelling dictionary holds sedere as a noun only.
    static const char* const kSedere = "form of sedere, missing from the spelling dictionary";
    // These entries are bare forms without a colon, so each covers exactly one word: "shorn"
    // excuses no other form of shear. A form counts once, whether it comes from a model word, a
    // common word or both.
    static const std::map<std::string, std::vector<Miss>> misses = {
        {"English",
         {
             {"cacti's", kIrregularPossessive},
             {"chairmen's", kIrregularPossessive},
             {"criteria's", kIrregularPossessive},
             {"curricula's", kIrregularPossessive},
             {"data's", kIrregularPossessive},
             {"feet's", kIrregularPossessive},
             {"fungi's", kIrregularPossessive},
             {"geese's", kIrregularPossessive},
             {"gentlemen's", kIrregularPossessive},
             {"maxima's", kIrregularPossessive},
             {"mice's", kIrregularPossessive},
             {"minima's", kIrregularPossessive},
             {"nuclei's", kIrregularPossessive},
             {"oxen's", kIrregularPossessive},
             {"phenomena's", kIrregularPossessive},
             {"radii's", kIrregularPossessive},
             {"stimuli's", kIrregularPossessive},
             {"teeth's", kIrregularPossessive},
             {"vertebrae's", kIrregularPossessive},
             {"shorn", "past participle of shear, missing from the spelling dictionary"},
         }},
        {"Spanish",
         {
             {"freíd", kMissingImperative},
             {"oíd", kMissingImperative},
             {"reíd", kMissingImperative},
             {"sonreíd", kMissingImperative},
             {"habed", kMissingImperative},
             {"soled", kDefective},
             {"soleremos", kDefective},
             {"solerá", kDefective},
             {"solerán", kDefective},
             {"solerás", kDefective},
             {"soleré", kDefective},
             {"soleréis", kDefective},
             {"solería", kDefective},
             {"soleríais", kDefective},
             {"soleríamos", kDefective},
             {"solerían", kDefective},
             {"solerías", kDefective},
             {"solidos", kDefective},
             {"solieron", kDefective},
             {"solimos", kDefective},
             {"soliste", kDefective},
             {"solisteis", kDefective},
             {"solió", kDefective},
             {"solí", kDefective},
             {"olamos", "subjunctive of oler, missing from the spelling dictionary"},
             {"oláis", "subjunctive of oler, missing from the spelling dictionary"},
             {"andéis", "subjunctive of andar, missing from the spelling dictionary"},
             {"pequeñina", "feminine of pequeñín, missing from the spelling dictionary"},
             {"pequeñinas", "feminine of pequeñín, missing from the spelling dictionary"},
             {"nortes", "plural of norte, missing from the spelling dictionary"},
         }},
        {"French",
         {
             {"agie", kIntransitive},       {"agies", kIntransitive},
             {"appartenue", kIntransitive}, {"appartenues", kIntransitive},
             {"appartenus", kIntransitive}, {"brillée", kIntransitive},
             {"brillées", kIntransitive},   {"brillés", kIntransitive},
             {"dormie", kIntransitive},     {"dormies", kIntransitive},
             {"marchée", kIntransitive},    {"marchées", kIntransitive},
             {"mentie", kIntransitive},     {"menties", kIntransitive},
             {"survécue", kIntransitive},   {"survécues", kIntransitive},
             {"voyagée", kIntransitive},    {"voyagées", kIntransitive},
             {"voyagés", kIntransitive},    {"frirons", kFrireFuture},
             {"frirez", kFrireFuture},      {"friront", kFrireFuture},
             {"fririons", kFrireFuture},    {"fririez", kFrireFuture},
             {"friraient", kFrireFuture},
         }},
        {"Italian",
         {
             {"francesissima", kNoSuperlative},
             {"francesissime", kNoSuperlative},
             {"francesissimi", kNoSuperlative},
             {"francesissimo", kNoSuperlative},
             {"inglesissima", kNoSuperlative},
             {"inglesissime", kNoSuperlative},
             {"inglesissimi", kNoSuperlative},
             {"inglesissimo", kNoSuperlative},
             {"grecissima", kNoSuperlative},
             {"grecissime", kNoSuperlative},
             {"grecissimi", kNoSuperlative},
             {"grecissimo", kNoSuperlative},
             {"tedeschissima", kNoSuperlative},
             {"tedeschissime", kNoSuperlative},
             {"tedeschissimi", kNoSuperlative},
             {"tedeschissimo", kNoSuperlative},
             {"pubblicissima", kNoSuperlative},
             {"pubblicissime", kNoSuperlative},
             {"pubblicissimi", kNoSuperlative},
             {"pubblicissimo", kNoSuperlative},
             {"grigissima", kNoSuperlative},
             {"grigissime", kNoSuperlative},
             {"grigissimi", kNoSuperlative},
             {"grigissimo", kNoSuperlative},
             {"sporchissima", kNoSuperlative},
             {"sporchissime", kNoSuperlative},
             {"sporchissimi", kNoSuperlative},
             {"sporchissimo", kNoSuperlative},
             {"vuotissima", kNoSuperlative},
             {"vuotissime", kNoSuperlative},
             {"vuotissimi", kNoSuperlative},
             {"vuotissimo", kNoSuperlative},
             {"saggissima", kNoSuperlative},
             {"saggissime", kNoSuperlative},
             {"saggissimi", kNoSuperlative},
             {"saggissimo", kNoSuperlative},
             {"sedei", kSedere},
             {"sedemmo", kSedere},
             {"sederono", kSedere},
             {"sedesse", kSedere},
             {"sedessero", kSedere},
             {"sedessi", kSedere},
             {"sedessimo", kSedere},
             {"sedeste", kSedere},
             {"sedesti", kSedere},
             {"sedete", kSedere},
             {"sedeva", kSedere},
             {"sedevamo", kSedere},
             {"sedevano", kSedere},
             {"sedevate", kSedere},
             {"sedevi", kSedere},
             {"sedevo", kSedere},
             {"sedé", kSedere},
             {"sieda", kSedere},
             {"siedano", kSedere},
             {"siede", kSedere},
             {"siedi", kSedere},
             {"siedo", kSedere},
             {"siedono", kSedere},
             {"coraggi", "plural of coraggio, missing from the spelling dictionary"},
             {"fami", "plural of fame, missing from the spelling dictionary"},
             {"paci", "plural of pace, missing from the spelling dictionary"},
             {"dipesero", "passato remoto of dipendere, missing from the spelling dictionary"},
             {"connessero", "passato remoto of connettere, missing from the spelling dictionary"},
             {"godreste", "conditional of godere, missing from the spelling dictionary"},
             {"godresti", "conditional of godere, missing from the spelling dictionary"},
             {"stemmo", "passato remoto of stare, missing from the spelling dictionary"},
             {"piovvi", "first person of the impersonal piovere"},
             {"sorrisa", "feminine participle of sorridere, missing from the spelling dictionary"},
         }},
        {"German",
         {
             {"Gesundheiten", kNoPlural},   {"Musiken", kNoPlural},
             {"Polizeien", kNoPlural},      {"Kapitalismen", kNoPlural},
             {"härteste", kMissingGerman},  {"härtestem", kMissingGerman},
             {"härtesten", kMissingGerman}, {"härtester", kMissingGerman},
             {"härtestes", kMissingGerman}, {"meistem", kMissingGerman},
             {"meister", kMissingGerman},   {"meistes", kMissingGerman},
             {"gedurft", kMissingGerman},   {"genas", kMissingGerman},
             {"genasen", kMissingGerman},   {"genasest", kMissingGerman},
             {"genast", kMissingGerman},    {"quoll", kMissingGerman},
             {"gesollt", kMissingGerman},   {"gefochten", kMissingGerman},
             {"gelächelt", kMissingGerman}, {"dürfend", kMissingGerman},
             {"gefallend", kMissingGerman}, {"bliesest", kMissingGerman},
             {"bliest", kMissingGerman},    {"wuschst", kMissingGerman},
             {"erloschst", kMissingGerman}, {"geschiehst", kImpersonal},
             {"gescheht", kImpersonal},     {"geschahst", kImpersonal},
             {"geschaht", kImpersonal},
         }},
        {"Portug",
         {
             {"convinda", kIntransitive},
             {"convindas", kIntransitive},
             {"convindos", kIntransitive},
             {"podidos", kIntransitive},
         }},
    };
    return misses;
}
// The class numbers here are those that the spelling rules give to the words of the .words list,
// so a change of a rule can make an entry stale although the forms stay the same. Taking a word
// out of the list also means taking out its entry.
const std::map<std::string, std::vector<Miss>>& KnownCommonWordMisses() {
    static const std::map<std::string, std::vector<Miss>> misses = {
        {"English", {}},
        {"Spanish", {}},
        {"French", {}},
        {"Italian", {}},
        {"Portug", {}},
        {"German",
         {
             {"Verb 1 gehören:", kOwnGe},   {"Verb 1 gewöhnen:", kOwnGe},
             {"Verb 12 gewinnen:", kOwnGe}, {"Verb 23 genießen:", kOwnGe},
             {"Verb 25 betrügen:", kOwnGe}, {"Verb 56 empfangen:", kOwnGe},
             {"Verb 65 vergehen:", kOwnGe}, {"Verb 67 erziehen:", kOwnGe},
             {"Adj. 10 hoch:", kUmlaut},    {"Adj. 11 nah:", kUmlaut},
             {"Adj. 6 arm:", kUmlaut},      {"Adj. 6 dumm:", kUmlaut},
             {"Adj. 6 jung:", kUmlaut},     {"Adj. 6 klug:", kUmlaut},
             {"Adj. 6 krank:", kUmlaut},    {"Adj. 6 lang:", kUmlaut},
             {"Adj. 6 scharf:", kUmlaut},   {"Adj. 6 schwach:", kUmlaut},
             {"Adj. 6 stark:", kUmlaut},    {"Adj. 6 warm:", kUmlaut},
             {"Adj. 7 alt:", kUmlaut},      {"Adj. 7 gesund:", kUmlaut},
             {"Adj. 7 hart:", kUmlaut},     {"Adj. 7 kalt:", kUmlaut},
             {"Adj. 7 kurz:", kUmlaut},     {"Adj. 8 groß:", kUmlaut},
             {"Noun 2 Arzt:", kUmlaut},     {"Noun 2 Ball:", kUmlaut},
             {"Noun 2 Bauch:", kUmlaut},    {"Noun 2 Baum:", kUmlaut},
             {"Noun 2 Fluss:", kUmlaut},    {"Noun 2 Fuß:", kUmlaut},
             {"Noun 2 Gast:", kUmlaut},     {"Noun 2 Hof:", kUmlaut},
             {"Noun 2 Kopf:", kUmlaut},     {"Noun 2 Markt:", kUmlaut},
             {"Noun 2 Platz:", kUmlaut},    {"Noun 2 Raum:", kUmlaut},
             {"Noun 2 Satz:", kUmlaut},     {"Noun 2 Schrank:", kUmlaut},
             {"Noun 2 Sohn:", kUmlaut},     {"Noun 2 Stuhl:", kUmlaut},
             {"Noun 2 Traum:", kUmlaut},    {"Noun 2 Turm:", kUmlaut},
             {"Noun 2 Zahn:", kUmlaut},     {"Noun 2 Zug:", kUmlaut},
             {"Noun 23 Angst:", kUmlaut},   {"Noun 23 Bank:", kUmlaut},
             {"Noun 23 Frucht:", kUmlaut},  {"Noun 23 Hand:", kUmlaut},
             {"Noun 23 Kraft:", kUmlaut},   {"Noun 23 Kuh:", kUmlaut},
             {"Noun 23 Kunst:", kUmlaut},   {"Noun 23 Maus:", kUmlaut},
             {"Noun 23 Nacht:", kUmlaut},   {"Noun 23 Nuss:", kUmlaut},
             {"Noun 23 Stadt:", kUmlaut},   {"Noun 23 Wand:", kUmlaut},
             {"Noun 23 Wurst:", kUmlaut},   {"Noun 24 Mutter:", kUmlaut},
             {"Noun 24 Tochter:", kUmlaut}, {"Noun 3 Gott:", kUmlaut},
             {"Noun 3 Mann:", kUmlaut},     {"Noun 3 Mund:", kUmlaut},
             {"Noun 3 Wald:", kUmlaut},     {"Noun 31 Amt:", kUmlaut},
             {"Noun 31 Blatt:", kUmlaut},   {"Noun 31 Buch:", kUmlaut},
             {"Noun 31 Dach:", kUmlaut},    {"Noun 31 Dorf:", kUmlaut},
             {"Noun 31 Glas:", kUmlaut},    {"Noun 31 Haus:", kUmlaut},
             {"Noun 31 Land:", kUmlaut},    {"Noun 31 Rad:", kUmlaut},
             {"Noun 31 Schloss:", kUmlaut}, {"Noun 31 Volk:", kUmlaut},
             {"Noun 31 Wort:", kUmlaut},    {"Noun 6 Apfel:", kUmlaut},
             {"Noun 6 Bruder:", kUmlaut},   {"Noun 6 Mantel:", kUmlaut},
             {"Noun 6 Vater:", kUmlaut},    {"Noun 6 Vogel:", kUmlaut},
             {"Noun 7 Boden:", kUmlaut},    {"Noun 7 Garten:", kUmlaut},
             {"Noun 7 Laden:", kUmlaut},    {"Noun 7 Ofen:", kUmlaut},
         }},
    };
    return misses;
}

// A round trip: the compiled files are dumped to source text, the text is compiled again, and both
// results must equal the files that the dump started from. A detail that the dumper leaves out or
// the compiler reads differently shows up as a difference in the bytes.
TEST_P(LanguageTablesTest, CompiledDumpedAndCompiledAgainTheTablesKeepTheirBytes) {
    const std::string run = LV_RUN_DIR;
    CTableDumper dumper;
    ASSERT_TRUE(dumper.Dump(CDynString((run + "/" + Stem() + ".VER").c_str()),
                            CDynString((run + "/" + Stem() + ".MOD").c_str()), language_.code))
        << dumper.GetError();
    std::vector<std::string> lines;
    for (const std::string& line : Lines(dumper.GetSource())) {
        // The dumped source is converted line by line, because the compiler takes its lines in the
        // engine's text.
        lines.push_back(platform::EngineName(line));
    }
    CTableCompiler compiler;
    // The message is evaluated only when the assertion fails, so the last diagnostic is not asked
    // for after a compilation without errors.
    ASSERT_TRUE(compiler.CompileLines(lines)) << compiler.GetDiagnostics().back().line << ": "
                                              << compiler.GetDiagnostics().back().message;
    // Compared as a truth value, so a difference does not print two binary files. The .VER file
    // holds the inflection tables and the .MOD file the coded strings; each is checked for itself,
    // which shows the half that went wrong.
    EXPECT_TRUE(compiler.GetInflectionTables() == ReadFile(run + "/" + Stem() + ".VER"));
    EXPECT_TRUE(compiler.GetCodedStrings() == ReadFile(run + "/" + Stem() + ".MOD"));
}

TEST_P(LanguageTablesTest, EveryCodedStringConditionHoldsForSomeWord) {
    // Without this, a source that gave no conditions would pass, as the loop would have nothing to
    // check.
    ASSERT_FALSE(mods_.empty());
    for (const CSourceMod& mod : mods_) {
        // A condition that no word can meet makes its coded string dead, and no test of the forms
        // would notice. The message gives the line in the .tables source.
        EXPECT_TRUE(ConditionCanHold(mod.condition))
            << Stem() << " line " << mod.line << ": \"" << mod.condition << "\"";
    }
    // Checks the checker itself, on contradictory endings, words, and a word against an ending,
    // and then on conditions that can hold, with a prefix, with nested endings and empty.
    EXPECT_FALSE(ConditionCanHold("+sen,+ßen"));
    EXPECT_FALSE(ConditionCanHold("!bueno,!malo"));
    EXPECT_FALSE(ConditionCanHold("!sit,+spit"));
    EXPECT_TRUE(ConditionCanHold("M:+er"));
    EXPECT_TRUE(ConditionCanHold("+en,+chen"));
    EXPECT_TRUE(ConditionCanHold(""));
}

// Records what the tables produce and not whether it is right: the analysis and spelling tests
// judge that. An intended change of a form shows here as changed lines, one for each class.
TEST_P(LanguageTablesTest, TheModelWordsGiveTheFormsOfTheGoldenList) {
    std::string listed;
    for (const Word& model : models_) {
        CDynStringArray forms;
        // Goes through InflectAll and not through FormsOf, so the golden lists also hold the
        // inflector's own choice and order of forms.
        inflector_.InflectAll(model.root, model.part_of_speech, model.tag, CAttrSpecList(), forms);
        listed += Describe(model) + ":";
        for (std::uint32_t i = 0; i < forms.GetCount(); ++i) {
            // One line for each class, such as "Verb 6 stop: ..." with the forms separated by
            // commas; the line layout is part of the golden file.
            listed += (i == 0 ? " " : ", ") + Utf8(forms.GetAt(i));
        }
        listed += "\n";
    }
    const std::string golden = std::string(LV_TABLE_TEST_DATA) + "/" + Stem() + ".golden";
    // LV_WRITE_GOLDENS=1 writes the list instead, after a deliberate change.
    if (std::getenv("LV_WRITE_GOLDENS") != nullptr) {
        // The stream is a temporary, so the file is closed and complete at the end of the
        // statement, before it is read back below. With the variable set, the list is therefore
        // compared with itself.
        std::ofstream(golden, std::ios::binary) << listed;
    }
    const std::vector<std::string> expected = Lines(ReadFile(golden));
    const std::vector<std::string> actual = Lines(listed);
    // A missing golden file reads as empty and would otherwise show up as one failure for each
    // line.
    ASSERT_FALSE(expected.empty()) << golden;
    // Runs to the end of the longer list, with "" standing for a line that the other lacks. A
    // class added or removed in the middle shifts the lines after it, so the first difference
    // reported is the one to look at.
    for (std::size_t i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        EXPECT_EQ(i < actual.size() ? actual[i] : "", i < expected.size() ? expected[i] : "")
            << "line " << i + 1 << " of " << golden;
    }
}

// The reverse of the golden test: each form is generated and its key is analysed with only the
// model word in the dictionary. The form must lead back to that word under its own group and form
// number.
TEST_P(LanguageTablesTest, EveryFormOfAModelWordAnalysesBackToIt) {
    std::set<std::string> misses;
    for (const Word& model : models_) {
        for (const Form& form : FormsOf(model)) {
            // Left out are empty forms, references such as "@be" and forms with a blank, such as
            // an English comparison with more or most, which are not single words to be analysed.
            if (form.text.GetLength() == 0 || form.text.CharAt(0) == '@' ||
                Text(form.text).find(' ') != std::string::npos) {
                continue;
            }
            // The entry carries the tag of the class, so a miss here comes from the tables or from
            // the analysis and not from the choice of a class by spelling.
            const std::string miss = AnalysisMiss(model, model.tag, form);
            if (!miss.empty()) {
                misses.insert(miss);
            }
        }
    }
    EXPECT_EQ(Unexpected(misses, KnownAnalysisMisses().at(Stem())), "");
}

// Joins both halves: the rules must give each word a class, and forms made in that class must be
// analysed back to the word when its dictionary entry names no class.
TEST_P(LanguageTablesTest, TheCommonWordsTakeAClassAndAnalyseBack) {
    const std::vector<Word> words = CommonWords(Stem());
    ASSERT_FALSE(words.empty());
    std::set<std::string> misses;
    // Copied, because the tag is filled in below; the words of the list have none.
    for (Word word : words) {
        // The gender is passed along with the spelling, since some endings lead to a different
        // class for each gender.
        word.tag = rules_.FindRule(word.root, word.part_of_speech,
                                   CFeatureBits::CFeatureBitsOf(word.features));
        // A word without a class has no forms to try, so it is recorded as a miss of its own and
        // skipped. The known misses hold no such entry, so it always fails the test.
        if (word.tag == CSpellingRules::kNoRule) {
            misses.insert(Describe(word) + ": no class");
            continue;
        }
        for (const Form& form : FormsOf(word)) {
            if (form.text.GetLength() == 0 || form.text.CharAt(0) == '@' ||
                Text(form.text).find(' ') != std::string::npos) {
                continue;
            }
            // The 0 leaves the entry without a tag, unlike in the test of the model words: the
            // analysis must arrive at the same class from the spelling and the gender bits of the
            // entry.
            const std::string miss = AnalysisMiss(word, 0, form);
            if (!miss.empty()) {
                misses.insert(miss);
            }
        }
    }
    EXPECT_EQ(Unexpected(misses, KnownCommonWordMisses().at(Stem())), "");
}

TEST_P(LanguageTablesTest, EveryGeneratedFormIsAWordOfTheSpellingDictionary) {
    // The words of models and common words are gathered in one set first, so the checker runs once
    // for the language and a shared form is checked once.
    std::set<std::string> words;
    for (const Word& model : models_) {
        AddWords(model, words);
    }
    for (Word word : CommonWords(Stem())) {
        // The same choice of class as in the analysis test, so the forms sent to the checker are
        // those of the class that the analysis test tried.
        word.tag = rules_.FindRule(word.root, word.part_of_speech,
                                   CFeatureBits::CFeatureBitsOf(word.features));
        AddWords(word, words);
    }
    bool ran = false;
    // ran tells a checker that found nothing wrong from one that did not run, as both could give
    // an empty set.
    const std::set<std::string> misspelt = MisspeltWords(words, language_.spelling, ran);
    ASSERT_TRUE(ran) << "hunspell with the dictionary " << language_.spelling
                     << " is needed: scripts/install-packages installs it";
    EXPECT_EQ(Unexpected(misspelt, KnownSpellingMisses().at(Stem())), "");
}

// Runs the tests written for LanguageTablesTest once for each language. The fixtures derived from
// it below do not run them again, since GoogleTest ties a TEST_P to the fixture that it names. The
// stems serve as test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageTablesTest, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return std::string(info.param.stem);
                         });

} // namespace

// The English tables as the generators and the analysis rely on them.
class EnglishTablesTest : public LanguageTablesTest {};

// The endings look alike and the classes differ: roof keeps its f, potato takes -es where piano
// takes -s, visit does not double its t where stop doubles its p. Words with a prefix, such as
// understand or undergo, must follow the verb inside them.
TEST_P(EnglishTablesTest, WordsWithoutATagInflectThroughTheClassOfTheirSpelling) {
    struct Case {
        std::uint8_t part_of_speech;
        const char* root;
        // The visible forms of all groups joined with blanks. A two-word form adds its own blank,
        // so careful reads "careful more careful most careful" for three forms.
        const char* forms;
    };
    const Case cases[] = {
        {kPosVerb, "stop", "stop stops stopped stopped stopping"},
        {kPosVerb, "die", "die dies died died dying"},
        {kPosVerb, "panic", "panic panics panicked panicked panicking"},
        {kPosVerb, "understand", "understand understands understood understood understanding"},
        {kPosVerb, "overcome", "overcome overcomes overcame overcome overcoming"},
        {kPosVerb, "withdraw", "withdraw withdraws withdrew withdrawn withdrawing"},
        {kPosVerb, "forgive", "forgive forgives forgave forgiven forgiving"},
        {kPosVerb, "mistake", "mistake mistakes mistook mistaken mistaking"},
        {kPosVerb, "undergo", "undergo undergoes underwent undergone undergoing"},
        {kPosVerb, "visit", "visit visits visited visited visiting"},
        {kPosNoun, "city", "city cities city's cities'"},
        {kPosNoun, "analysis", "analysis analyses analysis's analyses'"},
        {kPosNoun, "policewoman", "policewoman policewomen policewoman's policewomen's"},
        {kPosNoun, "roof", "roof roofs roof's roofs'"},
        {kPosNoun, "potato", "potato potatoes potato's potatoes'"},
        {kPosNoun, "piano", "piano pianos piano's pianos'"},
        {kPosAdjective, "hot", "hot hotter hottest"},
        {kPosAdjective, "careful", "careful more careful most careful"},
    };
    for (const Case& c : cases) {
        // The class comes from the spelling alone; a wrong rule therefore shows as wrong forms and
        // not as a wrong number.
        const Word word{c.part_of_speech, rules_.FindRule(c.root, c.part_of_speech, CFeatureBits()),
                        c.root, 0};
        std::string forms;
        for (const Form& form : FormsOf(word)) {
            forms += (forms.empty() ? "" : " ") + Text(form.text);
        }
        EXPECT_EQ(forms, c.forms) << c.root;
    }
    // Pins the number itself. The cases above would still pass if the classes were renumbered, but
    // whatever names a class by its number would not.
    EXPECT_EQ(rules_.FindRule("stop", kPosVerb, CFeatureBits()), 6);
}

// Irregular forms whose letters do not lead to the root by removing an ending. The item is the
// place in the list of forms: went is the third form of a verb, as stopped is in "stop stops
// stopped", and feet's the fourth of a noun.
TEST_P(EnglishTablesTest, InflectedFormsAnalyseToTheirWordWithTheirItems) {
    ExpectAnalyses({
        {"WENT", "go", kPosVerb, "1/3:went"},
        {"CHILDREN", "child", kPosNoun, "1/2:children"},
        {"BIGGEST", "big", kPosAdjective, "1/3:biggest"},
        {"WOMEN", "woman", kPosNoun, "1/2:women"},
        {"FEET'S", "foot", kPosNoun, "1/4:feet's"},
    });
}

// Cell 1 of a class holds one bit for each form that equals the root: 1 for form 1, 2 for form 2,
// 4 for form 3, 8 for form 4. Noun class 7 has 3 = 1 + 2, singular and plural alike; verb class 51
// has 13 = 1 + 4 + 8, a verb whose third and fourth forms are its root too.
TEST_P(EnglishTablesTest, AClassRecordsTheFormsThatAreItsRoot) {
    const struct {
        std::uint8_t part_of_speech;
        std::uint8_t tag;
        std::uint8_t cell1;
    } cases[] = {{kPosVerb, 1, 1}, {kPosNoun, 7, 3}, {kPosNoun, 1, 1}, {kPosVerb, 51, 13}};
    for (const auto& c : cases) {
        // Makes the class the current one, which GetCurrentAttributes then reads; the assertion
        // stops the test before the cells of another class could be compared.
        ASSERT_TRUE(Inflector().SelectForm(c.part_of_speech, c.tag));
        EXPECT_EQ(Inflector().GetCurrentAttributes().GetAt(1), c.cell1) << int{c.tag};
    }
}

// A suite of one parameter, taken by its place in kLanguages. The name function ignores its
// argument, as there is only one test name to give.
INSTANTIATE_TEST_SUITE_P(English, EnglishTablesTest, ::testing::Values(kLanguages[0]),
                         [](const ::testing::TestParamInfo<Language>&) {
                             return std::string("English");
                         });

// The Spanish tables as the generators and the analysis rely on them.
class SpanishTablesTest : public LanguageTablesTest {};

// Chosen where verbs with the same ending part ways: enviar gives envío but cambiar cambio, and
// continuar takes an accent as well. Others test changes of spelling that keep the sound (busqué,
// empecemos) and words with a prefix, which must follow their base verb: resuelto like vuelto,
// reelijo like elijo.
TEST_P(SpanishTablesTest, WordsWithoutATagInflectThroughTheClassOfTheirSpelling) {
    ExpectForms({
        {"hablar", kPosVerb, 9, 1, "hables"},
        {"buscar", kPosVerb, 3, 1, "busqué"},
        {"sacar", kPosVerb, 3, 1, "saqué"},
        {"ser", kPosVerb, 2, 3, "es"},
        {"haber", kPosVerb, 2, 3, "ha"},
        {"continuar", kPosVerb, 2, 1, "continúo"},
        {"enviar", kPosVerb, 2, 1, "envío"},
        {"cambiar", kPosVerb, 2, 1, "cambio"},
        {"abrir", kPosVerb, 1, 2, "abierto"},
        {"volver", kPosVerb, 1, 2, "vuelto"},
        {"resolver", kPosVerb, 1, 2, "resuelto"},
        {"conducir", kPosVerb, 3, 1, "conduje"},
        {"obtener", kPosVerb, 9, 2, "obtén"},
        {"empezar", kPosVerb, 7, 4, "empecemos"},
        {"elegir", kPosVerb, 2, 1, "elijo"},
        {"reelegir", kPosVerb, 2, 1, "reelijo"},
        {"reelegir", kPosVerb, 3, 3, "reeligió"},
        {"roer", kPosVerb, 1, 2, "roído"},
        {"corroer", kPosVerb, 3, 3, "corroyó"},
        {"hender", kPosVerb, 2, 1, "hiendo"},
        {"satisfacer", kPosVerb, 1, 2, "satisfecho"},
        {"lápiz", kPosNoun, 1, 3, "lápices"},
        {"joven", kPosNoun, 1, 3, "jóvenes"},
        {"canción", kPosNoun, 1, 4, "canciones"},
        {"chico", kPosNoun, 2, 1, "chiquito"},
        {"inglés", kPosAdjective, 1, 2, "inglesa"},
        {"bueno", kPosAdjective, 1, 5, "buen"},
        {"feliz", kPosAdjective, 2, 1, "felicísimo"},
        {"alguno", kPosQuantifier, 1, 5, "algún"},
    });
}

// The key BUSCO has no accent, so it stands for both busco (2/1) and buscó (3/3), and the analysis
// must give both items within the one entry.
TEST_P(SpanishTablesTest, InflectedFormsAnalyseToTheirWordWithTheirItems) {
    ExpectAnalyses({
        {"BUSCO", "buscar", kPosVerb, "2/1:busco 3/3:buscó"},
        {"PIDIERON", "pedir", kPosVerb, "3/6:pidieron"},
    });
}

INSTANTIATE_TEST_SUITE_P(Spanish, SpanishTablesTest, ::testing::Values(kLanguages[1]),
                         [](const ::testing::TestParamInfo<Language>&) {
                             return std::string("Spanish");
                         });

// The French tables as the generators and the analysis rely on them.
class FrenchTablesTest : public LanguageTablesTest {};

// These classes are named by their number and not found by spelling, so a renumbering fails here
// even if the spelling rules follow it.
TEST_P(FrenchTablesTest, TheGeneratorsClassesGiveTheirForms) {
    const struct {
        std::uint8_t part_of_speech;
        std::uint8_t tag;
        const char* root;
        std::uint8_t group;
        // The forms of the one group, in order and separated by blanks. Group 1 of devoir shows
        // the nonfinite forms: present participle, the four agreeing past participles and the
        // infinitive.
        const char* forms;
    } cases[] = {
        {kPosVerb, 1, "parler", 2, "parle parles parle parlons parlez parlent"},
        {kPosVerb, 2, "finir", 2, "finis finis finit finissons finissez finissent"},
        {kPosVerb, 5, "avoir", 2, "ai as a avons avez ont"},
        {kPosVerb, 6, "être", 2, "suis es est sommes êtes sont"},
        {kPosVerb, 42, "devoir", 1, "devant dû due dus dues devoir"},
        {kPosVerb, 43, "pouvoir", 2, "peux peux peut pouvons pouvez peuvent"},
        {kPosVerb, 48, "vouloir", 5, "voudrai voudras voudra voudrons voudrez voudront"},
        {kPosVerb, 62, "faire", 2, "fais fais fait faisons faites font"},
        {kPosAdjective, 1, "petit", 1, "petit petite petits petites petit"},
    };
    for (const auto& c : cases) {
        std::string forms;
        // Generates the forms of all groups and keeps those of the group asked for; a form that
        // the class lacked would shorten the list and fail the comparison.
        for (const Form& form : FormsOf(Word{c.part_of_speech, c.tag, CDynString(c.root), 0})) {
            if (form.group == c.group) {
                forms += (forms.empty() ? "" : " ") + Text(form.text);
            }
        }
        EXPECT_EQ(forms, c.forms) << c.root;
    }
}

// Pairs that a rule on the ending must keep apart: travail takes -aux and bijou -x, while bal and
// pneu take a plain s; appeler doubles its consonant where acheter takes an accent. Form 5 of an
// adjective is the masculine used before a vowel, bel or nouvel, which for petit is simply petit.
TEST_P(FrenchTablesTest, WordsWithoutATagInflectThroughTheClassOfTheirSpelling) {
    ExpectForms({
        {"appeler", kPosVerb, 2, 1, "appelle"},
        {"jeter", kPosVerb, 5, 1, "jetterai"},
        {"acheter", kPosVerb, 2, 1, "achète"},
        {"lever", kPosVerb, 2, 6, "lèvent"},
        {"préférer", kPosVerb, 2, 1, "préfère"},
        {"commencer", kPosVerb, 2, 4, "commençons"},
        {"manger", kPosVerb, 4, 1, "mangeais"},
        {"nettoyer", kPosVerb, 2, 3, "nettoie"},
        {"envoyer", kPosVerb, 5, 1, "enverrai"},
        {"apprendre", kPosVerb, 1, 2, "appris"},
        {"permettre", kPosVerb, 2, 4, "permettons"},
        {"devenir", kPosVerb, 5, 1, "deviendrai"},
        {"découvrir", kPosVerb, 1, 2, "découvert"},
        {"reconnaître", kPosVerb, 3, 3, "reconnut"},
        {"contredire", kPosVerb, 2, 5, "contredisez"},
        {"satisfaire", kPosVerb, 2, 5, "satisfaites"},
        {"sécher", kPosVerb, 7, 1, "sèche"},
        {"nuire", kPosVerb, 1, 2, "nui"},
        {"nuire", kPosVerb, 4, 3, "nuisait"},
        {"frire", kPosVerb, 1, 2, "frit"},
        {"frire", kPosVerb, 2, 2, "fris"},
        {"promouvoir", kPosVerb, 1, 2, "promu"},
        {"travail", kPosNoun, 1, 3, "travaux"},
        {"bijou", kPosNoun, 1, 3, "bijoux"},
        {"bal", kPosNoun, 1, 3, "bals"},
        {"pneu", kPosNoun, 1, 3, "pneus"},
        {"sec", kPosAdjective, 1, 2, "sèche"},
        {"beau", kPosAdjective, 1, 5, "bel"},
        {"nouveau", kPosAdjective, 1, 5, "nouvel"},
        {"ancien", kPosAdjective, 1, 2, "ancienne"},
        {"heureux", kPosAdjective, 1, 4, "heureuses"},
        {"ce", kPosDemonstrative, 1, 5, "cet"},
        {"tout", kPosQuantifier, 1, 3, "tous"},
    });
}

// One form may belong to several groups: finissons is in groups 2 and 9, and pris appears four
// times, as masculine participle in the singular and plural and twice in group 3. The items must
// come in ascending order of group and form.
TEST_P(FrenchTablesTest, InflectedFormsAnalyseToTheirWordWithTheirItems) {
    ExpectAnalyses({
        {"FINISSONS", "finir", kPosVerb, "2/4:finissons 9/4:finissons"},
        {"CHEVAUX", "cheval", kPosNoun, "1/3:chevaux"},
        {"PRIS", "prendre", kPosVerb, "1/2:pris 1/4:pris 3/1:pris 3/2:pris"},
        {"YEUX", "œil", kPosNoun, "1/3:yeux"},
    });
}

// Written out in full because ExpectAnalyses expects the reading to have the root that it put into
// the dictionary. Here the dictionary holds the verb suivre, and the reading is the adjective
// suivant, a root made by the analysis, with the adjective's item 1/4. ExpectedReading relies on
// the same behaviour.
TEST_P(FrenchTablesTest, APresentParticipleAnalysesAsAnAdjective) {
    dictionary_->Clear();
    dictionary_->Add(DictEntry("suivre", kPosVerb, 0));
    CFormResult result(kLangFrench, kLangEnglish);
    EXPECT_TRUE(Inflector().AnalyzeForm(CLangString("SUIVANTES", kLangFrench), result));
    ASSERT_EQ(result.GetEntryCount(), 1);
    EXPECT_EQ(Text(result.GetEntryRoot(0)), "suivant");
    EXPECT_EQ(result.GetEntryPartOfSpeech(0, false), kPosAdjective);
    EXPECT_EQ(Items(result, 0), "1/4:suivantes");
}

INSTANTIATE_TEST_SUITE_P(French, FrenchTablesTest, ::testing::Values(kLanguages[2]),
                         [](const ::testing::TestParamInfo<Language>&) {
                             return std::string("French");
                         });

// The Italian tables as the generators and the analysis rely on them.
class ItalianTablesTest : public LanguageTablesTest {};

// Several words end in the letters of another verb without following it: udire gives odo but
// applaudire applaudisco, so the longer ending must win. Nouns in -co divide into amici and
// parchi, verbs in -iare into mangi and invii, and the feminines in -cia into arance and camicie.
TEST_P(ItalianTablesTest, WordsWithoutATagInflectThroughTheClassOfTheirSpelling) {
    ExpectForms({
        {"parlare", kPosVerb, 2, 6, "parlano"},
        {"finire", kPosVerb, 2, 1, "finisco"},
        {"cercare", kPosVerb, 2, 2, "cerchi"},
        {"pagare", kPosVerb, 5, 1, "pagherò"},
        {"mangiare", kPosVerb, 2, 2, "mangi"},
        {"mangiare", kPosVerb, 5, 1, "mangerò"},
        {"studiare", kPosVerb, 7, 6, "studino"},
        {"inviare", kPosVerb, 2, 2, "invii"},
        {"inviare", kPosVerb, 2, 4, "inviamo"},
        {"essere", kPosVerb, 2, 3, "è"},
        {"avere", kPosVerb, 2, 1, "ho"},
        {"andare", kPosVerb, 9, 3, "vada"},
        {"prendere", kPosVerb, 1, 2, "preso"},
        {"riprendere", kPosVerb, 3, 3, "riprese"},
        {"ottenere", kPosVerb, 2, 1, "ottengo"},
        {"comporre", kPosVerb, 1, 2, "composto"},
        {"promettere", kPosVerb, 3, 1, "promisi"},
        {"sorridere", kPosVerb, 1, 2, "sorriso"},
        {"produrre", kPosVerb, 3, 6, "produssero"},
        {"sciogliere", kPosVerb, 2, 6, "sciolgono"},
        {"dormire", kPosVerb, 2, 1, "dormo"},
        {"udire", kPosVerb, 2, 1, "odo"},
        {"applaudire", kPosVerb, 2, 1, "applaudisco"},
        {"impartire", kPosVerb, 2, 1, "impartisco"},
        {"intimorire", kPosVerb, 2, 1, "intimorisco"},
        {"inasprire", kPosVerb, 1, 2, "inasprito"},
        {"scoprire", kPosVerb, 1, 2, "scoperto"},
        {"scuotere", kPosVerb, 1, 2, "scosso"},
        {"presiedere", kPosVerb, 1, 2, "presieduto"},
        {"distinguere", kPosVerb, 1, 2, "distinto"},
        {"esigere", kPosVerb, 1, 2, "esatto"},
        {"libro", kPosNoun, 1, 3, "libri"},
        {"casa", kPosNoun, 1, 4, "case"},
        {"amico", kPosNoun, 1, 3, "amici"},
        {"medico", kPosNoun, 1, 3, "medici"},
        {"parco", kPosNoun, 1, 3, "parchi"},
        {"arancia", kPosNoun, 1, 4, "arance"},
        {"camicia", kPosNoun, 1, 4, "camicie"},
        {"energia", kPosNoun, 1, 4, "energie"},
        {"uovo", kPosNoun, 1, 4, "uova"},
        {"tempio", kPosNoun, 1, 3, "templi"},
        {"video", kPosNoun, 1, 3, "video"},
        {"routine", kPosNoun, 1, 4, "routine"},
        {"mio", kPosPronoun, 1, 3, "miei"},
        {"ricco", kPosAdjective, 2, 1, "ricchissimo"},
        {"largo", kPosAdjective, 2, 1, "larghissimo"},
        {"liscio", kPosAdjective, 1, 4, "lisce"},
        {"selvaggio", kPosAdjective, 1, 4, "selvagge"},
        {"fico", kPosAdjective, 1, 3, "fichi"},
        {"bello", kPosAdjective, 1, 5, "bel"},
        {"nessuno", kPosQuantifier, 1, 5, "nessun"},
        {"quello", kPosDemonstrative, 1, 5, "quel"},
        {"quello", kPosDemonstrative, 1, 6, "quei"},
    });
}

// Without a gender the spelling leads to the class of the more common gender: pirata goes with
// casa and lepre with fiore. The rarer gender moves them to problema and chiave. The last case is
// the opposite check: problema has its class by itself and must keep it even when the entry says
// feminine.
TEST_P(ItalianTablesTest, AGenderConditionChoosesTheClassOfANounOfTheRarerGender) {
    ExpectGenderClasses({
        {"pirata", 0, "casa"},
        {"pirata", kMasculine, "problema"},
        {"lepre", 0, "fiore"},
        {"lepre", kFeminine, "chiave"},
        {"opinione", 0, "chiave"},
        {"battaglione", kMasculine, "fiore"},
        {"problema", kFeminine, "problema"},
    });
}

// The key "E" is a single letter and has lost the accent of è; it must still be found as form 2/3
// of essere, with which it shares no ending.
TEST_P(ItalianTablesTest, InflectedFormsAnalyseToTheirWordWithTheirItems) {
    ExpectAnalyses({
        {"PARLAVANO", "parlare", kPosVerb, "4/6:parlavano"},
        {"UOMINI", "uomo", kPosNoun, "1/3:uomini"},
        {"SCRISSE", "scrivere", kPosVerb, "3/3:scrisse"},
        {"CERCHEREI", "cercare", kPosVerb, "6/1:cercherei"},
        {"E", "essere", kPosVerb, "2/3:è"},
    });
}

INSTANTIATE_TEST_SUITE_P(Italian, ItalianTablesTest, ::testing::Values(kLanguages[3]),
                         [](const ::testing::TestParamInfo<Language>&) {
                             return std::string("Italian");
                         });

// The Portuguese tables as the generators and the analysis rely on them.
class PortugueseTablesTest : public LanguageTablesTest {};

// Vowel changes that the ending alone does not tell: destruir gives destrói but instruir instrui,
// sacudir gives sacode, and polir turns its o into u in pule. Group 2 of a noun holds the
// diminutives, and their plurals build on the plural of the noun (pães, pãezinhos). In sexta-feira
// both halves of the compound change.
TEST_P(PortugueseTablesTest, WordsWithoutATagInflectThroughTheClassOfTheirSpelling) {
    ExpectForms({
        {"falar", kPosVerb, 2, 6, "falam"},
        {"falar", kPosVerb, 12, 2, "falares"},
        {"ficar", kPosVerb, 3, 1, "fiquei"},
        {"chegar", kPosVerb, 7, 1, "chegue"},
        {"começar", kPosVerb, 3, 1, "comecei"},
        {"conhecer", kPosVerb, 2, 1, "conheço"},
        {"proteger", kPosVerb, 2, 1, "protejo"},
        {"dirigir", kPosVerb, 7, 3, "dirija"},
        {"passear", kPosVerb, 2, 1, "passeio"},
        {"odiar", kPosVerb, 2, 3, "odeia"},
        {"remediar", kPosVerb, 2, 1, "remedeio"},
        {"concluir", kPosVerb, 2, 4, "concluímos"},
        {"construir", kPosVerb, 2, 3, "constrói"},
        {"sair", kPosVerb, 3, 1, "saí"},
        {"moer", kPosVerb, 2, 3, "mói"},
        {"dormir", kPosVerb, 2, 1, "durmo"},
        {"seguir", kPosVerb, 7, 1, "siga"},
        {"pedir", kPosVerb, 2, 1, "peço"},
        {"ouvir", kPosVerb, 2, 1, "ouço"},
        {"subir", kPosVerb, 2, 3, "sobe"},
        {"sacudir", kPosVerb, 2, 3, "sacode"},
        {"consumir", kPosVerb, 2, 6, "consomem"},
        {"cuspir", kPosVerb, 2, 3, "cospe"},
        {"acudir", kPosVerb, 2, 2, "acodes"},
        {"sumir", kPosVerb, 2, 3, "some"},
        {"polir", kPosVerb, 2, 3, "pule"},
        {"engolir", kPosVerb, 2, 1, "engulo"},
        {"reunir", kPosVerb, 2, 3, "reúne"},
        {"reunir", kPosVerb, 7, 4, "reunamos"},
        {"proibir", kPosVerb, 2, 1, "proíbo"},
        {"refletir", kPosVerb, 2, 1, "reflito"},
        {"arruinar", kPosVerb, 7, 3, "arruíne"},
        {"produzir", kPosVerb, 2, 3, "produz"},
        {"divertir", kPosVerb, 7, 1, "divirta"},
        {"agredir", kPosVerb, 2, 6, "agridem"},
        {"destruir", kPosVerb, 2, 3, "destrói"},
        {"instruir", kPosVerb, 2, 3, "instrui"},
        {"entreter", kPosVerb, 2, 3, "entretém"},
        {"escrever", kPosVerb, 1, 2, "escrito"},
        {"descobrir", kPosVerb, 1, 2, "descoberto"},
        {"ter", kPosVerb, 2, 3, "tem"},
        {"manter", kPosVerb, 2, 3, "mantém"},
        {"fazer", kPosVerb, 11, 1, "fizer"},
        {"satisfazer", kPosVerb, 1, 2, "satisfeito"},
        {"ser", kPosVerb, 8, 1, "fosse"},
        {"ir", kPosVerb, 2, 1, "vou"},
        {"compor", kPosVerb, 3, 3, "compôs"},
        {"pôr", kPosVerb, 12, 2, "pores"},
        {"convir", kPosVerb, 2, 3, "convém"},
        {"prever", kPosVerb, 2, 1, "prevejo"},
        {"dizer", kPosVerb, 10, 4, "disséramos"},
        {"ganhar", kPosVerb, 13, 2, "ganho"},
        {"nação", kPosNoun, 1, 4, "nações"},
        {"animal", kPosNoun, 1, 3, "animais"},
        {"papel", kPosNoun, 1, 3, "papéis"},
        {"pão", kPosNoun, 1, 3, "pães"},
        {"pão", kPosNoun, 2, 3, "pãezinhos"},
        {"animal", kPosNoun, 2, 3, "animaizinhos"},
        {"abraço", kPosNoun, 2, 1, "abracinho"},
        {"praça", kPosNoun, 2, 2, "pracinha"},
        {"mês", kPosNoun, 1, 3, "meses"},
        {"lápis", kPosNoun, 1, 3, "lápis"},
        {"homem", kPosNoun, 1, 3, "homens"},
        {"túnel", kPosNoun, 1, 3, "túneis"},
        {"fácil", kPosAdjective, 1, 3, "fáceis"},
        {"fácil", kPosAdjective, 2, 1, "facílimo"},
        {"amável", kPosAdjective, 2, 1, "amabilíssimo"},
        {"feliz", kPosAdjective, 2, 1, "felicíssimo"},
        {"rico", kPosAdjective, 2, 1, "riquíssimo"},
        {"antigo", kPosAdjective, 2, 1, "antiquíssimo"},
        {"espanhol", kPosAdjective, 1, 3, "espanhóis"},
        {"europeu", kPosAdjective, 1, 2, "europeia"},
        {"português", kPosAdjective, 1, 2, "portuguesa"},
        {"bom", kPosAdjective, 1, 2, "boa"},
        {"móvel", kPosAdjective, 1, 3, "móveis"},
        {"cortês", kPosAdjective, 1, 4, "corteses"},
        {"gentil", kPosAdjective, 1, 3, "gentis"},
        {"fértil", kPosAdjective, 1, 3, "férteis"},
        {"júnior", kPosAdjective, 1, 3, "juniores"},
        {"ele", kPosPersonalPronoun, 1, 5, "lo"},
        {"sexta-feira", kPosNoun, 1, 4, "sextas-feiras"},
        {"meu", kPosPronoun, 1, 2, "minha"},
        {"teu", kPosPronoun, 1, 4, "tuas"},
        {"seu", kPosPronoun, 1, 3, "seus"},
        {"outro", kPosPronoun, 1, 2, "outra"},
    });
}

// Without a gender avião falls in with nação; as a masculine it must take the class of coração.
// That model is given its own gender too, since it has the same ending and is subject to the same
// condition. viagem and ordem share a class whether or not the gender is given.
TEST_P(PortugueseTablesTest, AGenderConditionChoosesTheClassOfANounOfTheRarerGender) {
    ExpectGenderClasses({
        {"planeta", 0, "casa"},
        {"planeta", kMasculine, "problema"},
        {"parede", 0, "dente"},
        {"parede", kFeminine, "cidade"},
        {"avião", 0, "nação"},
        {"avião", kMasculine, "coração", kMasculine},
        {"viagem", 0, "viagem"},
        {"ordem", kFeminine, "viagem"},
        {"cor", kFeminine, "flor"},
    });
}

// A regular verb has the same text in groups 11 and 12 (falarmos), and fizeram stands in groups 3
// and 10, so both items are asked for. The key of nações loses its cedilla and tilde, while the
// hyphen of a compound stays in the key.
TEST_P(PortugueseTablesTest, InflectedFormsAnalyseToTheirWordWithTheirItems) {
    ExpectAnalyses({
        {"FALARMOS", "falar", kPosVerb, "11/4:falarmos 12/4:falarmos"},
        {"NACOES", "nação", kPosNoun, "1/4:nações"},
        {"GANHO", "ganhar", kPosVerb, "2/1:ganho 13/2:ganho"},
        {"FIZERAM", "fazer", kPosVerb, "3/6:fizeram 10/6:fizeram"},
        {"MINHA", "meu", kPosPronoun, "1/2:minha"},
        {"SEGUNDAS-FEIRAS", "segunda-feira", kPosNoun, "1/4:segundas-feiras"},
    });
}

// The test is named in full here, while the stem, and with it the names of the data files, remains
// "Portug".
INSTANTIATE_TEST_SUITE_P(Portuguese, PortugueseTablesTest, ::testing::Values(kLanguages[4]),
                         [](const ::testing::TestParamInfo<Language>&) {
                             return std::string("Portuguese");
                         });

// The German tables as the generators and the analysis rely on them.
class GermanTablesTest : public LanguageTablesTest {};

// Includes regular verbs that end in the letters of an irregular one: trennen contains rennen,
// verkleiden contains leiden and heiraten contains raten, yet they give trennte, verkleidet and
// geheiratet. Others test the participle without ge- (studiert, verstanden) and the second person
// after an s, which adds only t (reist).
TEST_P(GermanTablesTest, WordsWithoutATagInflectThroughTheClassOfTheirSpelling) {
    ExpectForms({
        {"machen", kPosVerb, 1, 2, "gemacht"},
        {"machen", kPosVerb, 2, 2, "machst"},
        {"studieren", kPosVerb, 1, 2, "studiert"},
        {"arbeiten", kPosVerb, 2, 2, "arbeitest"},
        {"öffnen", kPosVerb, 2, 3, "öffnet"},
        {"reisen", kPosVerb, 2, 2, "reist"},
        {"sammeln", kPosVerb, 2, 1, "sammle"},
        {"ändern", kPosVerb, 1, 2, "geändert"},
        {"heiraten", kPosVerb, 1, 2, "geheiratet"},
        {"haben", kPosVerb, 2, 3, "hat"},
        {"sein", kPosVerb, 2, 1, "bin"},
        {"werden", kPosVerb, 1, 2, "geworden"},
        {"können", kPosVerb, 2, 1, "kann"},
        {"singen", kPosVerb, 5, 1, "sang"},
        {"singen", kPosVerb, 1, 2, "gesungen"},
        {"fahren", kPosVerb, 2, 3, "fährt"},
        {"verstehen", kPosVerb, 1, 2, "verstanden"},
        {"bekommen", kPosVerb, 1, 2, "bekommen"},
        {"erfahren", kPosVerb, 5, 1, "erfuhr"},
        {"empfinden", kPosVerb, 1, 2, "empfunden"},
        {"geben", kPosVerb, 6, 2, "gib"},
        {"nehmen", kPosVerb, 2, 3, "nimmt"},
        {"halten", kPosVerb, 2, 3, "hält"},
        {"laden", kPosVerb, 2, 3, "lädt"},
        {"essen", kPosVerb, 1, 2, "gegessen"},
        {"vergessen", kPosVerb, 5, 1, "vergaß"},
        {"schneiden", kPosVerb, 5, 1, "schnitt"},
        {"helfen", kPosVerb, 4, 1, "hülfe"},
        {"gehen", kPosVerb, 7, 1, "gegangene"},
        {"denken", kPosVerb, 5, 1, "dachte"},
        {"tun", kPosVerb, 1, 3, "tuend"},
        {"knien", kPosVerb, 1, 2, "gekniet"},
        {"knien", kPosVerb, 2, 2, "kniest"},
        {"trennen", kPosVerb, 5, 1, "trennte"},
        {"verkleiden", kPosVerb, 1, 2, "verkleidet"},
    });
}

// Generates from a full entry, with gender and attributes, where ExpectForms uses the class alone.
// The group of a noun form follows its gender: the masculines here use groups 1 and 2, the
// feminines 4 and the neuters 5 and 6, for singular and plural.
TEST_P(GermanTablesTest, NounsAndAdjectivesInflectThroughTheClassOfTheirSpellingAndGender) {
    const struct {
        const char* root;
        std::uint8_t part_of_speech;
        // 0 leaves the gender open. Zeitung and Mädchen are given without one and must still find
        // their class, as their endings settle the gender.
        std::uint32_t gender;
        // The attributes of the dictionary entry, empty for most words. Rathaus names its plural
        // this way, which lets it give Rathäuser.
        const char* specs;
        std::uint8_t group;
        std::uint8_t form;
        const char* expected;
    } cases[] = {
        {"Haus", kPosNoun, kNeuter, "", 6, 1, "Häuser"},
        {"Haus", kPosNoun, kNeuter, "", 6, 3, "Häusern"},
        {"Haus", kPosNoun, kNeuter, "", 5, 4, "Hauses"},
        {"Rathaus", kPosNoun, kNeuter, "+GerNounPl=4", 6, 1, "Rathäuser"},
        {"Museum", kPosNoun, kNeuter, "", 6, 1, "Museen"},
        {"Lehrerin", kPosNoun, kFeminine, "", 4, 1, "Lehrerinnen"},
        {"Student", kPosNoun, kMasculine, "", 1, 2, "Studenten"},
        {"Herr", kPosNoun, kMasculine, "", 1, 2, "Herrn"},
        {"Herr", kPosNoun, kMasculine, "", 2, 1, "Herren"},
        {"Name", kPosNoun, kMasculine, "", 1, 4, "Namens"},
        {"Vater", kPosNoun, kMasculine, "", 2, 3, "Vätern"},
        {"Zeitung", kPosNoun, 0, "", 4, 1, "Zeitungen"},
        {"Mädchen", kPosNoun, 0, "", 5, 4, "Mädchens"},
        {"Ergebnis", kPosNoun, kNeuter, "", 6, 1, "Ergebnisse"},
        {"Bus", kPosNoun, kMasculine, "", 1, 4, "Busses"},
        {"Abend", kPosNoun, kMasculine, "", 1, 4, "Abends"},
        {"König", kPosNoun, kMasculine, "", 1, 4, "Königs"},
        {"Tisch", kPosNoun, kMasculine, "", 1, 4, "Tisches"},
        {"Problem", kPosNoun, kNeuter, "", 5, 4, "Problems"},
        {"Dokument", kPosNoun, kNeuter, "", 6, 1, "Dokumente"},
        {"klein", kPosAdjective, 0, "", 1, 1, "kleine"},
        {"klein", kPosAdjective, 0, "", 5, 1, "kleiner"},
        {"klein", kPosAdjective, 0, "", 9, 1, "kleinere"},
        {"alt", kPosAdjective, 0, "", 9, 1, "ältere"},
        {"alt", kPosAdjective, 0, "", 17, 2, "ältesten"},
        {"hoch", kPosAdjective, 0, "", 1, 1, "hohe"},
        {"nah", kPosAdjective, 0, "", 17, 1, "nächste"},
        {"gut", kPosAdjective, 0, "", 9, 5, "besser"},
        {"dunkel", kPosAdjective, 0, "", 1, 1, "dunkle"},
        {"heiß", kPosAdjective, 0, "", 17, 1, "heißeste"},
        {"lila", kPosAdjective, 0, "", 5, 1, "lila"},
        {"der", kPosArticle, 0, "", 1, 3, "dem"},
        {"der", kPosRelative, 0, "", 4, 3, "denen"},
        {"mein", kPosPossessiveAdjective, 0, "", 2, 1, "meine"},
        {"dieser", kPosDemonstrative, 0, "", 3, 1, "dieses"},
        {"gern", kPosAdverb, 0, "", 1, 2, "lieber"},
    };
    for (const auto& c : cases) {
        // The gender is used twice: it helps the rules to choose the class, and it goes into the
        // entry that the inflector reads.
        const CLexEntryRef entry = LexEntry(
            c.part_of_speech,
            rules_.FindRule(c.root, c.part_of_speech, CFeatureBits::CFeatureBitsOf(c.gender)),
            c.gender, c.specs);
        EXPECT_EQ(Generate(Inflector(), entry, c.root, c.group, c.form), c.expected)
            << c.root << " " << int{c.group} << "/" << int{c.form};
    }
    EXPECT_EQ(Generate(Inflector(), LexEntry(kPosArticle, 1), "der", 1, 1), "der");
    std::string article;
    // Forms 1 to 4 are the cases in the order nominative, accusative, dative, genitive. Each adds
    // a blank after it, hence the one at the end of the expected text.
    for (std::uint8_t form = 1; form <= 4; ++form) {
        article += Generate(Inflector(), LexEntry(kPosArticle, 1), "der", 1, form) + " ";
    }
    EXPECT_EQ(article, "der den dem des ");
}

// The pronouns are named by fixed tags, 1 for ich and 3 for er. Forms 5 and 6 follow the four
// cases and are asked for by number through Generate.
TEST_P(GermanTablesTest, ThePersonalPronounsHaveTheirHiddenForms) {
    const CLexEntryRef ich = LexEntry(kPosPersonalPronoun, 1);
    EXPECT_EQ(Generate(Inflector(), ich, "ich", 1, 5), "mir") << "after a preposition";
    EXPECT_EQ(Generate(Inflector(), ich, "ich", 1, 6), "mich") << "reflexive";
    const CLexEntryRef er = LexEntry(kPosPersonalPronoun, 3);
    EXPECT_EQ(Generate(Inflector(), er, "er", 1, 6), "sich");
}

TEST_P(GermanTablesTest, AClassRecordsTheFormsThatAreItsRoot) {
    // Cell 1 of a verb is the inflector's to compute; a masculine noun
    // keeps its nominative, accusative, dative and radical (1 + 2 + 4 + 16).
    const struct {
        std::uint8_t part_of_speech;
        std::uint8_t tag;
        std::uint8_t cell1;
    } cases[] = {{kPosVerb, 1, 0}, {kPosNoun, 1, 23}, {kPosNoun, 8, 17}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Inflector().SelectForm(c.part_of_speech, c.tag));
        EXPECT_EQ(Inflector().GetCurrentAttributes().GetAt(1), c.cell1)
            << int{c.part_of_speech} << " " << int{c.tag};
    }
    // Cell 2 does for group 2 what cell 1 does for group 1, one bit for each form equal to the
    // root: 40 = 8 + 32, forms 4 and 6. The class is selected again because the loop above left
    // another one current.
    ASSERT_TRUE(Inflector().SelectForm(kPosVerb, 1));
    EXPECT_EQ(Inflector().GetCurrentAttributes().GetAt(2), 40) << "wir and sie machen";
}

// Shows the way in which the umlaut plurals, listed as known misses of the analysis, are found
// after all: the key HAEUSER spells its umlaut out, so removing -ER leaves no Haus, but a form
// stored in the dictionary's index leads straight to the word.
TEST_P(GermanTablesTest, AnUmlautPluralIsFoundThroughTheFormIndex) {
    dictionary_->Clear();
    dictionary_->Add(DictEntry("Haus", kPosNoun, 0, kNeuter));
    CTaggedTextList items;
    // Generates the items of the word in the class of its spelling; no gender is needed for Haus
    // to find it.
    ASSERT_TRUE(inflector_.FormItems("Haus", kPosNoun,
                                     rules_.FindRule("Haus", kPosNoun, CFeatureBits()),
                                     CAttrSpecList(), items));
    for (std::uint32_t i = 0; i < items.GetCount(); ++i) {
        const CTaggedText& item = items.GetAt(i);
        // Each form is stored under its own text with the word that it belongs to. The two flags
        // of the item are passed on unchanged, and they are what lets the analysis report 6/1
        // without undoing the umlaut.
        dictionary_->AddForm(item.text.GetStr(), "Haus", item.flag1, item.flag2);
    }
    CFormResult result(kLangGerman, kLangEnglish);
    EXPECT_TRUE(Inflector().AnalyzeForm(CLangString("HAEUSER", kLangGerman), result));
    ASSERT_EQ(result.GetEntryCount(), 1);
    EXPECT_EQ(Text(result.GetEntryRoot(0)), "Haus");
    // Searches for the one item and does not compare the whole text, because Häuser is also the
    // form of other cases. The blank in front keeps the group from matching the end of a longer
    // number.
    EXPECT_NE((" " + Items(result, 0)).find(" 6/1:Häuser"), std::string::npos) << Items(result, 0);
}

// These verbs are known by the number of their class, so the rules must give exactly these tags.
// Inserting a class before one of them in the source would move it and fail here.
TEST_P(GermanTablesTest, TheAuxiliariesAndModalsHaveTheirFixedTags) {
    const struct {
        const char* verb;
        std::uint8_t tag;
    } cases[] = {{"dürfen", 69}, {"haben", 89},   {"können", 100}, {"mögen", 114}, {"müssen", 115},
                 {"sein", 139},  {"sollen", 145}, {"werden", 159}, {"wollen", 162}};
    for (const auto& c : cases) {
        EXPECT_EQ(rules_.FindRule(c.verb, kPosVerb, CFeatureBits()), c.tag) << c.verb;
    }
}

// The class is found from the whole verb, anfangen, while the feature bit and the attribute tell
// the inflector which letters are the particle. Both have to be in the entry.
TEST_P(GermanTablesTest, ASeparableVerbIsInflectedWithoutTheParticleOfItsEntry) {
    const CLexEntryRef entry =
        LexEntry(kPosVerb, rules_.FindRule("anfangen", kPosVerb, CFeatureBits()), kSeparable,
                 "+Separable=an");
    // In the participle the particle is put back in front of ge- and the word is written as one;
    // in the finite forms that follow, a "|" separates it from the verb, which marks where the two
    // parts can be taken apart.
    EXPECT_EQ(Generate(Inflector(), entry, "anfangen", 1, 2), "angefangen");
    EXPECT_EQ(Generate(Inflector(), entry, "anfangen", 2, 1), "an|fange");
    EXPECT_EQ(Generate(Inflector(), entry, "anfangen", 5, 3), "an|fing");
}

// Weak verbs share forms between groups 4 and 5, so arbeitete has four items, and verstanden is
// both the participle and a past plural. kleinen stands for fifteen places of the declension, and
// each must be reported. HAETTE shows the key of a form with an umlaut that is still found without
// the form index.
TEST_P(GermanTablesTest, InflectedFormsAnalyseToTheirWordWithTheirItems) {
    ExpectAnalyses({
        {"GEMACHT", "machen", kPosVerb, "1/2:gemacht"},
        {"SANG", "singen", kPosVerb, "5/1:sang 5/3:sang"},
        {"SANGEN", "singen", kPosVerb, "5/4:sangen 5/6:sangen"},
        {"ARBEITETE", "arbeiten", kPosVerb,
         "4/1:arbeitete 4/3:arbeitete 5/1:arbeitete 5/3:arbeitete"},
        {"VERSTANDEN", "verstehen", kPosVerb, "1/2:verstanden 5/4:verstanden 5/6:verstanden"},
        {"GETRUNKEN", "trinken", kPosVerb, "1/2:getrunken"},
        {"HAETTE", "haben", kPosVerb, "4/1:hätte 4/3:hätte"},
        {"ABENDS", "Abend", kPosNoun, "1/4:Abends"},
        {"PROBLEMS", "Problem", kPosNoun, "5/4:Problems"},
        {"KLEINEN", "klein", kPosAdjective,
         "1/2:kleinen 1/3:kleinen 1/4:kleinen 2/3:kleinen 2/4:kleinen 3/3:kleinen 3/4:kleinen "
         "4/1:kleinen 4/2:kleinen 4/3:kleinen 4/4:kleinen 5/2:kleinen 5/4:kleinen 7/4:kleinen "
         "8/3:kleinen"},
    });
}

INSTANTIATE_TEST_SUITE_P(German, GermanTablesTest, ::testing::Values(kLanguages[5]),
                         [](const ::testing::TestParamInfo<Language>&) {
                             return std::string("German");
                         });
