#include "compile_message.h"

#include <algorithm>

namespace gaugix {

namespace {
QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// What the message says before "bei Zeichen n" or "nach Zeichen n"; %1 is what was
// found there.
QString describe(CompileFault fault) {
    switch (fault) {
    case CompileFault::UnknownCharacter:
        return QStringLiteral("Unbekanntes Zeichen „%1“");
    case CompileFault::NumberTooLarge:
        return QStringLiteral("Zahl zu groß");
    case CompileFault::SecondPoint:
        return QStringLiteral("Zweiter Dezimalpunkt");
    case CompileFault::ChannelNumberMissing:
        return QStringLiteral("Kanalnummer fehlt");
    case CompileFault::ChannelTooLarge:
        return QStringLiteral("Kanal über 999");
    case CompileFault::TextNotClosed:
        return QStringLiteral("Text ohne schließendes Hochkomma");
    case CompileFault::Incomplete:
        return QStringLiteral("Wert fehlt");
    case CompileFault::BracketMissing:
        return QStringLiteral("Klammer fehlt");
    case CompileFault::OperandExpected:
        return QStringLiteral("Zahl, Kanal oder Klammer erwartet statt „%1“");
    case CompileFault::OperatorExpected:
        return QStringLiteral("Rechenzeichen erwartet vor „%1“");
    case CompileFault::NotInfix:
        return QStringLiteral("Rechenzeichen erwartet statt „%1“");
    case CompileFault::CloseBracketExpected:
        return QStringLiteral("„)“ erwartet statt „%1“");
    case CompileFault::OpenBracketExpected:
        return QStringLiteral("„(“ fehlt");
    case CompileFault::SeparatorExpected:
        return QStringLiteral("„;“ oder „)“ erwartet statt „%1“");
    case CompileFault::ArgumentCount:
        return QStringLiteral("Falsche Anzahl Werte für „%1“");
    case CompileFault::TooDeep:
        return QStringLiteral("Zu tief verschachtelt");
    case CompileFault::SingleChannelExpected:
        return QStringLiteral("Nur ein Kanal wie #5 erlaubt, nicht „%1“");
    case CompileFault::None:
        break;
    }
    return {};
}
} // namespace

QString CompileMessage(std::string_view source, const CompileError& error) {
    if (error.Fault == CompileFault::None)
        return {};
    const std::size_t offset = std::min(error.Offset, source.size());
    const int before = static_cast<int>(fromUtf8(source.substr(0, offset)).size());
    // What stands at the offset: the parser's token, otherwise one character.
    QString found = fromUtf8(source.substr(offset, error.Length));
    if (error.Length == 0)
        found = fromUtf8(source.substr(offset)).left(1);
    QString text = describe(error.Fault);
    if (text.contains(QStringLiteral("%1")))
        text = text.arg(found);
    if (error.Missing)
        return QStringLiteral("%1 nach Zeichen %2").arg(text, QString::number(before));
    return QStringLiteral("%1 bei Zeichen %2").arg(text, QString::number(before + 1));
}

} // namespace gaugix
