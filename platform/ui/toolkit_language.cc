/*
 * Loads the Qt translation for a language and installs it in the application, replacing the one
 * installed before. Current holds the one translator and its language, which SetToolkitLanguage
 * changes and GetToolkitLanguage reads.
 */
#include "platform/ui/toolkit_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <array>

#include "platform/user_language.h"

namespace svl {
namespace {

struct Installed {
    // The application owns the translator; the QPointer turns null when it is destroyed with its
    // parent.
    QPointer<QTranslator> translator;
    std::string language;
};

Installed& Current() {
    static Installed installed;
    return installed;
}

// The toolkit's translation files of a language, the preferred first.
std::array<QString, 2> TranslationFiles(const std::string& language) {
    const QString code = QString::fromStdString(language);
    return {QStringLiteral("qtbase_") + code,
            language == "pt" ? QStringLiteral("qtbase_pt_BR") : QString()};
}

} // namespace

bool SetToolkitLanguage(const std::string& language) {
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr)
        return false;
    Installed& installed = Current();
    // Reused only if it belongs to the present application.
    if (installed.translator != nullptr && installed.translator->parent() == application &&
        installed.language == language)
        return true;
    // Deleting a translator also removes it from the application. This comes before the new one
    // loads, so a failed load leaves the toolkit's own texts.
    delete installed.translator.data();
    installed.language.clear();
    if (platform::LangIdOfLanguageCode(language) == 0 || language == "en")
        return true;
    const QString directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // "pt" tries qtbase_pt, then qtbase_pt_BR; other codes have one file and an empty second
    // entry.
    for (const QString& file : TranslationFiles(language)) {
        if (file.isEmpty())
            continue;
        auto* translator = new QTranslator(application);
        if (translator->load(file, directory)) {
            QCoreApplication::installTranslator(translator);
            installed.translator = translator;
            installed.language = language;
            return true;
        }
        delete translator;
    }
    return false;
}

std::string GetToolkitLanguage() {
    const Installed& installed = Current();
    return installed.translator != nullptr ? installed.language : std::string();
}

} // namespace svl
