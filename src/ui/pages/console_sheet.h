// The console page's sheet: the lines of text that arrive on channel 0.
#pragma once

#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;

namespace gaugix {

class TCons;

class TConsoleSheet : public QWidget {
public:
    TConsoleSheet(QWidget* sheetArea, TCons& cons);

    QPlainTextEdit* Memo1 = nullptr;
    // One line under the text: why the ports are not connected; hidden when there is
    // nothing to explain.
    QLabel* ReasonLine = nullptr;

    // Copies the model's lines when they changed.
    void Refresh();
    void ScrollToEnd();
    void ShowReason(const QString& reason);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    TCons& m_cons;
    QTimer m_poll;
    uint64_t m_shownRevision = UINT64_MAX;
    std::vector<std::string> m_lines; // reused by every refresh
};

} // namespace gaugix
