/*
 * Translates the engine's German file error texts by looking them up in a table of known
 * sentences. A text not in the table is replaced by a general message with the error number and
 * the system's own description.
 */
#include "file_error_message.h"

#include "text/file_error_text.h"

#include <QCoreApplication>

#include <cstring>
#include <string>

namespace gaugix {

namespace {
// Must equal the context literal in the table below, or the lookup finds no translation and the
// German text is shown.
constexpr const char* kContext = "gaugix::FileErrorMessage";

// Every fixed text FileErrorText gives, so the translation knows them.
constexpr const char* kEngineTexts[] = {
    QT_TRANSLATE_NOOP("gaugix::FileErrorMessage",
                      "Keine gewöhnliche Datei (ein Gerät, eine Pipe oder ein Ordner)"),
    QT_TRANSLATE_NOOP("gaugix::FileErrorMessage", "Kein Speicherplatz mehr auf dem Datenträger"),
    QT_TRANSLATE_NOOP("gaugix::FileErrorMessage", "Das Speicherkontingent ist erschöpft"),
    QT_TRANSLATE_NOOP("gaugix::FileErrorMessage", "Die Datei ist zu groß"),
    QT_TRANSLATE_NOOP("gaugix::FileErrorMessage", "Keine Berechtigung"),
    QT_TRANSLATE_NOOP("gaugix::FileErrorMessage", "Der Datenträger ist schreibgeschützt"),
    QT_TRANSLATE_NOOP("gaugix::FileErrorMessage", "Der Ordner existiert nicht"),
    QT_TRANSLATE_NOOP("gaugix::FileErrorMessage", "Ein Teil des Pfades ist kein Ordner"),
    QT_TRANSLATE_NOOP("gaugix::FileErrorMessage", "Das ist ein Ordner"),
    QT_TRANSLATE_NOOP("gaugix::FileErrorMessage", "Der Name ist zu lang"),
    QT_TRANSLATE_NOOP("gaugix::FileErrorMessage", "Zu viele offene Dateien"),
    QT_TRANSLATE_NOOP("gaugix::FileErrorMessage", "Ein-/Ausgabefehler des Datenträgers"),
};
} // namespace

QString FileErrorMessage(int error) {
    const std::string german = FileErrorText(error);
    for (const char* text : kEngineTexts) {
        // Compares the contents, so a table entry must match the engine's wording exactly;
        // otherwise that error falls through to the general message.
        if (german == text)
            return QCoreApplication::translate(kContext, text);
    }
    // Both values go into one arg call, so a percent sign in the system's text is not taken for a
    // placeholder.
    return QCoreApplication::translate("gaugix::FileErrorMessage", "Systemfehler %1 (%2)")
        .arg(QString::number(error), QString::fromUtf8(std::strerror(error)));
}

} // namespace gaugix
