// The terminal page's sheet: on the left the raw characters of the terminal port,
// on the right the commands cut out of them with their "verarbeitet" mark.
#pragma once

#include "protocol/term_model.h"

#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

class QPlainTextEdit;
class QTableWidget;

namespace gaugix {

class TTerminalSheet : public QWidget {
public:
    TTerminalSheet(QWidget* sheetArea, TTerm& term);

    QPlainTextEdit* Memo1 = nullptr;
    QTableWidget* CommandList = nullptr;

    // The raw pane, replaced in one go.
    void ShowRawLines(const std::vector<std::string>& lines);
    // After the model was cleared: one empty line and no commands.
    void Clear();
    // Copies the command list when the model has moved on.
    void RefreshCommands();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    TTerm& m_term;
    QTimer m_poll;
    uint64_t m_shownRevision = UINT64_MAX;
    std::vector<TTerm::CommandRow> m_rows; // reused by every refresh
};

} // namespace gaugix
