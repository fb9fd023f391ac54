#include "elements/fonts.h"
#include "text/number_text.h"
#include "ui/about_dialog.h"
#include "ui/app_context.h"
#include "ui/file_handling.h"
#include "ui/main_form.h"
#include "ui/startup.h"

#include <QApplication>
#include <QLocale>
#include <QStringList>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Gaugix");
    QApplication::setApplicationDisplayName("Gaugix");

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
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        window.FileHandling->OpenProjectFile(arguments.at(1));

    return app.exec();
}
