/*
 * Supplies the translated sentences that tell the user why a typed text was refused. The functions
 * only choose or fill in a sentence and do not parse the value, so they are meant to be called
 * after the parsing or range check has failed.
 */
#include "refusal_reasons.h"

#include <QCoreApplication>

#include <algorithm>

namespace gaugix {

// Finds the reason by elimination: "-5" gets the digits sentence, and 2147483648 falls through to
// the last one. That one rests on the caller having refused the text, since "42" would reach it
// too. The empty test must come first because all_of is true for an empty range.
QString IntTextRefusal(const QString& text) {
    if (text.isEmpty())
        return QCoreApplication::translate(
            "gaugix::RefusalReasons",
            "Nicht übernommen: Das Feld ist leer, hier gehört eine Zahl hin.");
    if (!std::all_of(text.begin(), text.end(),
                     [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }))
        return QCoreApplication::translate(
            "gaugix::RefusalReasons",
            "Nicht übernommen: Erlaubt sind nur die Ziffern 0 bis 9, ohne "
            "Vorzeichen und ohne Leerzeichen.");
    return QCoreApplication::translate(
        "gaugix::RefusalReasons", "Nicht übernommen: Die Zahl ist zu groß (höchstens 2147483647).");
}

QString RealTextRefusal() {
    return QCoreApplication::translate(
        "gaugix::RefusalReasons", "Nicht übernommen: Das ist keine Zahl. Erlaubt sind zum Beispiel "
                                  "12,5 oder -3 oder 1,5E-3.");
}

QString ColorTextRefusal() {
    return QCoreApplication::translate(
        "gaugix::RefusalReasons",
        "Nicht übernommen: Eine Farbe ist eine Zahl oder \"$\" mit bis zu acht "
        "Hexadezimalziffern, zum Beispiel $000000FF für Rot.");
}

QString UnsaveableTextRefusal() {
    return QCoreApplication::translate(
        "gaugix::RefusalReasons",
        "Nicht übernommen: Anführungszeichen (\") und Zeilenumbrüche kann die "
        "Projektdatei nicht speichern.");
}

// The number is filled in after the translation, so one catalogue entry with %1 serves every
// limit.
QString TooLargeRefusal(int highest) {
    return QCoreApplication::translate("gaugix::RefusalReasons",
                                       "Nicht übernommen: Erlaubt sind Werte bis %1.")
        .arg(highest);
}

} // namespace gaugix
