/*
 * Keeps the interface language in one process-wide variable and installs the translator that goes
 * with it. A stored code passes through LanguageFromCode on its way in, and InstallLanguage sets
 * what CurrentLanguage reports.
 */
#include "language.h"

#include "program_settings.h"
#include "qt_translations.h"

#include <QCoreApplication>
#include <QTranslator>

namespace gaugix {

namespace {

const QString kSettingsKey = QStringLiteral("language");
const QString kCatalogue = QStringLiteral(":/i18n/gaugix_en.qm");

Language g_current = Language::German;

} // namespace

std::optional<Language> LanguageFromCode(const QString& code) {
    if (code == QLatin1String("de"))
        return Language::German;
    if (code == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

QString LanguageCode(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("de");
}

Language StoredLanguage() {
    return LanguageFromCode(ProgramSettings().value(kSettingsKey).toString())
        .value_or(Language::German);
}

void StoreLanguage(Language language) {
    ProgramSettings settings;
    settings.setValue(kSettingsKey, LanguageCode(language));
    // Writes the choice out now, so that a program started right afterwards can read it.
    settings.sync();
}

// Meant to run once at start, since a translator installed earlier is not removed here.
QTranslator* InstallLanguage(QCoreApplication& app, Language language) {
    g_current = language;
    if (language == Language::German)
        return InstallGermanQtTranslations(app);
    auto* translator = new QTranslator(&app);
    if (!translator->load(kCatalogue)) {
        delete translator;
        // Without the catalogue the captions stay German, so CurrentLanguage has to say so as
        // well.
        g_current = Language::German;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

Language CurrentLanguage() {
    return g_current;
}

QString TranslateInto(Language language, const char* context, const char* text) {
    if (language == Language::English) {
        // A local translator that is never installed leaves the running interface untouched. A
        // text without an entry comes back empty and falls through to the German source.
        QTranslator translator;
        if (translator.load(kCatalogue)) {
            const QString translated = translator.translate(context, text);
            if (!translated.isEmpty())
                return translated;
        }
    }
    return QString::fromUtf8(text);
}

} // namespace gaugix
