/*
 * Turns the German error texts of the file code into the language shown to the user. A fixed text
 * is itself the key into the translation catalogue, so the entries in the table must match the
 * incoming texts exactly. The table exists for Qt's translation tool, which collects the marked
 * strings.
 */
#include "file_error_texts.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace gaugix {

namespace {

// What FileErrorText says, for the catalogue.
[[maybe_unused]] const char* const kFileErrors[] = {
    QT_TRANSLATE_NOOP("gaugix::ShownFileError",
                      "Keine gewöhnliche Datei (ein Gerät, eine Pipe oder ein Ordner)"),
    QT_TRANSLATE_NOOP("gaugix::ShownFileError", "Kein Speicherplatz mehr auf dem Datenträger"),
    QT_TRANSLATE_NOOP("gaugix::ShownFileError", "Das Speicherkontingent ist erschöpft"),
    QT_TRANSLATE_NOOP("gaugix::ShownFileError", "Die Datei ist zu groß"),
    QT_TRANSLATE_NOOP("gaugix::ShownFileError", "Keine Berechtigung"),
    QT_TRANSLATE_NOOP("gaugix::ShownFileError", "Der Datenträger ist schreibgeschützt"),
    QT_TRANSLATE_NOOP("gaugix::ShownFileError", "Der Ordner existiert nicht"),
    QT_TRANSLATE_NOOP("gaugix::ShownFileError", "Ein Teil des Pfades ist kein Ordner"),
    QT_TRANSLATE_NOOP("gaugix::ShownFileError", "Das ist ein Ordner"),
    QT_TRANSLATE_NOOP("gaugix::ShownFileError", "Der Name ist zu lang"),
    QT_TRANSLATE_NOOP("gaugix::ShownFileError", "Zu viele offene Dateien"),
    QT_TRANSLATE_NOOP("gaugix::ShownFileError", "Ein-/Ausgabefehler des Datenträgers"),
};

} // namespace

QString ShownFileError(const std::string& engineText) {
    // The one text with parts filled in: "Systemfehler 42 (the system's words)".
    static const QRegularExpression systemError(QStringLiteral("^Systemfehler (\\d+) \\((.*)\\)$"));
    const QString text = QString::fromStdString(engineText);
    // "Systemfehler 42 (abc (d))" yields "42" and "abc (d)", as the greedy group runs to the last
    // parenthesis. The two-argument arg fills both places in one pass, so a "%1" inside the
    // system's words is left alone.
    if (const QRegularExpressionMatch match = systemError.match(text); match.hasMatch())
        return QCoreApplication::translate("gaugix::ShownFileError", "Systemfehler %1 (%2)")
            .arg(match.captured(1), match.captured(2));
    // A text the catalogue does not know comes back unchanged, so the user sees the German
    // original.
    return QCoreApplication::translate("gaugix::ShownFileError", engineText.c_str());
}

} // namespace gaugix
