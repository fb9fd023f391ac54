/*
 * Shows the terminal's raw text beside a table of its commands. The raw pane is filled from
 * outside through ShowRawLines, while the table is fetched by a timer that runs only while the
 * sheet is visible. RefreshCommands compares the model's revision with the last one shown, so a
 * tick without news costs one comparison.
 */
#include "terminal_sheet.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableWidget>

namespace gaugix {

namespace {
// How often the visible sheet looks for new commands; the receive threads only
// store them, the view fetches them here.
constexpr int kTerminalPollInterval = 50; // ms
constexpr int kCommandColumnWidth = 300;

// Raw characters line up in columns of 80 only in a fixed-pitch font; without a
// platform theme the system's choice may not be one.
QFont fixedPitchFont() {
    // QFontInfo describes the font really found, not the one asked for. In the fallback the style
    // hint and the pitch steer the choice where no family called Monospace exists.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (QFontInfo(font).fixedPitch())
        return font;
    font = QFont(QStringLiteral("Monospace"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}
} // namespace

TTerminalSheet::TTerminalSheet(QWidget* sheetArea, TTerm& term) : QWidget(sheetArea), m_term(term) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setFont(fixedPitchFont());
    layout->addWidget(Memo1, 1);

    CommandList = new QTableWidget(0, 2, this);
    CommandList->setHorizontalHeaderLabels(
        {QCoreApplication::translate("gaugix::TTerminalSheet", "Gefilterte Befehle"),
         QCoreApplication::translate("gaugix::TTerminalSheet", "verarbeitet")});
    CommandList->verticalHeader()->hide();
    CommandList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CommandList->setSelectionMode(QAbstractItemView::NoSelection);
    // Two columns of 300 pixels, with room beside them for the vertical scroll bar.
    CommandList->setColumnWidth(0, kCommandColumnWidth);
    CommandList->setColumnWidth(1, kCommandColumnWidth);
    CommandList->horizontalHeader()->setStretchLastSection(false);
    CommandList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CommandList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The width is fixed because the horizontal bar is off: with a frame of 1 and a scroll bar of
    // 16 pixels it is 600 + 2 + 16 = 618.
    CommandList->setFixedWidth(2 * kCommandColumnWidth + 2 * CommandList->frameWidth() +
                               CommandList->verticalScrollBar()->sizeHint().width());
    layout->addWidget(CommandList);

    m_poll.setInterval(kTerminalPollInterval);
    connect(&m_poll, &QTimer::timeout, this, [this] { RefreshCommands(); });
}

void TTerminalSheet::ShowRawLines(const std::vector<std::string>& lines) {
    QString text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += '\n';
        // Latin-1 turns each byte into exactly one character, so the columns stay aligned whatever
        // bytes arrive.
        text += QString::fromLatin1(lines[i].data(), static_cast<qsizetype>(lines[i].size()));
    }
    Memo1->setPlainText(text);
}

void TTerminalSheet::Clear() {
    Memo1->setPlainText(QString());
    RefreshCommands();
}

void TTerminalSheet::RefreshCommands() {
    if (m_term.CommandRevision() == m_shownRevision)
        return;
    // Keeps the revision returned with the rows, not the one tested above, since a receive thread
    // may store a command between the two calls.
    m_shownRevision = m_term.CommandRows(m_rows);
    const int count = static_cast<int>(m_rows.size());
    // Surplus rows go together with their items; added rows have no items yet, which is why item()
    // can return null below.
    CommandList->setRowCount(count);
    for (int row = 0; row < count; ++row) {
        const TTerm::CommandRow& command = m_rows[row];
        for (int column = 0; column < 2; ++column) {
            const std::string& text = column == 0 ? command.Text : command.Mark;
            const QString shown = QString::fromUtf8(text.data(), qsizetype(text.size()));
            // Items are reused and written only when their text differs, which spares the table
            // needless change signals and repaints.
            QTableWidgetItem* item = CommandList->item(row, column);
            if (item == nullptr)
                CommandList->setItem(row, column, new QTableWidgetItem(shown));
            else if (item->text() != shown)
                item->setText(shown);
        }
    }
    if (count > 0)
        CommandList->scrollToBottom();
}

void TTerminalSheet::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Fetches at once what came in while the sheet was hidden, instead of waiting for the first
    // tick.
    RefreshCommands();
    m_poll.start();
}

void TTerminalSheet::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_poll.stop();
}

} // namespace gaugix
