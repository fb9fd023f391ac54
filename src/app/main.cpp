#include "command_line.h"
#include "elements/fonts.h"
#include "text/number_text.h"
#include "ui/about_dialog.h"
#include "ui/app_context.h"
#include "ui/file_handling.h"
#include "ui/main_form.h"
#include "ui/qt_translations.h"
#include "ui/startup.h"

#include <QApplication>
#include <QLocale>
#include <QStringList>

#include <cstdio>

namespace {

// Prints a command-line answer the way a terminal program does, before any window.
int answer(const gaugix::CommandLine& commandLine) {
    const QByteArray text = commandLine.message.toLocal8Bit();
    const bool failed = commandLine.action == gaugix::CommandLine::Action::Error;
    std::fputs(text.constData(), failed ? stderr : stdout);
    return failed ? 2 : 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QStringList rawArguments;
    for (int i = 0; i < argc; ++i)
        rawArguments << QString::fromLocal8Bit(argv[i]);
    const gaugix::CommandLine commandLine = gaugix::ParseCommandLine(rawArguments);
    if (commandLine.action != gaugix::CommandLine::Action::Run)
        return answer(commandLine);

    QApplication app(argc, argv);
    QApplication::setApplicationName("Gaugix");
    QApplication::setApplicationDisplayName("Gaugix");
    QApplication::setApplicationVersion(QStringLiteral(GAUGIX_VERSION));
    gaugix::InstallGermanQtTranslations(app);

    // Numbers are shown with the system's decimal separator; read once, here.
    const QString separator = QLocale::system().decimalPoint();
    gaugix::SetDecimalSeparator(separator.isEmpty() ? ',' : separator.at(0).toLatin1());
    // Instruments start with the application's font.
    gaugix::SetDefaultFont(gaugix::FromQFont(QApplication::font(), 0x000000));

    // Instruments and ports take themselves out of the context's lists when they
    // go, so the context is made first and outlives the window.
    gaugix::AppContext context;
    gaugix::TMainForm window(context);
    gaugix::StartUp::Run(window, context);
    window.FormAbout = new gaugix::TFormAbout(&window);
    window.show();

    // gaugix FILE: open FILE as if it had been chosen in the open dialog.
    if (!commandLine.projectFile.isEmpty())
        window.FileHandling->OpenProjectFile(commandLine.projectFile);

    return app.exec();
}
