/*
 * Turns the program's arguments into a CommandLine value that tells the caller which action to
 * take, with its options and the text to show. Nothing is printed, opened or started here: errors,
 * help and version come back as a message. The parser first learns Gaugix's options and those of
 * Qt, then the checks run one after another, and the first that fails ends the parsing with
 * Action::Error. Fields filled before that point may stay filled, so the caller has to look at the
 * action before it uses them.
 */
#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace gaugix {
namespace {

// Options QApplication takes for itself; they must pass the parser untouched.
struct PlatformOption {
    // Given without dashes, as QCommandLineOption expects names.
    const char* name;
    // True when the next argument belongs to the option. With false for platform, the word
    // offscreen in "-platform offscreen" would count as a positional argument and be taken for the
    // project file.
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

// The German text is both the lookup key in the context gaugix::CommandLine and what is shown when
// no translation is found, so a change here needs the same change in the translations.
QString usageLine(const QString& program) {
    return QCoreApplication::translate("gaugix::CommandLine", "Aufruf: %1 [Optionen] [Datei]")
        .arg(program);
}

// "gaugix: what is wrong", the usage and where to read more.
QString failure(const QString& program, const QString& problem) {
    // One arg() call with three strings fills the markers in a single pass. Chained calls would
    // also replace a "%2" that happens to stand in the program's path.
    return QStringLiteral("%1: %2\n%3\n").arg(program, problem, usageLine(program)) +
           QCoreApplication::translate("gaugix::CommandLine", "\"%1 --help\" zeigt alle Optionen.")
               .arg(program) +
           QLatin1Char('\n');
}

} // namespace

// The order of the checks decides which answer wins: parser errors, then a wrong language, then
// help, then version, then the number of files and the rules between options. So "--help --retry"
// shows the help although --retry alone is an error, while "--language fr --help" is an error.
// When no option asks for an action, the action keeps the default of CommandLine.
CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's own options are written with one dash ("-platform offscreen").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Help and version are declared as ordinary options, so the parser only records them and their
    // texts are made below.
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("gaugix::CommandLine", "Zeigt diese Hilfe."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("gaugix::CommandLine", "Zeigt die Version."));
    // The last argument names the value, and a value name is what makes the parser expect one.
    // Options declared without it, such as --headless and --retry, are plain switches.
    const QCommandLineOption exportPng(
        QStringLiteral("export-png"),
        QCoreApplication::translate("gaugix::CommandLine",
                                    "Schreibt das Bild des Projekts in die "
                                    "PNG-Datei, ohne ein Fenster zu zeigen."),
        QCoreApplication::translate("gaugix::CommandLine", "bild"));
    const QCommandLineOption headless(
        QStringLiteral("headless"),
        QCoreApplication::translate("gaugix::CommandLine", "Zeichnet ohne Fenster auf."));
    const QCommandLineOption retry(
        QStringLiteral("retry"),
        QCoreApplication::translate("gaugix::CommandLine",
                                    "Versucht es weiter, wenn eine Schnittstelle "
                                    "nicht verbindet."));
    const QCommandLineOption language(
        QStringLiteral("language"),
        QCoreApplication::translate("gaugix::CommandLine", "Sprache der Oberfläche: de oder en."),
        QStringLiteral("de|en"));
    const QCommandLineOption web(
        QStringLiteral("web"),
        QCoreApplication::translate("gaugix::CommandLine", "Teilt das Dashboard mit Browsern."),
        QCoreApplication::translate("gaugix::CommandLine", "[adresse:]port"));
    const QCommandLineOption webViewers(
        QStringLiteral("web-viewers"),
        QCoreApplication::translate("gaugix::CommandLine", "Höchstens so viele Browser zugleich."),
        QCoreApplication::translate("gaugix::CommandLine", "anzahl"));
    const QCommandLineOption webKeyRequired(
        QStringLiteral("web-key-required"),
        QCoreApplication::translate("gaugix::CommandLine",
                                    "Verlangt den Zuschauerschlüssel auch auf 127.0.0.1."));
    const QCommandLineOption webCertificate(
        QStringLiteral("web-tls-cert"),
        QCoreApplication::translate("gaugix::CommandLine", "Zertifikat (PEM) für HTTPS."),
        QCoreApplication::translate("gaugix::CommandLine", "datei"));
    const QCommandLineOption webPrivateKey(
        QStringLiteral("web-tls-key"),
        QCoreApplication::translate("gaugix::CommandLine", "Privater Schlüssel (PEM) für HTTPS."),
        QCoreApplication::translate("gaugix::CommandLine", "datei"));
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
    parser.addOption(language);
    // Registered only so that parse() accepts them; their values are not read here.
    for (const PlatformOption& platform : kPlatformOptions) {
        QCommandLineOption option(QString::fromLatin1(platform.name));
        if (platform.takesValue)
            option.setValueName(QStringLiteral("wert"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    parser.addPositionalArgument(
        QCoreApplication::translate("gaugix::CommandLine", "Datei"),
        QCoreApplication::translate("gaugix::CommandLine",
                                    "Gaugix-Projekt (*.gaux), das nach dem Start "
                                    "geöffnet wird."));

    // constFirst() needs a list that is not empty, so an empty one gets a fixed name for the
    // messages.
    const QString program = arguments.isEmpty() ? QStringLiteral("gaugix") : arguments.constFirst();
    CommandLine result;
    // parse() reports a failure through its result, whereas process() would print the error and
    // end the program itself.
    const bool parsed = parser.parse(arguments);
    // Read even when something else is wrong: the answer is given in it.
    result.language = parser.value(language);
    if (!parsed) {
        result.action = CommandLine::Action::Error;
        result.message = failure(program, parser.errorText());
        return result;
    }
    // The isSet() test lets a missing option through: its value is empty and would otherwise be
    // refused as neither de nor en. The comparison is exact, so "DE" is refused too.
    if (parser.isSet(language) && result.language != QLatin1String("de") &&
        result.language != QLatin1String("en")) {
        result.action = CommandLine::Action::Error;
        result.message =
            failure(program, QCoreApplication::translate("gaugix::CommandLine",
                                                         "--language kennt nur de und en."));
        // The caller must not be handed a language that was just refused.
        result.language.clear();
        return result;
    }
    if (parser.isSet(help)) {
        result.action = CommandLine::Action::Help;
        // This text is written by hand and not taken from the parser, so a new option has to be
        // added here as well as above.
        result.message = usageLine(program) +
                         QCoreApplication::translate(
                             "gaugix::CommandLine",
                             "\n\nGaugix zeigt die Werte von Geräten an einer seriellen "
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
                             "Schlüssel (PEM).\n"
                             "  --language <de|en>\n"
                             "                 Sprache der Oberfläche (sonst die in \"Über "
                             "Gaugix\"\n"
                             "                 gewählte, zu Beginn Deutsch).\n\n"
                             "Argumente:\n"
                             "  Datei          Gaugix-Projekt (*.gaux), das nach dem Start "
                             "geöffnet wird.\n");
        return result;
    }
    if (parser.isSet(version)) {
        result.action = CommandLine::Action::Version;
        // QStringLiteral needs GAUGIX_VERSION to be a string literal, not a variable or a bare
        // number.
        result.message = QStringLiteral("Gaugix %1\n").arg(QStringLiteral(GAUGIX_VERSION));
        return result;
    }
    const QStringList files = parser.positionalArguments();
    // The parser takes any number of positional arguments, so the limit is kept here. The
    // program's name is not among them.
    if (files.size() > 1) {
        result.action = CommandLine::Action::Error;
        result.message =
            failure(program, QCoreApplication::translate("gaugix::CommandLine",
                                                         "Nur eine Datei kann geöffnet werden."));
        return result;
    }
    if (!files.isEmpty())
        result.projectFile = files.constFirst();
    if (parser.isSet(exportPng)) {
        if (files.isEmpty()) {
            result.action = CommandLine::Action::Error;
            result.message = failure(
                program, QCoreApplication::translate("gaugix::CommandLine",
                                                     "--export-png braucht eine Projektdatei."));
            return result;
        }
        // Provisional: the checks below still turn this into an error when --web, --headless or
        // --retry is given as well.
        result.action = CommandLine::Action::ExportPng;
        result.imageFile = parser.value(exportPng);
    }
    // Handed on as typed; address and port are not separated or checked here. The option may be
    // combined with --headless.
    if (parser.isSet(web))
        result.web = parser.value(web);
    result.webKeyRequired = parser.isSet(webKeyRequired);
    if (parser.isSet(webViewers)) {
        bool ok = false;
        // toInt() gives 0 and sets ok to false for text that is no whole number or does not fit an
        // int. Without the option, webViewers keeps the default of CommandLine.
        result.webViewers = parser.value(webViewers).toInt(&ok);
        // Stays null when all is well. The count is tested before --web, so "--web-viewers 0"
        // without --web is answered with the range 1 to 1000.
        const char* problem = nullptr;
        if (!ok || result.webViewers < 1 || result.webViewers > 1000)
            problem = "--web-viewers braucht eine Anzahl von 1 bis 1000.";
        else if (!parser.isSet(web))
            problem = "--web-viewers gilt nur mit --web.";
        if (problem != nullptr) {
            result.action = CommandLine::Action::Error;
            // The program's name fills both places of %1.
            result.message = QStringLiteral("%1: %2\n%3\n\"%1 --help\" zeigt alle Optionen.\n")
                                 .arg(program, QString::fromUtf8(problem), usageLine(program));
            return result;
        }
    }
    // Both stay empty when the options are missing. They are only file names at this point; the
    // files are not read here.
    result.webCertificate = parser.value(webCertificate);
    result.webPrivateKey = parser.value(webPrivateKey);
    // The != is true when just one of the two is given. Past it both are set or both missing, so
    // testing the certificate alone is enough to find the pair used without --web.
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
    // A project file may be present and the action already ExportPng; the error replaces it.
    if (parser.isSet(web) && parser.isSet(exportPng)) {
        result.action = CommandLine::Action::Error;
        result.message = QStringLiteral("%1: --web und --export-png gehen nicht zusammen.\n%2\n"
                                        "\"%1 --help\" zeigt alle Optionen.\n")
                             .arg(program, usageLine(program));
        return result;
    }
    // Entered for --retry alone too, so that it is reported and not silently ignored. The first
    // branch handles that case, and the later ones can rely on --headless being set.
    if (parser.isSet(headless) || parser.isSet(retry)) {
        QString problem;
        if (!parser.isSet(headless))
            problem = QCoreApplication::translate("gaugix::CommandLine",
                                                  "--retry gilt nur mit --headless.");
        else if (files.isEmpty())
            problem = QCoreApplication::translate("gaugix::CommandLine",
                                                  "--headless braucht eine Projektdatei.");
        else if (parser.isSet(exportPng))
            problem = QCoreApplication::translate(
                "gaugix::CommandLine", "--headless und --export-png gehen nicht zusammen.");
        if (!problem.isEmpty()) {
            result.action = CommandLine::Action::Error;
            result.message = failure(program, problem);
            return result;
        }
        // Reached only with --headless, a project file and no --export-png. --retry is optional
        // here and just sets the flag.
        result.action = CommandLine::Action::Headless;
        result.retry = parser.isSet(retry);
    }
    // The projectFile may be empty here when the action is still the default, since only
    // --export-png and --headless insist on a file.
    return result;
}

} // namespace gaugix
