/*
 * Builds the sentence that explains a compile fault. describe picks the phrase for the kind of
 * fault, then CompileMessage puts in the text found at the fault and adds the position. Offsets
 * and lengths in the error count UTF-8 bytes while the user counts characters, so the text before
 * the fault is decoded to get the position.
 */
#include "compile_message.h"

#include <QCoreApplication>

#include <algorithm>

namespace gaugix {

namespace {
// A view need not end in a zero byte, so its length is passed along.
QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// What the message says before "bei Zeichen n" or "nach Zeichen n"; %1 is what was
// found there.
QString describe(CompileFault fault) {
    // There is no default label, so a compiler that checks enum switches can warn when a new fault
    // has no phrase.
    switch (fault) {
    case CompileFault::UnknownCharacter:
        return QCoreApplication::translate("gaugix::CompileMessage", "Unbekanntes Zeichen „%1“");
    case CompileFault::NumberTooLarge:
        return QCoreApplication::translate("gaugix::CompileMessage", "Zahl zu groß");
    case CompileFault::SecondPoint:
        return QCoreApplication::translate("gaugix::CompileMessage", "Zweiter Dezimalpunkt");
    case CompileFault::ChannelNumberMissing:
        return QCoreApplication::translate("gaugix::CompileMessage", "Kanalnummer fehlt");
    case CompileFault::ChannelTooLarge:
        return QCoreApplication::translate("gaugix::CompileMessage", "Kanal über 999");
    case CompileFault::TextNotClosed:
        return QCoreApplication::translate("gaugix::CompileMessage",
                                           "Text ohne schließendes Hochkomma");
    case CompileFault::Incomplete:
        return QCoreApplication::translate("gaugix::CompileMessage", "Wert fehlt");
    case CompileFault::BracketMissing:
        return QCoreApplication::translate("gaugix::CompileMessage", "Klammer fehlt");
    case CompileFault::OperandExpected:
        return QCoreApplication::translate("gaugix::CompileMessage",
                                           "Zahl, Kanal oder Klammer erwartet statt „%1“");
    case CompileFault::OperatorExpected:
        return QCoreApplication::translate("gaugix::CompileMessage",
                                           "Rechenzeichen erwartet vor „%1“");
    case CompileFault::NotInfix:
        return QCoreApplication::translate("gaugix::CompileMessage",
                                           "Rechenzeichen erwartet statt „%1“");
    case CompileFault::CloseBracketExpected:
        return QCoreApplication::translate("gaugix::CompileMessage", "„)“ erwartet statt „%1“");
    case CompileFault::OpenBracketExpected:
        return QCoreApplication::translate("gaugix::CompileMessage", "„(“ fehlt");
    case CompileFault::SeparatorExpected:
        return QCoreApplication::translate("gaugix::CompileMessage",
                                           "„;“ oder „)“ erwartet statt „%1“");
    case CompileFault::ArgumentCount:
        return QCoreApplication::translate("gaugix::CompileMessage",
                                           "Falsche Anzahl Werte für „%1“");
    case CompileFault::TooDeep:
        return QCoreApplication::translate("gaugix::CompileMessage", "Zu tief verschachtelt");
    case CompileFault::SingleChannelExpected:
        return QCoreApplication::translate("gaugix::CompileMessage",
                                           "Nur ein Kanal wie #5 erlaubt, nicht „%1“");
    case CompileFault::None:
        break;
    }
    return {};
}
} // namespace

QString CompileMessage(std::string_view source, const CompileError& error) {
    if (error.Fault == CompileFault::None)
        return {};
    // substr throws when it starts past the end. An offset equal to the size is allowed and yields
    // an empty text.
    const std::size_t offset = std::min(error.Offset, source.size());
    // In "ä+?" the question mark is at byte offset 3, because "ä" takes two bytes; decoding "ä+"
    // gives 2, and the message says "bei Zeichen 3".
    const int before = static_cast<int>(fromUtf8(source.substr(0, offset)).size());
    // What stands at the offset: the parser's token, otherwise one character.
    QString found = fromUtf8(source.substr(offset, error.Length));
    // The character is taken after decoding, since a single byte cut from "ä" would not be valid
    // UTF-8. At the end of the source found stays empty.
    if (error.Length == 0)
        found = fromUtf8(source.substr(offset)).left(1);
    QString text = describe(error.Fault);
    // Phrases without a placeholder skip arg, which would change nothing and log a warning.
    if (text.contains(QStringLiteral("%1")))
        text = text.arg(found);
    // A missing part is placed behind the last character before the fault, so the count is used as
    // it is: offset 6 in "(1+2*3" gives "nach Zeichen 6".
    if (error.Missing)
        return QCoreApplication::translate("gaugix::CompileMessage", "%1 nach Zeichen %2")
            .arg(text, QString::number(before));
    // The faulty character itself is one past those before it. Both values go into one arg call,
    // which replaces in a single pass, so a "%2" quoted from the source stays as typed.
    return QCoreApplication::translate("gaugix::CompileMessage", "%1 bei Zeichen %2")
        .arg(text, QString::number(before + 1));
}

} // namespace gaugix
