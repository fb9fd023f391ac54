#include "command_line.h"
#include "elements/fonts.h"
#include "headless_run.h"
#include "text/number_text.h"
#include "ui/app_context.h"
#include "ui/language.h"
#include "ui/main_form.h"
#include "ui/pages/sheet_select.h"
#include "ui/pages/tab_bar.h"
#include "ui/project/dashboard_image.h"
#include "ui/project/file_handling.h"
#include "ui/share/web_share_sources.h"
#include "ui/share/web_sharing.h"
#include "ui/startup.h"
#include "ui/widgets/about_dialog.h"

#include <QApplication>
#include <QCoreApplication>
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

// gaugix --export-png OUT FILE: the run page of FILE as a picture, no window shown.
int exportImage(gaugix::TMainForm& window, gaugix::AppContext& context,
                const gaugix::CommandLine& commandLine) {
    bool failed = false;
    gaugix::DialogHooks hooks;
    // No one to answer a dialog: messages go to the terminal and fail the run.
    hooks.OpenFileName = [](QWidget*, const gaugix::FileDialogSetup&) { return QString(); };
    hooks.SaveFileName = hooks.OpenFileName;
    hooks.Message = [&failed](QWidget*, const QString& text) {
        std::fprintf(stderr, "gaugix: %s\n", text.toLocal8Bit().constData());
        failed = true;
    };
    gaugix::StartUp::Run(window, context, hooks);
    window.FileHandling->OpenProjectFile(commandLine.projectFile);
    if (failed)
        return 1;
    window.TabBar->SetActive(gaugix::TSheetSelect::PageRun);
    window.show();
    // Layout, the canvas fit and the first display tick happen in the event loop.
    QApplication::processEvents();
    context.Terminal.DisplayTick();
    QApplication::processEvents();
    const QString failure = gaugix::SaveDashboardImage(window, commandLine.imageFile);
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "gaugix: %s\n", failure.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}

// --web: the options it asks for; the reason when they are wrong.
QString webOptions(const gaugix::CommandLine& commandLine, gaugix::WebOptions& options) {
    if (QString failure = gaugix::ParseWebAddress(commandLine.web, options); !failure.isEmpty())
        return failure;
    if (commandLine.webViewers > 0)
        options.MaxViewers = commandLine.webViewers;
    options.ViewerKeyAlways = commandLine.webKeyRequired;
    options.CertificateFile = commandLine.webCertificate;
    options.PrivateKeyFile = commandLine.webPrivateKey;
    return {};
}

// Starts sharing the window's dashboard; the link goes to stderr.
bool startSharing(gaugix::WebSharing& sharing, const gaugix::WebOptions& options) {
    const QString failure = sharing.Start(options);
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "gaugix: %s\n", failure.toLocal8Bit().constData());
        return false;
    }
    std::fprintf(stderr, "gaugix: %s\n",
                 QCoreApplication::translate("gaugix::Main", "Dashboard geteilt unter %1")
                     .arg(gaugix::ViewerLink(*sharing.Share()))
                     .toLocal8Bit()
                     .constData());
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QStringList rawArguments;
    for (int i = 0; i < argc; ++i)
        rawArguments << QString::fromLocal8Bit(argv[i]);
    // A first reading finds the language; the texts are read again in it.
    const gaugix::CommandLine commandLine = gaugix::ParseCommandLine(rawArguments);
    const gaugix::Language language =
        gaugix::LanguageFromCode(commandLine.language).value_or(gaugix::StoredLanguage());
    const bool exporting = commandLine.action == gaugix::CommandLine::Action::ExportPng;
    const bool headless = commandLine.action == gaugix::CommandLine::Action::Headless;
    if (commandLine.action != gaugix::CommandLine::Action::Run && !exporting && !headless) {
        // Translations need an application; this one needs no display. In German
        // Qt's own parts (an unknown option) stay as Qt writes them.
        QCoreApplication terminal(argc, argv);
        if (language == gaugix::Language::English)
            gaugix::InstallLanguage(terminal, language);
        return answer(gaugix::ParseCommandLine(rawArguments));
    }
    gaugix::WebOptions web;
    if (!commandLine.web.isEmpty() && !webOptions(commandLine, web).isEmpty()) {
        // Told before any window, in the chosen language: read again with it installed.
        QCoreApplication terminal(argc, argv);
        if (language == gaugix::Language::English)
            gaugix::InstallLanguage(terminal, language);
        std::fprintf(stderr, "gaugix: --web: %s\n",
                     webOptions(commandLine, web).toLocal8Bit().constData());
        return 2;
    }

    // The picture is rendered, and a headless run records, without any display.
    if (exporting || headless)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("Gaugix");
    QApplication::setApplicationDisplayName("Gaugix");
    QApplication::setApplicationVersion(QStringLiteral(GAUGIX_VERSION));
    gaugix::InstallLanguage(app, language);

    // Numbers are shown with the system's decimal separator; read once, here.
    const QString separator = QLocale::system().decimalPoint();
    gaugix::SetDecimalSeparator(separator.isEmpty() ? ',' : separator.at(0).toLatin1());
    // Instruments start with the application's font.
    gaugix::SetDefaultFont(gaugix::FromQFont(QApplication::font(), 0x000000));

    // Instruments and ports take themselves out of the context's lists when they
    // go, so the context is made first and outlives the window.
    gaugix::AppContext context;
    gaugix::TMainForm window(context);
    if (exporting)
        return exportImage(window, context, commandLine);
    // The window's sharing, as if switched on in its dialog.
    const auto shareWindow = [&] { return startSharing(*window.Sharing, web); };
    if (headless) {
        gaugix::HeadlessRun run(window, context, commandLine.retry);
        if (!commandLine.web.isEmpty())
            run.AfterOpen = shareWindow;
        return run.Exec(commandLine.projectFile);
    }
    gaugix::StartUp::Run(window, context);
    gaugix::StartUp::RememberBetweenRuns(window);
    window.FormAbout = new gaugix::TFormAbout(&window);
    window.show();

    // gaugix FILE: open FILE as if it had been chosen in the open dialog.
    if (!commandLine.projectFile.isEmpty())
        window.FileHandling->OpenProjectFile(commandLine.projectFile);
    if (!commandLine.web.isEmpty() && !shareWindow())
        return 4;

    return app.exec();
}
