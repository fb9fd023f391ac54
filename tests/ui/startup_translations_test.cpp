// Qt's own dialogs speak German like the rest of the program, whatever the locale.
#include "ui/qt_translations.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

namespace gaugix {
namespace {

// Installs the German translator on the running application, reads texts of Qt's standard dialogs,
// then takes it out again. The message box is built after the installation, so its buttons get
// their German texts. The translator is removed and deleted here because the application object
// outlives the test.
TEST(QtTranslationsTest, StandardDialogsSpeakGerman) {
    QTranslator* translator = InstallGermanQtTranslations(*qApp);
    ASSERT_NE(translator, nullptr) << "Qt's translations (qt6-translations-l10n) are missing";
    QMessageBox box(QMessageBox::Question, QStringLiteral("Gaugix"), QStringLiteral("?"),
                    QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Save);
    // The "&" marks the shortcut letter and may stand anywhere in the text, so it is removed
    // before comparing.
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove('&'), "Abbrechen");
    EXPECT_EQ(box.button(QMessageBox::Save)->text().remove('&'), "Speichern");
    EXPECT_EQ(QFileDialog::tr("File &name:"), QString("Datei&name:"));
    qApp->removeTranslator(translator);
    delete translator;
    EXPECT_EQ(QMessageBox(QMessageBox::Question, "", "", QMessageBox::Cancel)
                  .button(QMessageBox::Cancel)
                  ->text()
                  .remove('&'),
              "Cancel")
        << "other tests see Qt's own texts again";
}

} // namespace
} // namespace gaugix
