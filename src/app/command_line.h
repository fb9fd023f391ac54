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
    // The text to print for Help, Version and Error.
    QString message;
};

// arguments as in main's argv, the program name first. The texts are translated
// with the translations installed at the call, so main reads the language from a
// first call and calls again once that language is installed.
CommandLine ParseCommandLine(const QStringList& arguments);

} // namespace gaugix
