// The About window: product name, version and a short description.
#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace gaugix {

class TFormAbout : public QDialog {
public:
    explicit TFormAbout(QWidget* parent = nullptr);

    QLabel* Heading = nullptr;
    QPlainTextEdit* Text = nullptr;
    QPushButton* Button1 = nullptr;

private:
    void Button1Click();
};

} // namespace gaugix
