/*
 * Switches the toolkit's language and looks up a few of Qt's own texts through
 * QCoreApplication::translate, the lookup that Qt's widgets use too. The languages are set one
 * after another in the same application, so each switch also has to remove the one before.
 */
#include "platform/ui/toolkit_language.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <string>
#include <vector>

#include "platform/ui/application.h"

namespace {

// Qt returns the source text when it has no translation, so a missing one shows up as English.
std::string Translated(const char* context, const char* text) {
    return QCoreApplication::translate(context, text).toStdString();
}

TEST(ToolkitLanguageTest, TheToolkitsOwnTextsComeInEachInterfaceLanguage) {
    svl::Application application;
    struct Case {
        const char* language;
        const char* yes;
        const char* cancel;
        const char* file_name; // a file dialog's label
    };
    const std::vector<Case> cases = {
        {"es", "&S\xC3\xAD", "Cancelar", "&Nombre de fichero:"},
        {"fr", "&Oui", "Annuler", "&Nom de fichier :"},
        {"de", "&Ja", "Abbrechen", "Datei&name:"},
        {"it", "&S\xC3\xAC", "Annulla", "&Nome del file:"},
        {"pt", "&Sim", "Cancelar", "&Nome do arquivo:"},
        {"en", "&Yes", "Cancel", "File &name:"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(svl::SetToolkitLanguage(c.language)) << c.language;
        EXPECT_EQ(Translated("QPlatformTheme", "&Yes"), c.yes) << c.language;
        EXPECT_EQ(Translated("QPlatformTheme", "Cancel"), c.cancel) << c.language;
        EXPECT_EQ(Translated("QFileDialog", "File &name:"), c.file_name) << c.language;
    }
    // English was the last row. It counts as no language set, since the texts in the code are
    // already English.
    EXPECT_EQ(svl::GetToolkitLanguage(), "");
    // A language of none of the programs leaves the toolkit's English.
    svl::SetToolkitLanguage("es");
    // Spanish was set just before, so a translation left behind would show here as "Cancelar". An
    // unknown language is still reported as success.
    EXPECT_TRUE(svl::SetToolkitLanguage("nl"));
    EXPECT_EQ(svl::GetToolkitLanguage(), "");
    EXPECT_EQ(Translated("QPlatformTheme", "Cancel"), "Cancel");
}

} // namespace
