/*
 * Builds the rows that carry no value: a bold title, a thin line and a block of help text. Line
 * and help text differ in height from a normal row, so their constructors correct the shared
 * TPropertyEditor::NextTop, where the next row starts, and then have the listing measure its
 * content again.
 */
#include "ee_layout_entries.h"

#include "ee_listing.h"
#include "elements/colors.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>

namespace gaugix {

TEEETitel::TEEETitel(const QString& caption) {
    m_caption = new QLabel(PropertyText(caption), this);
    QFont font = m_caption->font();
    font.setBold(true);
    m_caption->setFont(font);
    m_caption->move(10, 10);
    // Measured after the bold font is set, since bold text needs more width.
    m_caption->adjustSize();
}

TEEELinie::TEEELinie() {
    setFixedHeight(1);
    // Gives back all but 1 pixel of a row's height; were kHeight 30, 29 would come off.
    TPropertyEditor::NextTop -= kHeight - 1;
    auto* line = new QWidget(this);
    line->setGeometry(10, 0, 350, 1);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, ToQColor(kLineColor));
    line->setPalette(palette);
    line->setAutoFillBackground(true);
    Listing()->FitContent();
}

TEEEBeschreibung::TEEEBeschreibung(int height, const std::string& text) : m_text(text) {
    // Gives back the whole standard height; the real one is added below, once the widget has it.
    TPropertyEditor::NextTop -= kHeight;
    m_textBox = new QPlainTextEdit(this);
    m_textBox->setGeometry(6, 10, 360, height);
    m_textBox->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_textBox->setReadOnly(true);
    m_textBox->setFrameShape(QFrame::NoFrame);
    m_textBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Transparent, so the listing's colour shows through.
    m_textBox->viewport()->setAutoFillBackground(false);
    m_textBox->setStyleSheet("QPlainTextEdit { background: transparent; }");
    m_textBox->clear();
    QString shown = QCoreApplication::translate(kPropertyContext, text.c_str());
    // Done after the translation, because the lookup key is the text with its CR LF intact.
    shown.replace("\r\n", "\n");
    m_textBox->setPlainText(shown);
    setFixedHeight(height);
    TPropertyEditor::NextTop += height;
    // Disabled so it takes no focus and no typing, but kept as readable as a caption.
    QPalette palette = m_textBox->palette();
    palette.setColor(QPalette::Disabled, QPalette::Text,
                     palette.color(QPalette::Active, QPalette::WindowText));
    m_textBox->setPalette(palette);
    setEnabled(false);
    // FitContent reads the rows' heights, so it has to come after setFixedHeight.
    Listing()->FitContent();
}

} // namespace gaugix
