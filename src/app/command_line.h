// What `gaugix` was asked to do on its command line. Read before any window
// exists, so --help, --version and a wrong option work without a display.
#pragma once

#include <QString>
#include <QStringList>

namespace gaugix {

struct CommandLine {
    enum class Action { Run, ExportPng, Headless, Help, Version, Error };
    Action action = Action::Run;
    // The project to open right after start, as "Öffnen" would; empty for none.
    QString projectFile;
    // ExportPng: the PNG file the project's dashboard is written to.
    QString imageFile;
    // Headless: keep trying when a port cannot connect at start.
    bool retry = false;
    // --language: "de" or "en"; empty when not given (the remembered choice holds).
    QString language;
    // --web [ADDRESS:]PORT as given (checked by the web layer); empty when not asked.
    QString web;
    // --web-viewers N: at most N browsers at once (0: the default).
    int webViewers = 0;
    // --web-key-required: the viewer key is asked on loopback too.
    bool webKeyRequired = false;
    // --web-tls-cert and --web-tls-key: HTTPS with these PEM files.
    QString webCertificate;
    QString webPrivateKey;
    // The text to print for Help, Version and Error.
    QString message;
};

// arguments as in main's argv, the program name first. The texts are translated
// with the translations installed at the call, so main reads the language from a
// first call and calls again once that language is installed.
CommandLine ParseCommandLine(const QStringList& arguments);

} // namespace gaugix
