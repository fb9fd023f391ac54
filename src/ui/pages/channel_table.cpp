/*
 * Builds two stacked blocks of channel rows, inputs above outputs, from the instruments' inputs,
 * and turns a click on a row into marks on the edit panel. ShowChannelTable deletes the old rows
 * and creates new ones, which nameMqttTopics may relabel before stackRows places them. A row's
 * clicked signal leads to SelectRow, which shares m_selectedRow with closing and rebuilding. Row
 * pointers stay valid only until the next rebuild, so nothing may hold one across
 * ShowChannelTable.
 */
#include "channel_table.h"

#include "elements/colors.h"
#include "elements/edit_panel.h"
#include "elements/gx_element.h"
#include "mqtt/mqtt_port.h"
#include "ui/app_context.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>

#include <mutex>
#include <set>

namespace gaugix {

TChTitel::TChTitel(QWidget* parent, const QString& title) : QWidget(parent) {
    FillBackground(this, TChannelSet::kColor);
    setGeometry(0, 0, TChannelSet::kWidth, TChannelSet::kHeight);
    LblTitel = new QLabel(title, this);
    QFont bold = LblTitel->font();
    bold.setBold(true);
    LblTitel->setFont(bold);
    LblTitel->setGeometry(10, 2, 350, 20);
}

TChannelSet::TChannelSet(QWidget* parent, int channel, int mode)
    : QWidget(parent), Channel(channel), Mode(mode) {
    FillBackground(this, kColor);
    resize(kWidth, kHeight);
    Label = new QLabel(QStringLiteral("#%1").arg(channel), this);
    Label->setGeometry(10, 2, 150, 20);
    // The label's clicks and hovering are the row's.
    Label->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TChannelSet::SetColor(uint32_t color) {
    m_color = color;
    FillBackground(this, color);
}

// A selected row keeps its selection colour while the pointer crosses it; SelectRow and
// CloseChannelTable put the plain colour back.
void TChannelSet::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    if (!Selected)
        SetColor(HoverColor);
}

void TChannelSet::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (!Selected)
        SetColor(kColor);
}

void TChannelSet::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit clicked(this); // no code after this: selecting never frees the row here
}

// The content widget starts without a parent; setWidget hands it to the scroll area, which then
// owns it together with the titles and rows inside.
TChannelTable::TChannelTable(QWidget* panel, QScrollArea* area, AppContext& context)
    : QObject(panel), m_panel(panel), m_content(new QWidget), m_context(context) {
    m_content->setAutoFillBackground(false);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(m_content);
    InTitle = new TChTitel(m_content, QCoreApplication::translate("gaugix::TChannelTable",
                                                                  "Verwendete Eingangskanäle"));
    OutTitle = new TChTitel(m_content, QCoreApplication::translate("gaugix::TChannelTable",
                                                                   "Verwendete Ausgangskanäle"));
    OutTitle->move(0, InTitle->height() + 2);
    m_content->resize(TChannelSet::kWidth, OutTitle->y() + OutTitle->height());
}

// The selection is cleared first because it points at one of the rows deleted below. Deletion is
// immediate, so this must not run from a row's own event handler.
void TChannelTable::destroyRows() {
    m_selectedRow = nullptr;
    for (TChSetList* list : {&InRows, &OutRows}) {
        for (TChannelSet* row : list->Rows)
            delete row;
        list->Rows.clear();
    }
}

// Leaves one pixel between rows: with top 26 and rows 25 high, the first covers y 26 to 50 and
// gives bottom 51, and the next starts at 52. An empty list returns top - 1.
int TChannelTable::stackRows(TChSetList& list, int top) {
    int bottom = top - 1;
    for (TChannelSet* row : list.Rows) {
        row->move(0, bottom + 1);
        // A child created after its parent became visible stays hidden until it is shown
        // explicitly.
        row->show();
        bottom = row->y() + row->height();
    }
    return bottom;
}

void TChannelTable::ShowChannelTable() {
    destroyRows();
    m_context.Elements.BuildDependencies(m_context.Terminal);

    // Sets keep the channels sorted and each one once.
    std::set<int> inChannels;
    std::set<int> outChannels;
    std::vector<ElementInput*> inputs;
    for (TGXElement* element : m_context.Elements.Elements) {
        inputs.clear();
        element->CollectInputs(inputs);
        for (const ElementInput* input : inputs) {
            // An input without a valid source adds no row at all, not even for its trigger
            // channel.
            if (!input->SourceValid)
                continue;
            inChannels.insert(input->Channels.begin(), input->Channels.end());
            if (input->TriggerChannel != 0)
                outChannels.insert(input->TriggerChannel);
        }
    }
    const auto makeRows = [this](TChSetList& list, const std::set<int>& channels) {
        for (const int channel : channels) {
            auto* row = new TChannelSet(m_content, channel, list.Mode);
            connect(row, &TChannelSet::clicked, this, &TChannelTable::SelectRow);
            list.Rows.push_back(row);
        }
    };
    makeRows(InRows, inChannels);
    makeRows(OutRows, outChannels);
    nameMqttTopics();

    // Without input rows the title of the empty input block stands in for the last
    // row, so the output block follows right under it.
    const int inBottom = stackRows(InRows, InTitle->height() + 1);
    OutTitle->move(0, inBottom + 2);
    // 28 is the 2 pixel gap above the title, its height of 25 and 1 pixel below: with inBottom 51
    // the title covers y 53 to 77 and the output rows start at 79.
    const int outBottom = stackRows(OutRows, inBottom + 28);
    m_content->resize(TChannelSet::kWidth, std::max(outBottom, OutTitle->y() + OutTitle->height()));
    m_panel->show();
    m_panel->raise();
}

void TChannelTable::nameMqttTopics() {
    // A channel an MQTT port fills names its topics: where its values come from.
    for (TChannelSet* row : InRows.Rows) {
        QStringList topics;
        for (TGXPort* port : m_context.Ports.Ports())
            if (const auto* mqtt = dynamic_cast<const TMqttPort*>(port))
                for (const MqttMapRow& mapped : ParseMqttMap(mqtt->Map()))
                    if (mapped.Channel == row->Channel)
                        topics << QString::fromStdString(mapped.Filter);
        if (topics.isEmpty())
            continue;
        // The topics go in with the last arg call, so a percent sign and digit inside a topic are
        // not taken for a placeholder.
        row->Label->setText(
            QStringLiteral("#%1  ← %2").arg(row->Channel).arg(topics.join(QStringLiteral(", "))));
        row->Label->resize(TChannelSet::kWidth - 20, row->Label->height());
    }
}

// The rows stay in place until the next ShowChannelTable replaces them, and marks on the edit
// panel are not touched.
void TChannelTable::CloseChannelTable() {
    m_panel->hide();
    if (m_selectedRow != nullptr) {
        m_selectedRow->Selected = false;
        m_selectedRow->SetColor(TChannelSet::kColor);
    }
    m_selectedRow = nullptr;
}

// Climbs from parent to parent until an element is no sub-element. If the parent is not a
// TGXElement, the element reached so far is returned; null gives null.
TGXElement* TChannelTable::instrumentOf(TGXElement* element) {
    // A curve of the four-curve chart is marked as its chart.
    while (element != nullptr && element->IsSubElement) {
        auto* owner = qobject_cast<TGXElement*>(element->parentWidget());
        if (owner == nullptr)
            break;
        element = owner;
    }
    return element;
}

void TChannelTable::SelectRow(TChannelSet* row) {
    if (m_selectedRow != nullptr) {
        m_selectedRow->Selected = false;
        m_selectedRow->SetColor(TChannelSet::kColor);
    }
    m_selectedRow = row;
    row->Selected = true;
    row->SetColor(TChannelSet::SelectedColor);

    std::vector<ElementInput*> inputs;
    {
        // The list is copied under the decode lock and walked after its release, so marking does
        // not hold the lock.
        std::lock_guard lock(m_context.Terminal.DecodeLock);
        const TKanal& channel =
            m_context.Terminal.ChannelTable[static_cast<std::size_t>(row->Channel)];
        inputs = row->Mode == kInputRows ? channel.Listeners : channel.Senders;
    }
    // Without an edit panel the row is still highlighted, but nothing is marked.
    if (m_editPanel == nullptr)
        return;
    m_editPanel->UnmarkAll();
    for (ElementInput* input : inputs)
        m_editPanel->MarkInstrument(instrumentOf(static_cast<TGXElement*>(input->Owner)));
}

} // namespace gaugix
