/*
 * Shows the ports of the shared port list as a column of boxes and, beside it, the settings page
 * of the selected one. The port list leads: its callbacks PortAdded and PortRemoved and the method
 * RefreshCaptions keep boxes and list in step, one box per port of a known type. SelectBox first
 * commits what was typed for the old port, then moves m_currentPort and fills the page that fits
 * the new one. The handlers of the fields write back to m_currentPort and renew its box. m_typing
 * tells whether the serial or UDP page holds typed text not yet written.
 */
#include "interface_sheet.h"

#include "elements/colors.h"
#include "elements/shape_widget.h"
#include "mqtt/mqtt_port.h"
#include "mqtt_port_box.h"
#include "mqtt_settings_page.h"
#include "port_box.h"
#include "properties/ee_eintrag.h"
#include "serial/com_port.h"
#include "tcp/tcp_port.h"
#include "tcp_settings_page.h"
#include "text/number_text.h"
#include "udp/udp_port.h"
#include "ui/app_context.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStackedWidget>

#include <algorithm>
#include <array>
#include <iterator>

namespace gaugix {

namespace {

constexpr uint32_t kSheetLineColor = 0x808080;
constexpr uint32_t kColumnColor = 0xF0F0F0;
// The column ends at x = 16 + 352 = 368, 8 pixels before the settings pages. Its height here is
// only a start value; layoutBackground fits it to the window.
constexpr QRect kColumnBounds{16, 16, 352, 466};
// QRect::right() is the last pixel inside, 376 + 514 - 1 = 889, so the minimum content below is
// 889 + 1 + 16 = 906 wide and 335 + 1 + 8 = 344 high.
constexpr QRect kNotebookBounds{376, 16, 514, 320};
constexpr int kMargin = 16;
// The background scrolls only when the window is smaller than the sheet's content.
constexpr QSize kMinimumContent{kNotebookBounds.right() + 1 + kMargin,
                                kNotebookBounds.bottom() + 1 + 8};

// Items of the drop-down lists and the values they stand for, in item order.
constexpr std::array<int32_t, 2> kDataBits{7, 8};
// Must stay in the order of the parity captions in buildSerialPage: the item index alone links a
// caption to its letter, so index 2 is "Ungerade" and 'O'.
constexpr std::array<char, 5> kParityLetters{'N', 'E', 'O', 'M', 'S'};
// Item "1" stands for code 0 and item "2" for code 2. Code 1 has no item, so indexOf gives -1 for
// it.
constexpr std::array<int32_t, 2> kStopBitCodes{0, 2};

// Returns the item index of a value, or -1 if no item stands for it. QComboBox::setCurrentIndex
// takes -1 as "nothing selected", so the result can be passed on unchecked.
template <typename T, std::size_t N> int indexOf(const std::array<T, N>& values, T value) {
    const auto it = std::find(values.begin(), values.end(), value);
    return it == values.end() ? -1 : static_cast<int>(it - values.begin());
}

QLabel* addLabel(QWidget* parent, const QString& text, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->move(left, top);
    label->adjustSize();
    return label;
}

// Bold marks a page or section title, otherwise the text is italic for a group inside a page. The
// label is sized again because the new font changes the width of the text.
QLabel* addCaption(QWidget* parent, const QString& text, int left, int top, bool bold) {
    QLabel* label = addLabel(parent, text, left, top);
    QFont font = label->font();
    font.setBold(bold);
    font.setItalic(!bold);
    label->setFont(font);
    label->adjustSize();
    return label;
}

QComboBox* addCombo(QWidget* parent, const QRect& bounds, bool editable, const QStringList& items) {
    auto* combo = new QComboBox(parent);
    combo->setEditable(editable);
    // Enter ends the editing; it must not add the typed text to the items.
    combo->setInsertPolicy(QComboBox::NoInsert);
    // What is typed stays as typed: "12" must not become "1200" on its own.
    if (editable)
        combo->setCompleter(nullptr);
    combo->addItems(items);
    combo->setGeometry(bounds);
    return combo;
}

void addLine(QWidget* parent, const QRect& bounds) {
    auto* line = new ShapeWidget(parent, kSheetLineColor);
    line->setGeometry(bounds);
}

// A settings page: the panel colour with grey lines at top and bottom.
QWidget* makePage() {
    // Made without a parent: the notebook takes ownership when the page is added to it.
    auto* page = new QWidget;
    FillBackground(page, TInterfaceSheet::kPageColor);
    addLine(page, {0, 0, kNotebookBounds.width(), 1});
    addLine(page, {0, kNotebookBounds.height() - 1, kNotebookBounds.width(), 1});
    return page;
}

} // namespace

// Column and notebook must be built before the sheet registers as observer, since the callbacks
// use both. RefreshCaptions then makes boxes for ports that were in the list before the sheet
// existed.
TInterfaceSheet::TInterfaceSheet(QWidget* sheetArea, AppContext& context)
    : QWidget(sheetArea), m_context(context) {
    m_background = new QScrollArea(this);
    m_background->setFrameShape(QFrame::NoFrame);
    m_background->setWidgetResizable(true);
    m_backgroundContent = new QWidget;
    FillBackground(m_backgroundContent, kBackgroundColor);
    m_backgroundContent->setMinimumSize(kMinimumContent);
    m_backgroundContent->installEventFilter(this);
    m_background->setWidget(m_backgroundContent);

    buildColumn(m_backgroundContent);
    buildNotebook(m_backgroundContent);

    // Replaceable source of the device names. It is asked at each use, and an empty function
    // counts as "no ports present".
    ListSerialPorts = [] { return TComPort::AvailablePorts(); };
    m_context.Ports.SetObserver(this);
    RefreshCaptions();
    layoutBackground();
}

// Takes the sheet off the port list, which would otherwise call into a destroyed widget at the
// next change.
TInterfaceSheet::~TInterfaceSheet() {
    m_context.Ports.SetObserver(nullptr);
}

void TInterfaceSheet::buildColumn(QWidget* parent) {
    PanelPB = new QWidget(parent);
    PanelPB->setGeometry(kColumnBounds);
    ScrollBoxPB = new QScrollArea(PanelPB);
    ScrollBoxPB->setFrameShape(QFrame::NoFrame);
    ScrollBoxPB->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area stretches the column to the visible size but not below its minimum height,
    // which fitFrame sets. That minimum is what makes the vertical scroll bar appear.
    ScrollBoxPB->setWidgetResizable(true);
    m_column = new QWidget;
    FillBackground(m_column, kColumnColor);
    m_column->installEventFilter(this);
    ScrollBoxPB->setWidget(m_column);
    // Behind the boxes: shows as the 1-pixel lines between them.
    Frame = new ShapeWidget(m_column, kSheetLineColor);
    // Clicks on the lines or beside the boxes pass through to the column, where eventFilter takes
    // them as background clicks.
    Frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    Frame->setGeometry(0, 0, kColumnBounds.width(), 1);
}

// The order of the addWidget calls is fixed: serial 0, UDP 1, TCP 2, MQTT 3. SelectBox derives the
// index from the kind of the box, and CommitEdits compares with these numbers.
void TInterfaceSheet::buildNotebook(QWidget* parent) {
    Notebook1 = new QStackedWidget(parent);
    Notebook1->setGeometry(kNotebookBounds);
    // Clicks on the settings are not clicks on the sheet's background.
    Notebook1->setAttribute(Qt::WA_NoMousePropagation);
    Notebook1->addWidget(buildSerialPage());
    Notebook1->addWidget(buildUdpPage());
    TcpPage = new TcpSettingsPage(m_context.Ports, kNotebookBounds.size());
    // The page names the port it changed, so the right box is found even if the selection has
    // moved on. A port without a box is passed over.
    connect(TcpPage, &TcpSettingsPage::changed, this, [this](TTCPPort* port) {
        if (TPortBox* box = boxOf(port))
            box->UpdateSummary();
    });
    Notebook1->addWidget(TcpPage);
    MqttPage = new MqttSettingsPage(nullptr, [this] {
        if (TPortBox* box = boxOf(MqttPage->Port()))
            box->UpdateSummary();
    });
    Notebook1->addWidget(MqttPage);
    addActiveCheckBoxes();
    Notebook1->hide();
}

// Needs all pages in the notebook: it makes one check box per page, and ActiveCheckBox relies on
// the position in m_activeCheckBoxes being the page index.
void TInterfaceSheet::addActiveCheckBoxes() {
    // Below the left column of every page, where no page has a field.
    for (int i = 0; i < Notebook1->count(); ++i) {
        auto* check = new QCheckBox(QCoreApplication::translate("gaugix::TInterfaceSheet", "Aktiv"),
                                    Notebook1->widget(i));
        check->setGeometry(16, kNotebookBounds.height() - 36, 230, 24);
        // Set before the signal is connected, so the start value is not written to a port.
        check->setChecked(true);
        check->setToolTip(QCoreApplication::translate(
            "gaugix::TInterfaceSheet", "Eine Schnittstelle ohne Haken wird beim Verbinden "
                                       "übergangen; die übrigen werden verbunden."));
        connect(check, &QCheckBox::toggled, this, &TInterfaceSheet::setCurrentPortActive);
        m_activeCheckBoxes.push_back(check);
    }
}

// The check box of the page now in front, so callers must switch the page first. at() throws if
// the notebook has no current page.
QCheckBox* TInterfaceSheet::ActiveCheckBox() const {
    return m_activeCheckBoxes.at(static_cast<std::size_t>(Notebook1->currentIndex()));
}

// Runs for the check box of whichever page is shown. The port list is asked first whether it still
// holds the port, before the port is touched.
void TInterfaceSheet::setCurrentPortActive(bool active) {
    if (m_currentPort == nullptr || !m_context.Ports.Contains(m_currentPort))
        return;
    // Like every setting, it counts from the next connect on.
    m_currentPort->SetActive(active);
    if (TPortBox* box = boxOf(m_currentPort))
        box->ShowActive();
}

QWidget* TInterfaceSheet::buildSerialPage() {
    QWidget* page = makePage();
    addCaption(page,
               QCoreApplication::translate("gaugix::TInterfaceSheet", "Serielle Schnittstelle"), 16,
               12, true);
    QStringList comNames;
    for (int i = 1; i <= 20; ++i)
        comNames << QStringLiteral("COM%1").arg(i);
    // Combo is the address of the member that receives the new list. Label is only marked for
    // translation in the table and is translated when the row is built.
    struct Row {
        const char* Label;
        QComboBox** Combo;
        bool Editable;
        QStringList Items;
    };
    const Row rows[] = {
        {QT_TRANSLATE_NOOP("gaugix::TInterfaceSheet", "Port"), &ComboBoxPort, true, comNames},
        {QT_TRANSLATE_NOOP("gaugix::TInterfaceSheet", "Baudrate"),
         &ComboBoxBaudrate,
         true,
         {"300", "600", "1200", "2400", "4800", "7200", "9600", "14400", "19200", "38400", "57600",
          "115200", "230400", "460800", "921600"}},
        {QT_TRANSLATE_NOOP("gaugix::TInterfaceSheet", "Datenbit"),
         &ComboBoxDatenbit,
         false,
         {"7", "8"}},
        {QT_TRANSLATE_NOOP("gaugix::TInterfaceSheet", "Parität"),
         &ComboBoxParity,
         false,
         {QCoreApplication::translate("gaugix::TInterfaceSheet", "Keine"),
          QCoreApplication::translate("gaugix::TInterfaceSheet", "Gerade"),
          QCoreApplication::translate("gaugix::TInterfaceSheet", "Ungerade"),
          QCoreApplication::translate("gaugix::TInterfaceSheet", "Markierung"),
          QCoreApplication::translate("gaugix::TInterfaceSheet", "Leerzeichen")}},
        {QT_TRANSLATE_NOOP("gaugix::TInterfaceSheet", "Stoppbit"),
         &ComboBoxStoppbit,
         false,
         {"1", "2"}},
    };
    // The rows start at 44, 78, 112, 146 and 180. After the loop top is 214, which puts the
    // reconnect check box at 216, clear of "Aktiv" at 320 - 36 = 284.
    int top = 44;
    for (const Row& row : rows) {
        addLabel(page, QCoreApplication::translate("gaugix::TInterfaceSheet", row.Label), 16,
                 top + 4);
        *row.Combo = addCombo(page, {100, top, 130, 24}, row.Editable, row.Items);
        top += 34;
    }
    // As wide as the column allows; a longer device path shows whole in the tooltip.
    ComboBoxPort->setGeometry(100, 44, 150, 24);
    connect(ComboBoxPort, &QComboBox::editTextChanged, ComboBoxPort,
            [this](const QString& text) { ComboBoxPort->setToolTip(text); });
    // Below the last row: trying again after the device went away.
    CheckBoxReconnect = new QCheckBox(
        QCoreApplication::translate("gaugix::TInterfaceSheet", "Automatisch wieder verbinden"),
        page);
    CheckBoxReconnect->setGeometry(16, top + 2, 230, 24);
    // Written at once, without m_typing. ComPortSettingUpdate blocks this signal while it fills
    // the page, so only a change by the user arrives here.
    connect(CheckBoxReconnect, &QCheckBox::toggled, this, [this](bool on) {
        auto* com = dynamic_cast<TComPort*>(m_currentPort);
        if (com != nullptr && m_context.Ports.Contains(com))
            com->SetAutoReconnect(on);
    });
    ComboBoxPort->setEditText(QStringLiteral("COM1"));
    ComboBoxBaudrate->setEditText(QStringLiteral("115200"));
    ComboBoxDatenbit->setCurrentIndex(1);
    ComboBoxParity->setCurrentIndex(0);
    ComboBoxStoppbit->setCurrentIndex(0);
    // textEdited comes only from typing, not from setEditText. Filling the page from a port
    // therefore does not set m_typing.
    for (QComboBox* editable : {ComboBoxPort, ComboBoxBaudrate}) {
        connect(editable->lineEdit(), &QLineEdit::editingFinished, this,
                &TInterfaceSheet::ComboBoxEditingDone);
        connect(editable->lineEdit(), &QLineEdit::textEdited, this, [this] { m_typing = true; });
    }
    // activated is sent only when the user picks an item, so setCurrentIndex in
    // ComPortSettingUpdate does not write back to the port.
    for (QComboBox* combo :
         {ComboBoxPort, ComboBoxBaudrate, ComboBoxDatenbit, ComboBoxParity, ComboBoxStoppbit})
        connect(combo, &QComboBox::activated, this, &TInterfaceSheet::ComboBoxEditingDone);

    // Parts the fields, which end at x = 100 + 150 = 250, from the list of present ports, which
    // starts at 273.
    addLine(page, {257, 8, 1, kNotebookBounds.height() - 16});
    addCaption(page,
               QCoreApplication::translate("gaugix::TInterfaceSheet", "Verfügbare Schnittstellen"),
               273, 12, true);
    Memo1 = new QPlainTextEdit(page);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Stands until UpdatePorts is run by the button; building the page does not search for
    // devices.
    Memo1->setPlainText(QStringLiteral("-"));
    Memo1->setGeometry(273, 44, 225, 200);
    ButtonRefresh = new QPushButton(
        QCoreApplication::translate("gaugix::TInterfaceSheet", "Aktualisieren"), page);
    ButtonRefresh->setGeometry(273, 254, 120, 28);
    connect(ButtonRefresh, &QPushButton::clicked, this, &TInterfaceSheet::UpdatePorts);
    return page;
}

QWidget* TInterfaceSheet::buildUdpPage() {
    QWidget* page = makePage();
    addCaption(page, QCoreApplication::translate("gaugix::TInterfaceSheet", "UDP Socket"), 16, 12,
               true);
    struct Group {
        const char* Caption;
        QComboBox** Ip;
        QLineEdit** Port;
        const char* DefaultIp;
    };
    const Group groups[] = {
        {QT_TRANSLATE_NOOP("gaugix::TInterfaceSheet", "Eigene Adresse"), &ComboBoxUDPLocalIP,
         &EditUDPLocalPort, "192.168.1.10"},
        {QT_TRANSLATE_NOOP("gaugix::TInterfaceSheet", "Gegenstelle"), &ComboBoxUDPClientIP,
         &EditUDPClientPort, "192.168.1.20"},
    };
    // The groups start at 44 and 154. Within each, the address field sits 26 and the port field 58
    // pixels below the start, so the last field ends at 154 + 58 + 24 = 236.
    int top = 44;
    for (const Group& group : groups) {
        addCaption(page, QCoreApplication::translate("gaugix::TInterfaceSheet", group.Caption), 16,
                   top, false);
        addLabel(page, QCoreApplication::translate("gaugix::TInterfaceSheet", "IP-Adresse"), 32,
                 top + 30);
        *group.Ip = addCombo(page, {130, top + 26, 160, 24}, true, {});
        (*group.Ip)->setEditText(QString::fromUtf8(group.DefaultIp));
        addLabel(page, QCoreApplication::translate("gaugix::TInterfaceSheet", "Port"), 32,
                 top + 62);
        *group.Port = new QLineEdit(QStringLiteral("15005"), page);
        (*group.Port)->setGeometry(130, top + 58, 80, 24);
        // All four fields share one handler, which writes the whole page, so it need not know
        // which field was left.
        for (QLineEdit* field : {(*group.Ip)->lineEdit(), *group.Port}) {
            connect(field, &QLineEdit::editingFinished, this,
                    &TInterfaceSheet::ParamsUDPPortEditingDone);
            connect(field, &QLineEdit::textEdited, this, [this] { m_typing = true; });
        }
        top += 110;
    }
    return page;
}

// Only the scroll area is sized here. Its content then gets a resize event of its own, and
// eventFilter answers that with layoutBackground.
void TInterfaceSheet::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_background->setGeometry(rect());
}

// Takes the margin off at top and bottom: at the minimum content height of 344 the column gets 344
// - 32 = 312 and ends at 328. The lower bound of 1 keeps the height positive.
void TInterfaceSheet::layoutBackground() {
    // The column keeps its distance to the bottom edge.
    const int height = std::max(1, m_backgroundContent->height() - 2 * kMargin);
    PanelPB->setGeometry(kColumnBounds.left(), kColumnBounds.top(), kColumnBounds.width(), height);
    ScrollBoxPB->setGeometry(PanelPB->rect());
}

bool TInterfaceSheet::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress &&
        (watched == m_backgroundContent || watched == m_column)) {
        BackgroundClick();
        // The press is used up here; passed on from the column, it could travel up to the
        // background and be handled a second time.
        return true;
    }
    // Resizes are only watched, not consumed: the widget still gets the event below.
    if (event->type() == QEvent::Resize) {
        if (watched == m_backgroundContent)
            layoutBackground();
        else if (watched == m_column)
            RestackBoxes();
    }
    return QWidget::eventFilter(watched, event);
}

// RefreshCaptions is called directly because SelectBox needs the box now and does nothing for a
// null one. The refresh queued by PortAdded may still run later; it finds the box and reuses it.
// The other Add methods work the same way.
TGXPort* TInterfaceSheet::AddSerialPort() {
    auto* port = new TComPort(m_context.Ports, m_context.PortEnv); // the list owns it
    RefreshCaptions();
    SelectBox(boxOf(port));
    return port;
}

TGXPort* TInterfaceSheet::AddPresentSerialPort() {
    auto* port = static_cast<TComPort*>(AddSerialPort());
    // A board plugged in is most likely the port wanted; without one, the default.
    const QStringList present = ListSerialPorts ? ListSerialPorts() : QStringList();
    if (!present.isEmpty()) {
        port->SetPortName(present.front().toStdString());
        // SelectBox has already filled the page with the port's default name. Without filling it
        // again, the next edit of any field would write that old name back, since
        // ComboBoxEditingDone writes the whole page.
        ComPortSettingUpdate();
        if (TPortBox* box = boxOf(port))
            box->UpdateSummary();
    }
    return port;
}

TGXPort* TInterfaceSheet::AddUdpPort() {
    auto* port = new TUDPPort(m_context.Ports, m_context.PortEnv);
    RefreshCaptions();
    SelectBox(boxOf(port));
    return port;
}

TGXPort* TInterfaceSheet::AddTcpPort() {
    auto* port = new TTCPPort(m_context.Ports, m_context.PortEnv);
    RefreshCaptions();
    SelectBox(boxOf(port));
    return port;
}

TGXPort* TInterfaceSheet::AddMqttPort() {
    auto* port = new TMqttPort(m_context.Ports, m_context.PortEnv);
    RefreshCaptions();
    SelectBox(boxOf(port));
    return port;
}

// Picks the box class by the real type of the port. This works only once the port is fully
// constructed: inside a base class constructor the casts to the final class give null. A type
// without a box class returns null and gets no place in the column.
TPortBox* TInterfaceSheet::createBox(TGXPort* port) {
    TPortBox* box = nullptr;
    if (dynamic_cast<TComPort*>(port) != nullptr)
        box = new TPBCom(m_column, port);
    else if (dynamic_cast<TUDPPort*>(port) != nullptr)
        box = new TPBUDP(m_column, port);
    else if (dynamic_cast<TTCPPort*>(port) != nullptr)
        box = new TPBTCP(m_column, port);
    else if (dynamic_cast<TMqttPort*>(port) != nullptr)
        box = new TPBMqtt(m_column, port);
    if (box == nullptr)
        return nullptr;
    m_boxOf[port] = box;
    connect(box, &TPortBox::clicked, this, &TInterfaceSheet::SelectBox);
    // DeleteMarked removes the selected port, not a given one, so a request from a box that is not
    // selected is ignored.
    connect(box, &TPortBox::deleteRequested, this, [this](TPortBox* target) {
        if (target == m_selectedBox)
            DeleteMarked();
    });
    // A child added to a parent that is already visible stays hidden until it is shown.
    box->show();
    return box;
}

// Uses the pointer as a key only and does not look into the port, so it also works for a port that
// is being destroyed. Null or an unknown port gives null.
TPortBox* TInterfaceSheet::boxOf(const TGXPort* port) const {
    const auto it = m_boxOf.find(port);
    return it == m_boxOf.end() ? nullptr : it->second;
}

void TInterfaceSheet::RefreshCaptions() {
    // Cleared first, so that a port added from here on queues a refresh again.
    m_refreshQueued = false;
    std::vector<TPortBox*> ordered;
    // Takes the order from the port list and reuses boxes that exist, which keeps the selection
    // and the signal connections. Ports without a box class are left out.
    for (TGXPort* port : m_context.Ports.Ports()) {
        TPortBox* box = boxOf(port);
        if (box == nullptr)
            box = createBox(port);
        if (box != nullptr)
            ordered.push_back(box);
    }
    m_boxes = std::move(ordered);
    for (TPortBox* box : m_boxes) {
        box->UpdateSummary();
        box->ShowActive();
    }
    RestackBoxes();
}

// Leaves one free pixel row above each box, where Frame shows through. With boxes of height h the
// first covers rows 1 to h, bottom becomes h + 1, the free row, and the second starts at h + 2.
// Without boxes bottom stays 0 and Frame is a single line.
void TInterfaceSheet::RestackBoxes() {
    const int width = m_column->width();
    int bottom = 0; // Frame's last pixel row: one below the last box
    for (TPortBox* box : m_boxes) {
        box->setGeometry(0, bottom + 1, width, TPortBox::kHeight);
        bottom = box->y() + box->height();
    }
    fitFrame(bottom);
}

// A new minimum height can bring up the scroll bar and so narrow the column; its resize event then
// runs RestackBoxes again. That settles, because bottom depends on the number of boxes and not on
// the width.
void TInterfaceSheet::fitFrame(int bottom) {
    Frame->setGeometry(0, 0, m_column->width(), bottom + 1);
    m_column->setMinimumHeight(Frame->height());
}

void TInterfaceSheet::revealBox(TPortBox* box) {
    ScrollBoxPB->ensureWidgetVisible(box, 0, 0);
}

void TInterfaceSheet::SelectBox(TPortBox* box) {
    if (box == nullptr)
        return;
    // A field still being edited belongs to the port selected so far.
    CommitEdits();
    if (m_selectedBox != nullptr)
        m_selectedBox->SetSelected(false);
    m_selectedBox = box;
    box->SetSelected(true);
    // Taking the focus from a field can send its editingFinished, whose handler writes to
    // m_currentPort. So the focus moves while that is still the old port; the other way round, old
    // text could land in the new port.
    box->setFocus(Qt::MouseFocusReason);
    m_currentPort = box->Port;
    // The MQTT page is picked by its widget, the others by number: kinds 1, 2 and 3 are pages 0, 1
    // and 2.
    if (box->Kind == TPBMqtt::kKind) {
        Notebook1->setCurrentWidget(MqttPage);
        MqttPage->SetPort(static_cast<TMqttPort*>(box->Port));
    } else {
        Notebook1->setCurrentIndex(box->Kind - 1);
        if (box->Kind == 1)
            ComPortSettingUpdate();
        else if (box->Kind == 3)
            TcpPage->Show(dynamic_cast<TTCPPort*>(box->Port));
        else
            UDPSettingUpdate();
    }
    // Comes after the page switch, because ActiveCheckBox belongs to the current page. Blocking
    // the signal keeps the shown state from being taken as a choice by the user.
    const QSignalBlocker quiet(ActiveCheckBox());
    ActiveCheckBox()->setChecked(box->Port->Active());
    Notebook1->show();
    revealBox(box);
}

// Clears the selection but leaves m_currentPort, so a field that loses the focus when the page is
// hidden still has its port to write to.
void TInterfaceSheet::BackgroundClick() {
    CommitEdits();
    if (m_selectedBox != nullptr)
        m_selectedBox->SetSelected(false);
    m_selectedBox = nullptr;
    Notebook1->hide();
}

void TInterfaceSheet::DeleteMarked() {
    if (m_selectedBox == nullptr)
        return;
    TGXPort* port = m_selectedBox->Port;
    // All ports are open together or none is: removing an open one ends the
    // connection, rather than leave "Verbunden" showing with the port gone.
    if (port->Connected)
        m_context.Terminal.Disconnect();
    // The page goes while m_currentPort is still valid, for the same reason as in BackgroundClick.
    // Then both pointers are cleared before the delete, so the handlers here no longer reach the
    // port through them.
    Notebook1->hide();
    m_selectedBox = nullptr;
    m_currentPort = nullptr;
    // The port stops its own thread before it goes; PortRemoved drops its box.
    delete port;
    RestackBoxes();
}

// However many ports are added before the event loop runs, only the first queues a refresh, and
// that one makes the boxes for all of them.
void TInterfaceSheet::PortAdded(TGXPort*) {
    // The port is still being built: its box comes once the event loop runs (or
    // sooner, through RefreshCaptions).
    if (m_refreshQueued)
        return;
    m_refreshQueued = true;
    QMetaObject::invokeMethod(this, &TInterfaceSheet::RefreshCaptions, Qt::QueuedConnection);
}

// Compares the pointer and uses it as a key, but does not read the port itself, which may already
// be partly destroyed.
void TInterfaceSheet::PortRemoved(TGXPort* port) {
    if (port == m_currentPort) {
        m_currentPort = nullptr;
        TcpPage->Show(nullptr);
    }
    if (MqttPage->Port() == port)
        MqttPage->SetPort(nullptr);
    TPortBox* box = boxOf(port);
    // A port removed before its queued refresh ran has no box yet.
    if (box == nullptr)
        return;
    if (box == m_selectedBox) {
        m_selectedBox = nullptr;
        Notebook1->hide();
    }
    m_boxOf.erase(port);
    // "Neu" removes the ports from the last: the box is then the last one, and the
    // boxes above it stay where they are.
    const auto last = std::find(m_boxes.rbegin(), m_boxes.rend(), box);
    // Settled before the erase, which makes the iterator invalid. A reverse iterator's base()
    // points one element further on, hence the std::next: with boxes A, B, C and last at B,
    // std::next(last).base() is B itself.
    const bool wasLast = last == m_boxes.rbegin();
    if (last != m_boxes.rend())
        m_boxes.erase(std::next(last).base());
    // The box may be the one whose Delete key got us here.
    box->hide();
    // Until the event loop deletes it the box still exists, but it is already out of m_boxOf and
    // m_boxes, so no lookup or restacking meets it.
    box->deleteLater();
    if (wasLast)
        fitFrame(m_boxes.empty() ? 0 : m_boxes.back()->y() + m_boxes.back()->height());
    else
        RestackBoxes();
}

// Fills the serial page from the port. Typed text not yet written is lost here, so SelectBox
// commits it beforehand.
void TInterfaceSheet::ComPortSettingUpdate() {
    m_typing = false;
    auto* com = dynamic_cast<TComPort*>(m_currentPort);
    if (com == nullptr)
        return;
    ComboBoxPort->setEditText(QString::fromStdString(com->PortName()));
    TEEEintrag::RefuseUnsaveable(ComboBoxPort->lineEdit(), com->PortName());
    ComboBoxBaudrate->setEditText(QString::number(com->BaudRate()));
    // A value without an item (say 1,5 stop bits from a file) shows no selection,
    // and writing the page keeps it.
    ComboBoxDatenbit->setCurrentIndex(indexOf(kDataBits, com->DataBits()));
    // For example, parity 'E' is found at position 1 and selects "Gerade".
    ComboBoxParity->setCurrentIndex(indexOf(kParityLetters, com->Parity()));
    ComboBoxStoppbit->setCurrentIndex(indexOf(kStopBitCodes, com->StopBits()));
    const QSignalBlocker quiet(CheckBoxReconnect);
    CheckBoxReconnect->setChecked(com->AutoReconnect());
}

// Writes every field of the page, whichever one was changed. Each is judged alone: a refused name
// or an unreadable baud rate keeps the port's old value while the rest is still written.
void TInterfaceSheet::ComboBoxEditingDone() {
    auto* com = dynamic_cast<TComPort*>(m_currentPort);
    if (com == nullptr || !m_context.Ports.Contains(com))
        return;
    m_typing = false;
    if (const std::string name = ComboBoxPort->currentText().toStdString();
        !TEEEintrag::RefuseUnsaveable(ComboBoxPort->lineEdit(), name))
        com->SetPortName(name);
    // Digits only; anything else leaves the baud rate as it was.
    int32_t baudRate = 0;
    if (TextToInt(ComboBoxBaudrate->currentText().toStdString(), baudRate))
        com->SetBaudRate(baudRate);
    // Index 0 writes 7 and index 1 writes 8. With nothing selected the index is -1, and the port
    // keeps a value the list does not offer.
    if (const int i = ComboBoxDatenbit->currentIndex(); i >= 0)
        com->SetDataBits(kDataBits[static_cast<std::size_t>(i)]);
    if (const int i = ComboBoxParity->currentIndex(); i >= 0)
        com->SetParity(kParityLetters[static_cast<std::size_t>(i)]);
    if (const int i = ComboBoxStoppbit->currentIndex(); i >= 0)
        com->SetStopBits(kStopBitCodes[static_cast<std::size_t>(i)]);
    if (TPortBox* box = boxOf(com))
        box->UpdateSummary();
}

// Fills the UDP page, then puts all four texts through the same check as on writing, so that a
// loaded text that cannot be saved is treated like a typed one.
void TInterfaceSheet::UDPSettingUpdate() {
    m_typing = false;
    auto* udp = dynamic_cast<TUDPPort*>(m_currentPort);
    if (udp == nullptr)
        return;
    ComboBoxUDPLocalIP->setEditText(QString::fromStdString(udp->LocalIp()));
    EditUDPLocalPort->setText(QString::fromStdString(udp->LocalPort()));
    ComboBoxUDPClientIP->setEditText(QString::fromStdString(udp->ClientIp()));
    EditUDPClientPort->setText(QString::fromStdString(udp->ClientPort()));
    for (QLineEdit* field : {ComboBoxUDPLocalIP->lineEdit(), EditUDPLocalPort,
                             ComboBoxUDPClientIP->lineEdit(), EditUDPClientPort})
        TEEEintrag::RefuseUnsaveable(field, field->text().toStdString());
}

void TInterfaceSheet::ParamsUDPPortEditingDone() {
    auto* udp = dynamic_cast<TUDPPort*>(m_currentPort);
    if (udp == nullptr || !m_context.Ports.Contains(udp))
        return;
    m_typing = false;
    // A text the project file could not hold stays in its box on light red.
    const auto write = [](QLineEdit* field, auto setter) {
        // A refused text skips the setter, so the port keeps its former value while the field
        // still shows what was typed.
        if (const std::string text = field->text().toStdString();
            !TEEEintrag::RefuseUnsaveable(field, text))
            setter(text);
    };
    write(ComboBoxUDPLocalIP->lineEdit(), [udp](const std::string& t) { udp->SetLocalIp(t); });
    write(EditUDPLocalPort, [udp](const std::string& t) { udp->SetLocalPort(t); });
    write(ComboBoxUDPClientIP->lineEdit(), [udp](const std::string& t) { udp->SetClientIp(t); });
    write(EditUDPClientPort, [udp](const std::string& t) { udp->SetClientPort(t); });
    if (TPortBox* box = boxOf(udp))
        box->UpdateSummary();
}

// Has to run while the old page is in front and m_currentPort is still its port, since both decide
// what is written and where. SelectBox and BackgroundClick therefore call it first.
void TInterfaceSheet::CommitEdits() {
    // Only text typed since the page was last written or filled; choices from the
    // drop-down lists are written at once.
    if (Notebook1->currentWidget() == MqttPage) {
        MqttPage->Commit();
        return;
    }
    // The TCP page keeps its own typing state.
    if (Notebook1->currentIndex() == 2) {
        if (TcpPage->Typing())
            TcpPage->Commit();
        return;
    }
    if (!m_typing || m_currentPort == nullptr)
        return;
    // TCP and MQTT have returned above, so any index other than 0 is the UDP page.
    if (Notebook1->currentIndex() == 0)
        ComboBoxEditingDone();
    else
        ParamsUDPPortEditingDone();
}

// Asks for the devices anew at each press. m_availablePorts keeps the full list, while the text
// field shows at most kMaxListedPorts of them; a shorter list is shown whole.
void TInterfaceSheet::UpdatePorts() {
    m_availablePorts = ListSerialPorts ? ListSerialPorts() : QStringList();
    if (m_availablePorts.isEmpty()) {
        Memo1->setPlainText(QCoreApplication::translate("gaugix::TInterfaceSheet",
                                                        "Keine Schnittstellen verfügbar"));
        return;
    }
    Memo1->setPlainText(m_availablePorts.mid(0, kMaxListedPorts).join(QLatin1Char('\n')));
}

} // namespace gaugix
