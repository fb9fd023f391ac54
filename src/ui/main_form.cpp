/*
 * Builds the main window and passes its clicks on to the context's engine objects, the file
 * handling, the sheets and the edit panel. Positions are given in design coordinates and
 * registered with m_anchors, which resizeEvent applies to the current size. Tools, Connection and
 * Reconnect are made in the constructor and used without a test; the sheets, EditPanel,
 * ChannelTable, FileHandling and TabBar may still be null, so the handlers check them. The context
 * outlives the window, which is why the destructor takes the window's traces out of it.
 */
#include "main_form.h"

#include "app_context.h"
#include "elements/colors.h"
#include "elements/edit_panel.h"
#include "elements/gx_element.h"
#include "elements/send_anim.h"
#include "elements/shape_widget.h"
#include "instruments/instrument_kinds.h"
#include "properties/property_editor.h"
#include "ui/pages/channel_table.h"
#include "ui/pages/console_sheet.h"
#include "ui/pages/tab_bar.h"
#include "ui/pages/terminal_sheet.h"
#include "ui/pages/tool_pages.h"
#include "ui/ports/connection_view.h"
#include "ui/ports/interface_sheet.h"
#include "ui/ports/mqtt_icons.h"
#include "ui/ports/reconnect_watch.h"
#include "ui/project/file_handling.h"
#include "ui/widgets/about_dialog.h"
#include "ui/widgets/icon_button.h"
#include "ui/widgets/icons.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>

#include <mutex>

namespace gaugix {

namespace {
constexpr uint32_t kSeparatorColor = 0xACACAC;
constexpr uint32_t kTopLineColor = 0x8F8F8F;
constexpr uint32_t kStatusLineColor = 0x5A5A5A;
constexpr uint32_t kStatusTextColor = 0x626262;
constexpr uint32_t kChannelAreaColor = 0xF0F0F0;
// The limit in characters for a command typed into the receive simulation.
constexpr int kMaxManualCommand = 255;

// Every kind of the edit page's add buttons exists.
bool instrumentKindExists(int kind) {
    return kind >= kAnalogDisplay && kind <= kTableRecorder;
}

} // namespace

// The order of creation matters twice: siblings made later lie above earlier ones, so the two side
// panels cover Panel1, and Reconnect needs the finished Connection.
TMainForm::TMainForm(AppContext& context) : QWidget(nullptr), m_context(context) {
    setWindowTitle(QStringLiteral("Gaugix"));
    QFont formFont(QStringLiteral("Segoe UI"));
    formFont.setPointSize(9);
    setFont(formFont);
    FillBackground(this, kFormColor);
    buildTopRow();

    Notebook1 = new QStackedWidget(this);
    FillBackground(Notebook1, ToolPages::kNotebookColor);
    m_anchors.Add(Notebook1, {0, 30, kDesignWidth, 90},
                  Anchors::Left | Anchors::Top | Anchors::Right);
    Tools = new ToolPages(Notebook1);

    Panel1 = new QWidget(this);
    m_anchors.Add(Panel1, {0, 120, kDesignWidth, 344},
                  Anchors::Left | Anchors::Top | Anchors::Right | Anchors::Bottom);
    PanelProperties = new QWidget(this);
    // Left of the canvas's vertical scroll bar, which stays visible and usable
    // while the panel is open.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // With a scroll bar 17 wide the panel spans 537 to 937 in design coordinates, while the
    // channel area below spans 554 to 954.
    m_anchors.Add(PanelProperties, {554 - scrollBar, 120, 400, 344},
                  Anchors::Top | Anchors::Right | Anchors::Bottom);
    PanelProperties->hide();
    PanelChannelArea = new QWidget(this);
    m_anchors.Add(PanelChannelArea, {554, 120, 400, 343},
                  Anchors::Top | Anchors::Right | Anchors::Bottom);
    ChannelScroll = new QScrollArea(PanelChannelArea);
    FillBackground(ChannelScroll->viewport(), kChannelAreaColor);
    ChannelScroll->setGeometry(0, 0, 400, 343);
    PanelChannelArea->hide();

    Connection = new ConnectionView(*this, context);
    // From here on the terminal reports to the view, until the destructor takes the observer away
    // again.
    context.Terminal.SetObserver(Connection);
    Reconnect = new ReconnectWatch(this, context, *Connection);
    // Any end of the connection the user asked for (also the edit page, a new
    // project) stops the watch; a loss may start it.
    Connection->Ended = [this](bool lost) {
        if (lost)
            Reconnect->Lost();
        else
            Reconnect->UserDisconnected();
    };
    wireTools();
    // The anchored rectangles above are laid out for this size; other sizes shift or stretch them
    // by their anchors.
    resize(kDesignWidth, kDesignHeight);
}

TMainForm::~TMainForm() {
    // The context outlives the window: leave it without a connection, without
    // instruments on this window's canvas and without a view to report to.
    m_context.Terminal.Disconnect();
    // Comes after the disconnect and while the canvas still exists: Qt deletes the child widgets
    // later, in QWidget's destructor, after this body has run.
    m_context.Elements.DestroyAll();
    m_context.Terminal.SetObserver(nullptr);
    // The context's element settings are shared, so a canvas pointer left here would dangle once
    // the window is gone.
    m_context.Element.Canvas = nullptr;
    m_context.Element.EditPanel = nullptr;
}

void TMainForm::buildTopRow() {
    const QColor silver = ToQColor(kFormColor);
    // One row per button: the member that receives it, its left edge, the function that draws its
    // picture and its tip. Button points to the member pointer itself, so the loop can fill in
    // IconButton1 to IconButton4.
    struct IconPlace {
        TIconButton** Button;
        int Left;
        QPixmap (*Picture)(int, const QColor&);
        const char* ToolTip;
    };
    // The keys are those of KeyboardShortcuts.
    const IconPlace places[] = {
        {&IconButton1, 0, &icons::New, "Neues Projekt (Strg+N)"},
        {&IconButton2, 30, &icons::Open, "Projekt öffnen (Strg+O)"},
        {&IconButton3, 60, &icons::SaveAs, "Projekt speichern unter (Strg+Umschalt+S)"},
        {&IconButton4, 90, &icons::Save, "Projekt speichern (Strg+S)"}};
    for (const IconPlace& setup : places) {
        auto* button = new TIconButton(this);
        button->SetAlpha(silver);
        button->SetPicture(setup.Picture(27, silver));
        button->setToolTip(QString::fromUtf8(setup.ToolTip));
        m_anchors.Add(button, {setup.Left, 0, 29, 29});
        *setup.Button = button;
    }
    // The buttons are 29 wide and start every 30 pixels, so the separators at 29, 59 and 89 fill
    // the one-pixel gaps between them.
    for (int x : {29, 59, 89})
        m_anchors.Add(new ShapeWidget(this, kSeparatorColor), {x, 2, 1, 26});
    m_anchors.Add(new ShapeWidget(this, kTopLineColor), {0, 29, kDesignWidth, 1},
                  Anchors::Left | Anchors::Top | Anchors::Right);

    ConnectStatus3 = new ShapeWidget(this, 0xC0C0C0, kStatusLineColor);
    // Wide enough for "Verbindung unterbrochen".
    m_anchors.Add(ConnectStatus3, {734, 4, 190, 22}, Anchors::Top | Anchors::Right);
    StatusLabel = new QLabel(QStringLiteral("Getrennt"), this);
    StatusLabel->setAlignment(Qt::AlignCenter);
    QPalette palette = StatusLabel->palette();
    palette.setColor(QPalette::WindowText, ToQColor(kStatusTextColor));
    StatusLabel->setPalette(palette);
    m_anchors.Add(StatusLabel, {734, 5, 190, 20}, Anchors::Top | Anchors::Right);
    Alive = new ShapeWidget(this, 0x000000);
    // Lies inside the right end of the status box, which spans 734 to 924; it starts hidden.
    m_anchors.Add(Alive, {918, 6, 5, 5}, Anchors::Top | Anchors::Right);
    Alive->hide();

    IconButton5 = new TIconButton(this);
    IconButton5->SetAlpha(silver);
    IconButton5->SetPicture(icons::About(27, silver));
    IconButton5->setToolTip(QStringLiteral("Über Gaugix"));
    m_anchors.Add(IconButton5, {925, 0, 29, 29}, Anchors::Top | Anchors::Right);

    connect(IconButton1, &TIconButton::clicked, this, &TMainForm::NewClick);
    connect(IconButton2, &TIconButton::clicked, this, &TMainForm::OpenClick);
    connect(IconButton3, &TIconButton::clicked, this, &TMainForm::SaveAsClick);
    connect(IconButton4, &TIconButton::clicked, this, &TMainForm::SaveClick);
    connect(IconButton5, &TIconButton::clicked, this, &TMainForm::IconButton5Click);
}

void TMainForm::wireTools() {
    ToolPages& t = *Tools;
    // Several tool pages carry their own connect and disconnect buttons; all of them lead to the
    // same two handlers.
    for (QPushButton* b : {t.ButtonConnect, t.ButtonConnect1, t.ButtonConnect2})
        connect(b, &QPushButton::clicked, this, &TMainForm::ButtonConnectClick);
    for (QPushButton* b : {t.ButtonDisconnect, t.ButtonDisconnect1, t.ButtonDisconnect2})
        connect(b, &QPushButton::clicked, this, &TMainForm::ButtonDisconnectClick);
    connect(t.ButtonValReset, &QPushButton::clicked, this, &TMainForm::ButtonValResetClick);
    connect(t.BitBtnRecvSimu, &QPushButton::clicked, this, &TMainForm::BitBtnRecvSimuClick);
    // Enter in an entry field acts as its button; the line edit consumes the key.
    connect(t.EditSimulateRecv, &QLineEdit::returnPressed, this, &TMainForm::BitBtnRecvSimuClick);
    connect(t.BitBtnSendSimu, &QPushButton::clicked, this, &TMainForm::BitBtnSendSimuClick);
    connect(t.EditSimulateSend, &QLineEdit::returnPressed, this, &TMainForm::BitBtnSendSimuClick);
    connect(t.CheckBoxCompileState, &QCheckBox::toggled, this,
            &TMainForm::CheckBoxCompileStateChange);
    connect(t.CheckBox1, &QCheckBox::toggled, this, &TMainForm::CheckBox1Change);
    connect(t.ButtonClear, &QPushButton::clicked, this, &TMainForm::ButtonClearClick);
    connect(t.CheckBox2, &QCheckBox::toggled, this, &TMainForm::CheckBox2Change);
    connect(t.ButtonClear1, &QPushButton::clicked, this, &TMainForm::ButtonClear1Click);

    t.ButtonDelete->setIcon(icons::Delete(32));
    connect(t.ButtonDelete, &QToolButton::clicked, this, &TMainForm::ButtonDeleteClick);
    // Kinds count from 1 and the array from 0, so kind 1 sits at AddButtons[0]. The lambda copies
    // kind, since the loop variable is gone by the time of a click.
    for (int kind = 1; kind <= ToolPages::kAddButtonCount; ++kind) {
        QPushButton* button = t.AddButtons[kind - 1];
        connect(button, &QPushButton::clicked, this, [this, kind] { AddInstrumentClick(kind); });
        button->setEnabled(instrumentKindExists(kind));
    }
    connect(t.Button6, &QPushButton::clicked, this, &TMainForm::Button6Click);

    t.BitBtnEntf->setIcon(icons::Delete(32));
    t.BitBtnCom->setIcon(icons::Serial(32));
    t.BitBtnUDP->setIcon(icons::Udp(32));
    t.BitBtnTCP->setIcon(icons::Tcp(32));
    connect(t.BitBtnEntf, &QToolButton::clicked, this, &TMainForm::BitBtnEntfClick);
    connect(t.BitBtnCom, &QToolButton::clicked, this, &TMainForm::BitBtnComClick);
    connect(t.BitBtnUDP, &QToolButton::clicked, this, &TMainForm::BitBtnUDPClick);
    connect(t.BitBtnTCP, &QToolButton::clicked, this, &TMainForm::BitBtnTCPClick);
    t.BitBtnMQTT->setIcon(icons::Mqtt(32));
    connect(t.BitBtnMQTT, &QToolButton::clicked, this, &TMainForm::BitBtnMQTTClick);
}

void TMainForm::PlaceTabBar(TTabBar* tabBar) {
    TabBar = tabBar;
    // The bar starts at 120 and ends 135 short of the design width, since 120 + width - 255 =
    // width - 135.
    m_anchors.Add(tabBar, {120, 0, kDesignWidth - 255, 30},
                  Anchors::Left | Anchors::Top | Anchors::Right);
    // The status reaches over the bar's empty right end.
    for (QWidget* status : {static_cast<QWidget*>(ConnectStatus3),
                            static_cast<QWidget*>(StatusLabel), static_cast<QWidget*>(Alive)})
        status->raise();
    // The bar is registered after the constructor, so it is placed now instead of waiting for the
    // next resize.
    m_anchors.Apply(size());
}

// The sheet is expected to be a child of Panel1, as it gets that panel's own rectangle. It has to
// live as long as the form can be resized, because m_sheets keeps the bare pointer.
void TMainForm::PlaceSheet(QWidget* sheet) {
    m_sheets.push_back(sheet);
    sheet->setGeometry(Panel1->rect());
}

void TMainForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The anchors come first: they give Panel1 and the channel area their new sizes, which the
    // lines below read. The other way round, the contents would lag one resize behind.
    m_anchors.Apply(size());
    ChannelScroll->setGeometry(PanelChannelArea->rect());
    for (QWidget* sheet : m_sheets)
        sheet->setGeometry(Panel1->rect());
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // Unsaved changes are not let go without asking; "Abbrechen" keeps the window.
    if (FileHandling != nullptr && !FileHandling->MayLetChangesGo()) {
        event->ignore();
        return;
    }
    // A closed window is by default hidden, not destroyed, so the connection is ended here without
    // waiting for the destructor.
    m_context.Terminal.Disconnect();
    event->accept();
}

// Leaves the closing to the channel table when there is one; otherwise hiding its area is enough.
void TMainForm::CloseChannelTable() {
    if (ChannelTable != nullptr)
        ChannelTable->CloseChannelTable();
    else
        PanelChannelArea->hide();
}

void TMainForm::NewClick() {
    // FileHandling is null until it has been set up; a click before that does nothing, here and in
    // the three handlers that follow.
    if (FileHandling)
        FileHandling->NewProject();
}

void TMainForm::OpenClick() {
    if (FileHandling)
        FileHandling->OpenProject();
}

void TMainForm::SaveAsClick() {
    if (FileHandling)
        FileHandling->SaveProjectAs();
}

void TMainForm::SaveClick() {
    if (FileHandling)
        FileHandling->SaveCurrentProject();
}

void TMainForm::IconButton5Click() {
    // Made at the first click and reused afterwards, with the form as its parent.
    if (FormAbout == nullptr)
        FormAbout = new TFormAbout(this);
    // An ordinary window, not modal: the dashboard keeps running behind it.
    FormAbout->setWindowFlag(Qt::Window);
    // Has to follow setWindowFlag, because changing the flags of a widget can hide it.
    FormAbout->show();
    FormAbout->raise();
    FormAbout->activateWindow();
}

void TMainForm::ButtonConnectClick() {
    // A port setting still being typed counts.
    if (InterfaceSheet)
        InterfaceSheet->CommitEdits();
    // Connect runs first, and its result tells the watch how the attempt went. The port edits are
    // committed before that, so the connection uses the values on the screen.
    Reconnect->UserConnected(m_context.Terminal.Connect());
}

void TMainForm::ButtonDisconnectClick() {
    // The watch is told before the connection ends, so it already knows that the user wanted this.
    Reconnect->UserDisconnected();
    m_context.Terminal.Disconnect();
}

void TMainForm::ButtonValResetClick() {
    m_context.Elements.ResetValues();
}

void TMainForm::BitBtnRecvSimuClick() {
    // The cut counts UTF-16 units before the conversion, so the bytes can be more: 255 times "ä"
    // makes 510 bytes in UTF-8.
    const QByteArray command = Tools->EditSimulateRecv->text().left(kMaxManualCommand).toUtf8();
    bool forwarded = false;
    {
        // The lock is held for the decoding alone and is released at the end of the block, before
        // the animation and the display tick. The string_view points into command, which therefore
        // has to outlive the call.
        std::lock_guard lock(m_context.Terminal.DecodeLock);
        forwarded = m_context.Terminal.Decode(
            std::string_view(command.constData(), static_cast<std::size_t>(command.size())));
    }
    QWidget* strip = Tools->PanelRecvSimu;
    TAnim::Start(strip, forwarded ? AnimSent : AnimFailed, 6, strip->width());
    // Shown at once instead of at the next tick.
    m_context.Terminal.DisplayTick();
}

void TMainForm::BitBtnSendSimuClick() {
    QWidget* strip = Tools->PanelSendSimu;
    // Without a connection nothing is sent, and the strip shows that state in place of the sent
    // one.
    if (!m_context.Terminal.Connected.load()) {
        TAnim::Start(strip, AnimNotConnected, 6, strip->width());
        return;
    }
    const QByteArray text = Tools->EditSimulateSend->text().toUtf8();
    m_context.Terminal.Send(
        std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    TAnim::Start(strip, AnimSent, 6, strip->width());
}

void TMainForm::CheckBoxCompileStateChange() {
    const bool on = Tools->CheckBoxCompileState->isChecked();
    // The option is stored before the elements are told. Switching it on passes the connection and
    // edit state along, while switching it off hides the display on all elements regardless of
    // both.
    m_context.Elements.CompileStateOption = on;
    if (on)
        m_context.Elements.ShowCompileStateAll(m_context.Terminal.Connected.load(),
                                               EditPanel != nullptr && EditPanel->EditMode());
    else
        m_context.Elements.HideCompileStateAll();
    // In edit mode the overlays are drawn anew after the elements have changed, so they match the
    // new state.
    if (EditPanel != nullptr && EditPanel->EditMode())
        EditPanel->RefreshAllOverlays();
}

void TMainForm::CheckBox1Change() {
    const bool on = Tools->CheckBox1->isChecked();
    m_context.Term.Active = on;
    Connection->ShowViewStates();
    // The first port of the list feeds the terminal.
    m_context.Ports.SetTerminalPort(on ? 1 : 0);
}

void TMainForm::ButtonClearClick() {
    // The stored data is cleared first and then the sheet, which may not exist yet.
    m_context.Term.Clear();
    if (TerminalSheet)
        TerminalSheet->Clear();
}

void TMainForm::CheckBox2Change() {
    m_context.Cons.Active = Tools->CheckBox2->isChecked();
    Connection->ShowViewStates();
}

void TMainForm::ButtonClear1Click() {
    // Cleared before Refresh, so the sheet does not show the old entries again.
    m_context.Cons.Clear();
    if (ConsoleSheet)
        ConsoleSheet->Refresh();
}

void TMainForm::ButtonDeleteClick() {
    if (EditPanel != nullptr)
        EditPanel->DeleteMarkedElements();
}

void TMainForm::Button6Click() {
    if (ChannelTable != nullptr)
        ChannelTable->ShowChannelTable();
}

void TMainForm::AddInstrumentClick(int kind) {
    // CreateInstrument may return null, in which case there is nothing to present. Without an edit
    // panel a new element still exists but is not presented.
    TGXElement* element = CreateInstrument(kind, m_context.Element);
    if (element != nullptr && EditPanel != nullptr)
        EditPanel->PresentNew(element);
}

void TMainForm::BitBtnComClick() {
    // As with the other port buttons, the interface sheet does the work; until it exists the click
    // has no effect.
    if (InterfaceSheet)
        InterfaceSheet->AddPresentSerialPort();
}

void TMainForm::BitBtnUDPClick() {
    if (InterfaceSheet)
        InterfaceSheet->AddUdpPort();
}

void TMainForm::BitBtnTCPClick() {
    if (InterfaceSheet)
        InterfaceSheet->AddTcpPort();
}

void TMainForm::BitBtnMQTTClick() {
    if (InterfaceSheet)
        InterfaceSheet->AddMqttPort();
}

void TMainForm::BitBtnEntfClick() {
    if (InterfaceSheet)
        InterfaceSheet->DeleteMarked();
}

} // namespace gaugix
