/*
 * Shows the console model's lines in a read-only text box, polling the model from a timer while
 * the sheet is visible. Refresh compares revision numbers and rebuilds the whole text only after a
 * change.
 */
#include "console_sheet.h"

#include "protocol/console_model.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

namespace gaugix {

namespace {
// The model is written on receive threads; the visible sheet fetches it this often.
constexpr int kConsolePollInterval = 50; // ms
} // namespace

TConsoleSheet::TConsoleSheet(QWidget* sheetArea, TCons& cons) : QWidget(sheetArea), m_cons(cons) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    layout->addWidget(Memo1);
    ReasonLine = new QLabel(this);
    ReasonLine->setContentsMargins(4, 2, 4, 2);
    ReasonLine->setTextFormat(Qt::PlainText);
    ReasonLine->hide();
    layout->addWidget(ReasonLine);
    m_poll.setInterval(kConsolePollInterval);
    connect(&m_poll, &QTimer::timeout, this, [this] { Refresh(); });
}

void TConsoleSheet::Refresh() {
    // The shown revision starts at the largest 64-bit value, so a model still at revision 0 is
    // fetched too.
    if (m_cons.Revision() == m_shownRevision)
        return;
    // Keeps the revision returned with the copy, since a receive thread may have added lines after
    // the comparison above.
    m_shownRevision = m_cons.Lines(m_lines);
    QString text;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (i > 0)
            text += '\n';
        text += QString::fromUtf8(m_lines[i].data(), static_cast<qsizetype>(m_lines[i].size()));
    }
    Memo1->setPlainText(text);
    // Replacing the text resets the view, so every change scrolls to the newest line again.
    ScrollToEnd();
}

void TConsoleSheet::ScrollToEnd() {
    Memo1->moveCursor(QTextCursor::End);
    Memo1->verticalScrollBar()->setValue(Memo1->verticalScrollBar()->maximum());
}

void TConsoleSheet::ShowReason(const QString& reason) {
    ReasonLine->setText(reason);
    ReasonLine->setToolTip(reason); // a long device path may not fit
    ReasonLine->setVisible(!reason.isEmpty());
}

void TConsoleSheet::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Fetches at once, so lines that arrived while hidden do not wait for the first timer tick.
    Refresh();
    m_poll.start();
}

void TConsoleSheet::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_poll.stop();
}

} // namespace gaugix
