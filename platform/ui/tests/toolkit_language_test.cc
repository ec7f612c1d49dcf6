#include "platform/ui/toolkit_language.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <string>
#include <vector>

#include "platform/ui/application.h"

namespace {

std::string Translated(const char* context, const char* text) {
    return QCoreApplication::translate(context, text).toStdString();
}

TEST(ToolkitLanguageTest, TheToolkitsOwnTextsComeInEachInterfaceLanguage) {
    svl::Application application;
    struct Case {
        const char* language;
        const char* yes;
        const char* cancel;
    };
    const std::vector<Case> cases = {
        {"es", "&S\xC3\xAD", "Cancelar"}, {"fr", "&Oui", "Annuler"},  {"de", "&Ja", "Abbrechen"},
        {"it", "&S\xC3\xAC", "Annulla"},  {"pt", "&Sim", "Cancelar"}, {"en", "&Yes", "Cancel"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(svl::SetToolkitLanguage(c.language)) << c.language;
        EXPECT_EQ(Translated("QPlatformTheme", "&Yes"), c.yes) << c.language;
        EXPECT_EQ(Translated("QPlatformTheme", "Cancel"), c.cancel) << c.language;
    }
    EXPECT_EQ(svl::GetToolkitLanguage(), "");
    // A language of none of the programs leaves the toolkit's English.
    svl::SetToolkitLanguage("es");
    EXPECT_TRUE(svl::SetToolkitLanguage("nl"));
    EXPECT_EQ(svl::GetToolkitLanguage(), "");
    EXPECT_EQ(Translated("QPlatformTheme", "Cancel"), "Cancel");
}

} // namespace
