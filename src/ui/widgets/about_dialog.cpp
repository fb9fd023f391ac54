/*
 * Builds the About window at fixed positions and handles the choice of language. A choice in the
 * list goes to languageChosen, which stores it and, if it differs from the current language, calls
 * OfferRestart. The window's own texts stay as they are, because the constructor translates them
 * once.
 */
#include "about_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace gaugix {

namespace {
// The macro only marks the text for the translation tools; tr looks it up later. The context named
// here must stay the class's full name, or tr finds no translation.
const char* const kAboutText = QT_TRANSLATE_NOOP(
    "gaugix::TFormAbout", "Version: V0.38\n"
                          "\n"
                          "Gaugix zeigt die Werte von Geräten an, die über serielle "
                          "Schnittstellen oder UDP-Verbindungen kurze Befehle wie "
                          "\"#5F12,3;\" senden. Die Instrumente werden frei auf der "
                          "Arbeitsfläche angeordnet und lesen ihre Werte aus den Kanälen "
                          "0 bis 999; Eingabeinstrumente senden Befehle derselben Form "
                          "zurück.\n"
                          "\n"
                          "Projekte mit ihren Schnittstellen werden als .gaux-Dateien "
                          "gespeichert.");
} // namespace

TFormAbout::TFormAbout(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Über Gaugix"));
    setFixedSize(700, 437);

    Heading = new QLabel(tr("Gaugix V0.38 (Vorversion)"), this);
    QFont headingFont = Heading->font();
    headingFont.setPointSize(20);
    headingFont.setBold(true);
    Heading->setFont(headingFont);
    // A margin of 24 on both sides: 700 - 2 * 24 = 652, and the button below ends at 576 + 100 =
    // 676.
    Heading->setGeometry(24, 20, 652, 48);

    Text = new QPlainTextEdit(this);
    Text->setReadOnly(true);
    Text->setPlainText(tr(kAboutText));
    Text->setGeometry(24, 84, 652, 290);

    Button1 = new QPushButton(tr("Schließen"), this);
    Button1->setGeometry(576, 390, 100, 30);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    // In both languages, so it is found whichever one is shown.
    LanguageLabel = new QLabel(QStringLiteral("Sprache / Language"), this);
    LanguageLabel->setGeometry(24, 390, 150, 30);
    LanguageBox = new QComboBox(this);
    LanguageBox->addItem(QStringLiteral("Deutsch"), QVariant::fromValue(int(Language::German)));
    LanguageBox->addItem(QStringLiteral("English"), QVariant::fromValue(int(Language::English)));
    // The index follows the order of the two addItem calls.
    LanguageBox->setCurrentIndex(CurrentLanguage() == Language::English ? 1 : 0);
    LanguageBox->setGeometry(180, 390, 140, 30);
    // activated fires for a user's choice only, so setting the index in code stores nothing.
    connect(LanguageBox, &QComboBox::activated, this, [this](int index) { languageChosen(index); });
}

void TFormAbout::languageChosen(int index) {
    const auto chosen = static_cast<Language>(LanguageBox->itemData(index).toInt());
    // Stored before the comparison, so that going back replaces an earlier choice: in a German
    // window, English and then Deutsch leaves German stored.
    StoreLanguage(chosen);
    // Back to the language shown: nothing to restart for.
    if (chosen != CurrentLanguage() && OfferRestart)
        OfferRestart(chosen);
}

void TFormAbout::Button1Click() {
    close();
}

} // namespace gaugix
