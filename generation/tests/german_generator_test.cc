/*
 * Runs the German generator end to end and compares real word forms. Before each test the fixture
 * compiles the German table source, writes the two resulting files into a temporary home directory
 * and only then makes the generator that reads them. A test builds a verb node, has InflectVerb
 * fill its three auxiliary attributes and compares them as one string, so a change in the tables
 * can break these tests as well as a change in the generator.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "core/language_table.h"
#include "generation/german_generator.h"
#include "generation/tests/generator_forms_fixture.h"
#include "generation/tests/german_fixture.h"
#include "morphology/inflection/table_compiler.h"
#include "morphology/inflection/tests/table_fixture.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// The classes of the German tables that the test's verbs inflect in.
constexpr std::uint8_t kMachenClass = 1;
// The class of "fangen" serves "anfangen" too, because the particle is handled apart from the
// stem. The numbers must match the classes in German.tables.
constexpr std::uint8_t kFangenClass = 56;
constexpr std::uint8_t kGehenClass = 65;

// The German generator over the German tables that the build ships,
// compiled from their source into a fresh home directory.
class GermanTablesGenerationTest : public GeneratorFormsFixture<CGermanGenerator, kLangGerman> {
protected:
    // The order matters: the base class sets up the home directory, both table files go into it,
    // and the generator comes last because it needs them in place.
    void SetUp() override {
        TableFileFixture::SetUp();
        CTableCompiler compiler;
        const std::string source = std::string(LV_MORPHOLOGY_SOURCES) + "/German.tables";
        // The diagnostics are read only when compiling fails, as GoogleTest evaluates the streamed
        // message just for a failed assertion; back() would be invalid on an empty list.
        ASSERT_TRUE(compiler.CompileFile(AREA_AS_GIVEN, CDynString(source.c_str())))
            << compiler.GetDiagnostics().back().line << ": "
            << compiler.GetDiagnostics().back().message;
        const std::string stem = Text(GetLanguageFileStem(kLangGerman));
        home_.Write(stem + ".VER", compiler.GetInflectionTables());
        home_.Write(stem + ".MOD", compiler.GetCodedStrings());
        // A fatal failure in here makes GoogleTest skip the test body, so the tests can use
        // generator_ without a null check.
        MakeGenerator();
    }

    // "Aux / Aux2 / Aux3" of the verb group.
    std::string Generate(const CNodeRef& verb) {
        generator_->InflectVerb(verb, root_, nullptr, nullptr);
        return SplitGroup(verb);
    }
};

// The separable verb shows how the parts move. In a main clause "fängt" and "an" stand in the
// first and third slot, and with the verb last they join again as "anfängt". "ge" and "zu" go
// between particle and stem: "angefangen", "anzufangen". The passive perfect takes "ist" although
// "machen" lacks the feature that gives "gehen" its "sein".
TEST_F(GermanTablesGenerationTest, VerbGroupsWithTheirForms) {
    const std::int32_t truth = kValueTrue;
    const struct {
        const char* name;
        const char* root;
        std::uint8_t tag;
        std::uint32_t features;
        Attributes attributes;
        const char* result;
    } cases[] = {
        {"present", "machen", kMachenClass, 0, {}, "macht /  / "},
        {"passive perfect",
         "machen",
         kMachenClass,
         0,
         {{kAttrVoice, kValuePassiveVoice}, {kAttrPerfect, truth}},
         "ist /  / gemacht worden"},
        {"perfect with sein",
         "gehen",
         kGehenClass,
         kSecondAuxVerb,
         {{kAttrPerfect, truth}},
         "ist /  / gegangen"},
        {"can with the perfect",
         "machen",
         kMachenClass,
         0,
         {{kAttrModal, kValueModalCan}, {kAttrPerfect, truth}},
         "kann /  / gemacht haben"},
        {"can in the future",
         "machen",
         kMachenClass,
         0,
         {{kAttrModal, kValueModalCan}, {kAttrTense, kValueTnsFuture}},
         "wird /  / machen"},
        {"would", "machen", kMachenClass, 0, {{kAttrModal, kValueModalWould}}, "würde /  / machen"},
        {"do with the negation",
         "machen",
         kMachenClass,
         0,
         {{kAttrModal, kValueModalDo}, {kAttrNegative, truth}},
         "macht /  / nicht"},
        {"to, negated",
         "machen",
         kMachenClass,
         0,
         {{kAttrModal, kValueModalTo}, {kAttrTense, kValueTnsInfinitive}, {kAttrNegative, truth}},
         "zu machen /  / nicht"},
        {"to, passive",
         "machen",
         kMachenClass,
         0,
         {{kAttrModal, kValueModalTo},
          {kAttrTense, kValueTnsInfinitive},
          {kAttrVoice, kValuePassiveVoice}},
         "zu werden /  / gemacht"},
        {"capitalised infinitive",
         "machen",
         kMachenClass,
         0,
         {{kAttrTense, kValueTnsInfinitive}, {kAttrCapitalized, truth}},
         "Machen /  / "},
        {"separable, main clause", "anfangen", kFangenClass, kSeparableVerb, {}, "fängt /  / an"},
        {"separable, verb first",
         "anfangen",
         kFangenClass,
         kSeparableVerb,
         {{kAttrVerbOrder, kValueVerbFirst}},
         " / fängt / an"},
        {"separable, verb last",
         "anfangen",
         kFangenClass,
         kSeparableVerb,
         {{kAttrVerbOrder, kValueVerbLast}},
         " /  / anfängt"},
        {"separable, perfect",
         "anfangen",
         kFangenClass,
         kSeparableVerb,
         {{kAttrPerfect, truth}},
         "hat /  / angefangen"},
        {"separable, to",
         "anfangen",
         kFangenClass,
         kSeparableVerb,
         {{kAttrModal, kValueModalTo}, {kAttrTense, kValueTnsInfinitive}},
         "anzufangen /  / "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Generate(GermanVerb(c.root, c.tag, c.features, c.attributes)), c.result)
            << c.name;
    }
}

// The index runs through one list for the part of speech, in which persons and tenses both appear.
TEST_F(GermanTablesGenerationTest, AttributeLabelsComeFromTheTables) {
    EXPECT_EQ(Text(generator_->AttributeLabel(kPosVerb, 1)), "1sg");
    EXPECT_EQ(Text(generator_->AttributeLabel(kPosVerb, 16)), "Pres");
}

} // namespace
