#include "command_line.h"

#include <QCommandLineParser>

namespace gaugix {
namespace {

// Options QApplication takes for itself; they must pass the parser untouched.
struct PlatformOption {
    const char* name;
    bool takesValue;
};
constexpr PlatformOption kPlatformOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"display", true},         {"geometry", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"style", true},
    {"stylesheet", true},      {"session", true},
    {"reverse", false},        {"widgetcount", false},
    {"nograb", false},         {"dograb", false},
    {"sync", false},
};

QString usageLine(const QString& program) {
    return QStringLiteral("Aufruf: %1 [Optionen] [Datei]").arg(program);
}

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's own options are written with one dash ("-platform offscreen").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Zeigt diese Hilfe."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Zeigt die Version."));
    const QCommandLineOption exportPng(QStringLiteral("export-png"),
                                       QStringLiteral("Schreibt das Bild des Projekts in die "
                                                      "PNG-Datei, ohne ein Fenster zu zeigen."),
                                       QStringLiteral("bild"));
    const QCommandLineOption headless(QStringLiteral("headless"),
                                      QStringLiteral("Zeichnet ohne Fenster auf."));
    const QCommandLineOption retry(QStringLiteral("retry"),
                                   QStringLiteral("Versucht es weiter, wenn eine Schnittstelle "
                                                  "nicht verbindet."));
    const QCommandLineOption web(QStringLiteral("web"),
                                 QStringLiteral("Teilt das Dashboard mit Browsern."),
                                 QStringLiteral("[adresse:]port"));
    const QCommandLineOption webViewers(QStringLiteral("web-viewers"),
                                        QStringLiteral("Höchstens so viele Browser zugleich."),
                                        QStringLiteral("anzahl"));
    const QCommandLineOption webKeyRequired(
        QStringLiteral("web-key-required"),
        QStringLiteral("Verlangt den Zuschauerschlüssel auch auf 127.0.0.1."));
    const QCommandLineOption webCertificate(QStringLiteral("web-tls-cert"),
                                            QStringLiteral("Zertifikat (PEM) für HTTPS."),
                                            QStringLiteral("datei"));
    const QCommandLineOption webPrivateKey(QStringLiteral("web-tls-key"),
                                           QStringLiteral("Privater Schlüssel (PEM) für HTTPS."),
                                           QStringLiteral("datei"));
    parser.addOption(help);
    parser.addOption(headless);
    parser.addOption(web);
    parser.addOption(webCertificate);
    parser.addOption(webPrivateKey);
    parser.addOption(webViewers);
    parser.addOption(webKeyRequired);
    parser.addOption(retry);
    parser.addOption(version);
    parser.addOption(exportPng);
    for (const PlatformOption& platform : kPlatformOptions) {
        QCommandLineOption option(QString::fromLatin1(platform.name));
        if (platform.takesValue)
            option.setValueName(QStringLiteral("wert"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    parser.addPositionalArgument(QStringLiteral("Datei"),
                                 QStringLiteral("Gaugix-Projekt (*.gaux), das nach dem Start "
                                                "geöffnet wird."));

    const QString program = arguments.isEmpty() ? QStringLiteral("gaugix") : arguments.constFirst();
    CommandLine result;
    if (!parser.parse(arguments)) {
        result.action = CommandLine::Action::Error;
        result.message = QStringLiteral("%1: %2\n%3\n\"%1 --help\" zeigt alle Optionen.\n")
                             .arg(program, parser.errorText(), usageLine(program));
        return result;
    }
    if (parser.isSet(help)) {
        result.action = CommandLine::Action::Help;
        result.message =
            usageLine(program) +
            QStringLiteral("\n\nGaugix zeigt die Werte von Geräten an einer seriellen "
                           "Schnittstelle, über UDP, TCP oder MQTT.\n\n"
                           "Optionen:\n"
                           "  -h, --help     Zeigt diese Hilfe.\n"
                           "  -v, --version  Zeigt die Version.\n"
                           "  --export-png <bild>\n"
                           "                 Schreibt das Bild des Projekts in die "
                           "PNG-Datei bild,\n"
                           "                 ohne ein Fenster zu zeigen.\n"
                           "  --headless     Öffnet das Projekt ohne Fenster (auch ohne "
                           "Bildschirm),\n"
                           "                 verbindet alle Schnittstellen und zeichnet mit "
                           "den\n"
                           "                 Dateischreibern auf, bis SIGINT oder SIGTERM "
                           "kommt.\n"
                           "                 Rückgabewerte: 0 beendet, 1 Projekt nicht "
                           "geöffnet,\n"
                           "                 3 Schnittstelle nicht verbunden, 4 Webserver "
                           "nicht gestartet.\n"
                           "  --retry        Mit --headless: eine Schnittstelle, die nicht "
                           "verbindet,\n"
                           "                 wird immer wieder versucht, statt mit 3 zu "
                           "enden.\n"
                           "  --web [adresse:]port\n"
                           "                 Teilt das Dashboard mit Browsern unter "
                           "http://adresse:port/\n"
                           "                 (ohne Adresse 127.0.0.1, nur dieser Rechner).\n"
                           "  --web-viewers <anzahl>\n"
                           "                 Höchstens so viele Browser zugleich (sonst "
                           "32).\n"
                           "  --web-key-required\n"
                           "                 Verlangt den Zuschauerschlüssel auch auf "
                           "127.0.0.1\n"
                           "                 (hinter einem Reverse-Proxy).\n"
                           "  --web-tls-cert <datei> --web-tls-key <datei>\n"
                           "                 HTTPS mit diesem Zertifikat und privaten "
                           "Schlüssel (PEM).\n\n"
                           "Argumente:\n"
                           "  Datei          Gaugix-Projekt (*.gaux), das nach dem Start "
                           "geöffnet wird.\n");
        return result;
    }
    if (parser.isSet(version)) {
        result.action = CommandLine::Action::Version;
        result.message = QStringLiteral("Gaugix %1\n").arg(QStringLiteral(GAUGIX_VERSION));
        return result;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        result.action = CommandLine::Action::Error;
        result.message =
            QStringLiteral("%1: Nur eine Datei kann geöffnet werden.\n%2\n\"%1 --help\" zeigt "
                           "alle Optionen.\n")
                .arg(program, usageLine(program));
        return result;
    }
    if (!files.isEmpty())
        result.projectFile = files.constFirst();
    if (parser.isSet(exportPng)) {
        if (files.isEmpty()) {
            result.action = CommandLine::Action::Error;
            result.message = QStringLiteral("%1: --export-png braucht eine Projektdatei.\n%2\n"
                                            "\"%1 --help\" zeigt alle Optionen.\n")
                                 .arg(program, usageLine(program));
            return result;
        }
        result.action = CommandLine::Action::ExportPng;
        result.imageFile = parser.value(exportPng);
    }
    if (parser.isSet(web))
        result.web = parser.value(web);
    result.webKeyRequired = parser.isSet(webKeyRequired);
    if (parser.isSet(webViewers)) {
        bool ok = false;
        result.webViewers = parser.value(webViewers).toInt(&ok);
        const char* problem = nullptr;
        if (!ok || result.webViewers < 1 || result.webViewers > 1000)
            problem = "--web-viewers braucht eine Anzahl von 1 bis 1000.";
        else if (!parser.isSet(web))
            problem = "--web-viewers gilt nur mit --web.";
        if (problem != nullptr) {
            result.action = CommandLine::Action::Error;
            result.message = QStringLiteral("%1: %2\n%3\n\"%1 --help\" zeigt alle Optionen.\n")
                                 .arg(program, QString::fromUtf8(problem), usageLine(program));
            return result;
        }
    }
    result.webCertificate = parser.value(webCertificate);
    result.webPrivateKey = parser.value(webPrivateKey);
    if (parser.isSet(webCertificate) != parser.isSet(webPrivateKey) ||
        (parser.isSet(webCertificate) && !parser.isSet(web))) {
        result.action = CommandLine::Action::Error;
        result.message = QStringLiteral("%1: --web-tls-cert und --web-tls-key gelten nur "
                                        "zusammen und mit --web.\n%2\n"
                                        "\"%1 --help\" zeigt alle Optionen.\n")
                             .arg(program, usageLine(program));
        return result;
    }
    if (result.webKeyRequired && !parser.isSet(web)) {
        result.action = CommandLine::Action::Error;
        result.message = QStringLiteral("%1: --web-key-required gilt nur mit --web.\n%2\n"
                                        "\"%1 --help\" zeigt alle Optionen.\n")
                             .arg(program, usageLine(program));
        return result;
    }
    if (parser.isSet(web) && parser.isSet(exportPng)) {
        result.action = CommandLine::Action::Error;
        result.message = QStringLiteral("%1: --web und --export-png gehen nicht zusammen.\n%2\n"
                                        "\"%1 --help\" zeigt alle Optionen.\n")
                             .arg(program, usageLine(program));
        return result;
    }
    if (parser.isSet(headless) || parser.isSet(retry)) {
        const char* problem = nullptr;
        if (!parser.isSet(headless))
            problem = "--retry gilt nur mit --headless.";
        else if (files.isEmpty())
            problem = "--headless braucht eine Projektdatei.";
        else if (parser.isSet(exportPng))
            problem = "--headless und --export-png gehen nicht zusammen.";
        if (problem != nullptr) {
            result.action = CommandLine::Action::Error;
            result.message = QStringLiteral("%1: %2\n%3\n\"%1 --help\" zeigt alle Optionen.\n")
                                 .arg(program, QString::fromUtf8(problem), usageLine(program));
            return result;
        }
        result.action = CommandLine::Action::Headless;
        result.retry = parser.isSet(retry);
    }
    return result;
}

} // namespace gaugix
