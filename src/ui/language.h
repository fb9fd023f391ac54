// The language of the interface. German is the source text of every caption and
// the default whatever the system's locale; English comes from the catalogue in the
// resources (":/i18n/gaugix_en.qm"). The choice is kept in the program settings
// ("language") and read once at start: switching means a restart.
#pragma once

#include <QString>

#include <optional>

class QCoreApplication;
class QTranslator;

namespace gaugix {

enum class Language { German, English };

// "de" or "en"; anything else is no language.
std::optional<Language> LanguageFromCode(const QString& code);
QString LanguageCode(Language language);

// The remembered choice, German when there is none or it is not understood.
Language StoredLanguage();
void StoreLanguage(Language language);

// The interface in `language`: English loads our catalogue and leaves Qt's own
// texts English; German loads nothing of ours but Qt's German texts. Returns the
// translator installed (it belongs to the application), nullptr when there was
// none to load (English without the catalogue stays German).
QTranslator* InstallLanguage(QCoreApplication& app, Language language);
// The language installed last (German before any).
Language CurrentLanguage();

// `text` of `context` in `language`, whatever language is installed: for the few
// texts that speak to the user in the language just chosen.
QString TranslateInto(Language language, const char* context, const char* text);

} // namespace gaugix
