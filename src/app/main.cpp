#include "text/number_text.h"

#include <QApplication>
#include <QLocale>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Gaugix");

    // Numbers are shown with the system's decimal separator; read once, here.
    const QString separator = QLocale::system().decimalPoint();
    gaugix::SetDecimalSeparator(separator.isEmpty() ? ',' : separator.at(0).toLatin1());

    QMainWindow window;
    window.setWindowTitle("Gaugix");
    window.resize(1024, 700);
    window.show();
    return app.exec();
}
