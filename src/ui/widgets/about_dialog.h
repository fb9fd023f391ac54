// The About window: product name, version, a short description, and the choice of
// the interface's language ("Sprache / Language"), where a user looks for it.
#pragma once

#include "ui/language_restart.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace gaugix {

class TFormAbout : public QDialog {
    Q_OBJECT

public:
    explicit TFormAbout(QWidget* parent = nullptr);

    QLabel* Heading = nullptr;
    QPlainTextEdit* Text = nullptr;
    QPushButton* Button1 = nullptr;
    QLabel* LanguageLabel = nullptr;
    // "Deutsch", "English": the language the program speaks now.
    QComboBox* LanguageBox = nullptr;
    // After another language is stored: offers the restart into it (the window's).
    std::function<void(Language)> OfferRestart;
    // How that restart asks, starts and ends (a test answers it).
    RestartHooks Restart = RestartHooks::Platform();

private:
    void Button1Click();
    void languageChosen(int index);
};

} // namespace gaugix
