/*
 * Checks that option values stored in a ConfigFile reach an engine session, both when a new
 * project is filled by InitFromPair and when ApplyStoredOptions is called on a pair. The stub
 * engine reports one fixed direction and keeps its single option value in a string, so a test
 * feeds settings line by line, hands them to the application, makes the call and reads that string
 * back. Message boxes are recorded by the UI driver, which is how a refused dictionary selection
 * becomes visible. The application is given a plain pointer to the settings, so both tests take it
 * back before they end.
 */
#include "workbench/shell/option_set_windows.h"

#include <string>

#include <gtest/gtest.h>

#include "core/wide_string.h"
#include "documents/services/language_pair_ref.h"
#include "documents/services/option_set.h"
#include "engine/interface/tests/engine_interface_stub.h"
#include "platform/ui/resource.h"
#include "platform/ui/testing/ui_driver.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/config_file.h"

namespace {

// An English-Spanish session with the option "Address" and a dictionary
// selection it refuses when told to.
class AddressEngine : public CEngineInterfaceStub {
public:
    CWideString Name(std::int32_t) override { return DynToWideString("Lumivox"); }
    CWideString Version() override { return DynToWideString("3.1"); }
    std::int32_t APILevel() override { return 2; }
    std::int32_t GetInterfaceLang(std::int32_t) override { return 9; }
    std::int32_t SessionSourceLang(std::int32_t) override { return 9; }
    std::int32_t SessionTargetLang(std::int32_t) override { return 10; }
    std::int32_t OptionCount(std::int32_t) override { return 1; }
    CWideString OptionName(std::int32_t, std::int32_t) override {
        return DynToWideString("Address");
    }
    std::int32_t OptionValueCount(std::int32_t, std::int32_t) override { return 2; }
    CWideString OptionValueName(std::int32_t, std::int32_t, std::int32_t v) override {
        return DynToWideString(v == 0 ? "Formal" : "Familiar");
    }
    CWideString GetOptionValueName(std::int32_t, std::int32_t) override {
        return DynToWideString(address.c_str());
    }
    void SetOptionValueName(std::int32_t, std::int32_t, const CWideString& value) override {
        // The std::string copies the characters before the temporary returned by WideToDynString
        // dies at the end of the statement.
        address = WideToDynString(value).GetStr();
    }
    std::int32_t SetDictionarySelection(std::int32_t, CDynPairArray) override { return refusal; }

    std::string address = "Formal";
    std::int32_t refusal = 0;
};

TEST(OptionSetWindowsTest, ANewProjectTakesTheSettingsOfItsPair) {
    ApplicationBase application;
    svl::testing::UiDriver driver;
    svl::GetResMgr().SetString(19100, "Diccionario");
    svl::GetResMgr().SetString(19112, "% Error en la base de datos.");
    ConfigFile settings;
    // The stored direction 9 to 10 is the one AddressEngine reports, and "Familiar" differs from
    // its starting value "Formal", so a change can only come from these lines.
    for (const char* line : {"LP_CNT:1", "ENG_NAME:Lumivox", "ENG_VER:3.1", "API:2", "SRC_LANG:9",
                             "DEST_LANG:10", "OPT_NAME:Address", "OPT_VAL:Familiar"}) {
        settings.ParseLine(line);
    }
    application.SetConfigFile(&settings);
    AddressEngine engine;
    engine.refusal = 35;
    LanguagePairRef pair(&engine, 3);
    OptionSet project(OptionSet::kProjectKind);
    InitFromPair(project, pair);
    EXPECT_EQ(engine.address, "Familiar");
    EXPECT_EQ(std::string(project.GetEngineName(0).GetStr()), "Lumivox");
    EXPECT_EQ(std::string(project.GetEntry(0)->options.GetAt(0).value.GetStr()), "Familiar");
    ASSERT_EQ(driver.Boxes().size(), 1u) << "the refused selection";
    // The "%" of string 19112 is replaced by string 19100, giving "Diccionario Error en la base de
    // datos."; rfind with position 0 tests only that the box text begins so.
    EXPECT_EQ(driver.Boxes()[0].text.Bytes().rfind("Diccionario Error en la base de datos.", 0),
              0u);
    // The settings are declared after the application and so are destroyed first; without this
    // reset it would be left with a dangling pointer.
    application.SetConfigFile(nullptr);
}

TEST(OptionSetWindowsTest, StoredOptionsReachOnlyTheDirectionTheyWereStoredFor) {
    ApplicationBase application;
    svl::testing::UiDriver driver;
    ConfigFile settings;
    for (const char* line : {"LP_CNT:1", "ENG_NAME:Lumivox", "ENG_VER:3.1", "API:2", "SRC_LANG:10",
                             "DEST_LANG:9", "OPT_NAME:Address", "OPT_VAL:Familiar"}) {
        settings.ParseLine(line);
    }
    AddressEngine engine;
    LanguagePairRef pair(&engine, 3);
    ApplyStoredOptions(pair);
    EXPECT_EQ(engine.address, "Formal") << "without settings";

    application.SetConfigFile(&settings);
    ApplyStoredOptions(pair);
    EXPECT_EQ(engine.address, "Formal") << "the settings hold Spanish-English only";
    // These two lines turn the entry already parsed from 10-9 into 9-10, so its stored "Familiar"
    // now fits the session.
    settings.ParseLine("SRC_LANG:9");
    settings.ParseLine("DEST_LANG:10");
    ApplyStoredOptions(pair);
    EXPECT_EQ(engine.address, "Familiar");
    EXPECT_TRUE(driver.Boxes().empty());
    application.SetConfigFile(nullptr);
}

} // namespace
