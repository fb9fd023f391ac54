#include "about_dialog.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace gaugix {

namespace {
const char* const kAboutText = "Version: V0.38\n"
                               "\n"
                               "Gaugix zeigt die Werte von Geräten an, die über serielle "
                               "Schnittstellen oder UDP-Verbindungen kurze Befehle wie "
                               "\"#5F12,3;\" senden. Die Instrumente werden frei auf der "
                               "Arbeitsfläche angeordnet und lesen ihre Werte aus den Kanälen "
                               "0 bis 999; Eingabeinstrumente senden Befehle derselben Form "
                               "zurück.\n"
                               "\n"
                               "Projekte mit ihren Schnittstellen werden als .gaux-Dateien "
                               "gespeichert.";
} // namespace

TFormAbout::TFormAbout(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Über Gaugix"));
    setFixedSize(700, 437);

    Heading = new QLabel(QStringLiteral("Gaugix V0.38 (Vorversion)"), this);
    QFont headingFont = Heading->font();
    headingFont.setPointSize(20);
    headingFont.setBold(true);
    Heading->setFont(headingFont);
    Heading->setGeometry(24, 20, 652, 48);

    Text = new QPlainTextEdit(this);
    Text->setReadOnly(true);
    Text->setPlainText(QString::fromUtf8(kAboutText));
    Text->setGeometry(24, 84, 652, 290);

    Button1 = new QPushButton(QStringLiteral("Schließen"), this);
    Button1->setGeometry(576, 390, 100, 30);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TFormAbout::Button1Click() {
    close();
}

} // namespace gaugix
