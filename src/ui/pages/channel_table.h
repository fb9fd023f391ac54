// The channel table of the edit page ("Kanalliste"): one row per channel the
// dashboard reads and one per channel it sends on, sorted by channel, in the main
// window's channel area. Clicking a row marks every instrument on that channel.
#pragma once

#include <QWidget>

#include <cstdint>
#include <vector>

class QLabel;
class QScrollArea;

namespace gaugix {

struct AppContext;
class TEditPanel;
class TGXElement;

enum ChannelRowMode : int { kInputRows = 1, kOutputRows = 2 };

// A title row: "Verwendete Eingangskanäle" or "Verwendete Ausgangskanäle".
class TChTitel : public QWidget {
public:
    TChTitel(QWidget* parent, const QString& title);
    QLabel* LblTitel = nullptr;
};

// One channel's row, reading "#" and the channel number.
class TChannelSet : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 25;
    static constexpr uint32_t kColor = 0xE0E0E0;
    static constexpr uint32_t HoverColor = 0xFEEFE7;
    static constexpr uint32_t SelectedColor = 0xFBC7AA;

    TChannelSet(QWidget* parent, int channel, int mode);

    const int Channel;
    const int Mode;
    QLabel* Label = nullptr;

    uint32_t Color() const { return m_color; }
    void SetColor(uint32_t color);
    bool Selected = false;

signals:
    void clicked(TChannelSet* row);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    uint32_t m_color = kColor;
};

struct TChSetList {
    std::vector<TChannelSet*> Rows; // owned by the table's content widget
    int Mode = kInputRows;
};

class TChannelTable : public QObject {
    Q_OBJECT

public:
    // area: the scroll box of the channel area; panel: the area shown and hidden.
    TChannelTable(QWidget* panel, QScrollArea* area, AppContext& context);

    // Where marking happens; set once the edit panel exists.
    void SetEditPanel(TEditPanel* panel) { m_editPanel = panel; }

    // Rebuilds the rows from the instruments' current sources and shows the area.
    void ShowChannelTable();
    // Hides the area; no row stays selected.
    void CloseChannelTable();
    // Highlights the row and marks every instrument reading (input row) or
    // sending on (output row) its channel.
    void SelectRow(TChannelSet* row);

    TChTitel* InTitle = nullptr;
    TChTitel* OutTitle = nullptr;
    TChSetList InRows{{}, kInputRows};
    TChSetList OutRows{{}, kOutputRows};
    TChannelSet* SelectedRow() const { return m_selectedRow; }

private:
    void nameMqttTopics();
    void destroyRows();
    // Stacks the rows from top; returns the bottom of the last one.
    int stackRows(TChSetList& list, int top);
    static TGXElement* instrumentOf(TGXElement* element);

    QWidget* m_panel;
    QWidget* m_content;
    AppContext& m_context;
    TEditPanel* m_editPanel = nullptr;
    TChannelSet* m_selectedRow = nullptr;
};

} // namespace gaugix
