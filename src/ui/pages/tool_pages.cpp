/*
 * Builds the five tool rows as pages laid out in fixed pixels and hands them to the notebook,
 * which owns them from then on. Small helpers create the captions, buttons, framed check boxes and
 * help texts as children of a page, so they are deleted with it. The build methods set the groups
 * from left to right and keep pointers to the tools in members. No signal is connected here, so
 * the tools act only once the owner of the pages has wired them. The console and terminal pages
 * come from one shared builder.
 */
#include "tool_pages.h"

#include "elements/colors.h"
#include "elements/gx_element.h"
#include "elements/shape_widget.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

#include <algorithm>
#include <vector>

namespace gaugix {

namespace {

// Colours are written blue, green, red from the high byte down. These greys have three equal
// bytes, so the order shows only once a real colour is put here.
constexpr uint32_t kCaptionColor = 0x686868;
constexpr uint32_t kToolSeparatorColor = 0xC0C0C0;
constexpr uint32_t kFrameFill = 0xE4E4E4;
constexpr uint32_t kFrameLine = 0x828282;
// The first row ends at 18 + 30 = 48, 4 pixels above the second, which ends at 82. A big button
// spans both rows and ends at 18 + 65 = 83, still above the lower end of the separators at 86.
constexpr int kRowTop = 18;        // first row of buttons
constexpr int kRow2Top = 52;       // second row
constexpr int kRowHeight = 30;     // ordinary buttons
constexpr int kBigHeight = 65;     // buttons with a glyph above the caption
constexpr int kAddRoomRight = 838; // the add buttons end before the tools beside them

// A page without a parent yet; the notebook adopts the pages in tab order.
QWidget* makePage(uint32_t color) {
    auto* page = new QWidget;
    // Without this a child widget does not paint its own background, and the palette colour set
    // below would not be seen.
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    page->setPalette(palette);
    return page;
}

// The small grey caption above a group of tools.
void addCaption(QWidget* page, const QString& text, int left, int width) {
    auto* label = new QLabel(text, page);
    QFont font = label->font();
    // A size in pixels keeps the text inside the label's 16 pixels on any screen resolution. The
    // label ends at y 17, just above the first row of buttons.
    font.setPixelSize(12);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ToQColor(kCaptionColor));
    label->setPalette(palette);
    label->setGeometry(left, 1, width, 16);
}

// The add buttons stand in columns, a top and a bottom one each. Six columns keep
// their usual width; more get their captions' width, in a smaller font where even
// that would run into the tools beside them.
void layOutAddColumns(const std::vector<std::array<QPushButton*, 2>>& columns, int left, int room) {
    constexpr int kUsualWidth = 118;
    constexpr int kGap = 4;
    constexpr int kPadding = 12;
    const int count = static_cast<int>(columns.size());
    std::vector<int> widths(columns.size(), kUsualWidth);
    // The last column has no gap after it. Six columns need 6 * 122 - 4 = 728 pixels and fit a
    // room of 734; seven need 850 and take this branch. It reads the font of the first column's
    // top button, so that button must exist.
    if (count * (kUsualWidth + kGap) - kGap > room) {
        QFont font = columns.front()[0]->font();
        for (;;) {
            const QFontMetrics metrics(font);
            // Starts one gap below zero because the loop adds a gap after each column, the last
            // one included.
            int total = -kGap;
            for (std::size_t i = 0; i < columns.size(); ++i) {
                // Starts again from zero in each pass, or the wider result of the larger font
                // would survive. A column gets the width of its longer caption plus the padding; a
                // missing button counts for nothing.
                widths[i] = 0;
                for (QPushButton* button : columns[i])
                    if (button)
                        widths[i] = std::max(widths[i],
                                             metrics.horizontalAdvance(button->text()) + kPadding);
                total += widths[i] + kGap;
            }
            // The lower limit of 6 points ends the loop even if the captions still do not fit; the
            // columns then run past the room. A font set in pixels reports a point size of -1 and
            // so stops after the first pass.
            if (total <= room || font.pointSizeF() <= 6) {
                // What the smaller font left over is shared out, so the group
                // fills its room as the usual columns do.
                for (int& width : widths)
                    width += std::max(0, room - total) / count;
                break;
            }
            font.setPointSizeF(font.pointSizeF() - 0.5);
        }
        // The buttons must get the very font that was measured, or their captions would not match
        // the widths. One size for the whole group keeps it even.
        for (const auto& column : columns)
            for (QPushButton* button : column)
                if (button)
                    button->setFont(font);
    }
    // At the usual width and a left edge of 104 the columns start at 104, 226, 348 and so on. A
    // column without a second button still takes its full place.
    int x = left;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i][0])
            columns[i][0]->setGeometry(x, kRowTop, widths[i], kRowHeight);
        if (columns[i][1])
            columns[i][1]->setGeometry(x, kRow2Top, widths[i], kRowHeight);
        x += widths[i] + kGap;
    }
}

void addSeparator(QWidget* page, int x) {
    auto* line = new ShapeWidget(page, kToolSeparatorColor);
    line->setGeometry(x, 4, 1, 82);
}

QPushButton* addButton(QWidget* page, const QString& text, const QRect& bounds) {
    auto* button = new QPushButton(text, page);
    button->setGeometry(bounds);
    return button;
}

QToolButton* addBigButton(QWidget* page, const QString& text, const QRect& bounds) {
    // A tool button is used because it can set its icon above the text, which a push button has no
    // style for.
    auto* button = new QToolButton(page);
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(QSize(32, 32));
    button->setGeometry(bounds);
    return button;
}

// A check box on a framed background; the frame's line may carry a state colour.
QCheckBox* addFramedCheck(QWidget* page, const QString& text, const QRect& bounds,
                          ShapeWidget** frame) {
    // The frame has to be created before the check box: of two siblings the later one lies on top,
    // and in the other order the frame would cover the box.
    auto* shape = new ShapeWidget(page, kFrameFill, kFrameLine);
    shape->setGeometry(bounds);
    auto* check = new QCheckBox(text, page);
    // The larger left inset keeps the box clear of the frame: a frame of 140 x 30 at (554, 18)
    // gives a check box of 129 x 24 at (562, 21).
    check->setGeometry(bounds.adjusted(8, 3, -3, -3));
    if (frame != nullptr)
        *frame = shape;
    return check;
}

// Help texts are read-only, borderless and disabled, but must stay readable.
QPlainTextEdit* addHelp(QWidget* page, const QStringList& lines, const QRect& bounds) {
    auto* memo = new QPlainTextEdit(page);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setReadOnly(true);
    memo->setPlainText(lines.join('\n'));
    // With both bars off and the widget disabled, text beyond the bounds cannot be scrolled into
    // view, so a longer text or translation needs larger bounds.
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = memo->palette();
    // The disabled group is the one that counts after setEnabled(false) below; its default text
    // colour would be a pale grey. Setting all three keeps the look the same in each state.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, ToQColor(kFrameFill));
        palette.setColor(group, QPalette::Text, QColor(0x40, 0x40, 0x40));
    }
    memo->setPalette(palette);
    memo->setGeometry(bounds);
    memo->setEnabled(false);
    return memo;
}

QLabel* addToolLabel(QWidget* page, const QString& text, const QRect& bounds) {
    auto* label = new QLabel(text, page);
    label->setGeometry(bounds);
    return label;
}

} // namespace

// The order of the build calls is free, but all five must run before the loop, which reads the
// page pointers. The order in the loop has to match TSheetSelect::Page, from run at 0 to interface
// at 4, since that index picks the page.
ToolPages::ToolPages(QStackedWidget* notebook) {
    buildRunPage();
    buildEditPage();
    buildConsolePage();
    buildTermPage();
    buildInterfacePage();
    // Added in tab order: the page index is the tab index.
    for (QWidget* page : {PageRun, PageEdit, PageConsole, PageTerm, PageInterface})
        notebook->addWidget(page);
}

void ToolPages::buildRunPage() {
    // The groups on this page keep 16 pixels on both sides of a separator: buttons from 16 to 128,
    // the line at 144, the next group at 160. The other pages use 8. A wider tool therefore moves
    // everything to its right.
    PageRun = makePage(kRunPageColor);
    QWidget* p = PageRun;
    addCaption(p, QCoreApplication::translate("gaugix::ToolPages", "Schnittstelle"), 16, 120);
    ButtonConnect = addButton(p, QCoreApplication::translate("gaugix::ToolPages", "Verbinden"),
                              {16, kRowTop, 112, kRowHeight});
    ButtonDisconnect = addButton(p, QCoreApplication::translate("gaugix::ToolPages", "Trennen"),
                                 {16, kRow2Top, 112, kRowHeight});
    addSeparator(p, 144);

    addCaption(p, QCoreApplication::translate("gaugix::ToolPages", "Instrumente"), 160, 120);
    ButtonValReset = addButton(p, QCoreApplication::translate("gaugix::ToolPages", "Werte löschen"),
                               {160, kRowTop, 112, kRowHeight});
    addSeparator(p, 288);

    addCaption(p, QCoreApplication::translate("gaugix::ToolPages", "Manuelle Befehle"), 304, 200);
    addToolLabel(p, QCoreApplication::translate("gaugix::ToolPages", "Eingang"), {304, 24, 54, 22});
    // A strip of 4 pixels just above the input field and as wide as it: it ends at y 21 and the
    // field starts at 22. The output row repeats this 34 pixels lower.
    PanelRecvSimu = new QWidget(p);
    PanelRecvSimu->setGeometry(362, 17, 125, 4);
    // The preset is a command, not a caption, and so is not passed through translate; the same
    // holds for the output field.
    EditSimulateRecv = new QLineEdit(QStringLiteral("#1F10;"), p);
    EditSimulateRecv->setGeometry(362, 22, 125, 24);
    BitBtnRecvSimu = addButton(p, QString(), {492, kRowTop, 30, 30});
    BitBtnRecvSimu->setIconSize(QSize(26, 26));

    addToolLabel(p, QCoreApplication::translate("gaugix::ToolPages", "Ausgang"), {304, 58, 54, 22});
    PanelSendSimu = new QWidget(p);
    PanelSendSimu->setGeometry(362, 51, 125, 4);
    EditSimulateSend = new QLineEdit(QStringLiteral("#25STest;"), p);
    EditSimulateSend->setGeometry(362, 56, 125, 24);
    BitBtnSendSimu = addButton(p, QString(), {492, kRow2Top, 30, 30});
    BitBtnSendSimu->setIconSize(QSize(26, 26));
    addSeparator(p, 538);

    addCaption(p, QCoreApplication::translate("gaugix::ToolPages", "Anzeige"), 554, 120);
    // Null because this page keeps no pointer to the frame, whose line stays in its plain colour.
    CheckBoxCompileState =
        addFramedCheck(p, QCoreApplication::translate("gaugix::ToolPages", "Kompilierstatus"),
                       {554, kRowTop, 140, 30}, nullptr);
    ButtonShare =
        addButton(p, QCoreApplication::translate("gaugix::ToolPages", "Im Browser teilen…"),
                  {554, kRow2Top, 140, kRowHeight});
}

void ToolPages::buildEditPage() {
    PageEdit = makePage(kNotebookColor);
    QWidget* p = PageEdit;
    addCaption(p, QCoreApplication::translate("gaugix::ToolPages", "Bearbeiten"), 8, 90);
    ButtonDelete = addBigButton(p, QCoreApplication::translate("gaugix::ToolPages", "Entfernen"),
                                {8, kRowTop, 80, kBigHeight});
    addSeparator(p, 96);

    addCaption(p, QCoreApplication::translate("gaugix::ToolPages", "Instrumente Hinzufügen"), 104,
               250);
    // The captions stay untranslated in the tables; QT_TRANSLATE_NOOP only marks them for the
    // translation tools, and place looks up the text in the current language.
    struct AddButton {
        int Kind;
        const char* Caption;
    };
    // Top row, then bottom row, as the page shows them.
    const AddButton top[] = {
        {kAnalogDisplay, QT_TRANSLATE_NOOP("gaugix::ToolPages", "+ Analoganzeige")},
        {kTimeChart, QT_TRANSLATE_NOOP("gaugix::ToolPages", "+ Zeitdiagramm")},
        {kRemoteLabel, QT_TRANSLATE_NOOP("gaugix::ToolPages", "+ Fernanzeige")},
        {kPushButton, QT_TRANSLATE_NOOP("gaugix::ToolPages", "+ Taster")},
        {kLed, QT_TRANSLATE_NOOP("gaugix::ToolPages", "+ LED")},
        {kFileRecorder, QT_TRANSLATE_NOOP("gaugix::ToolPages", "+ Dateischreiber")},
        {kXYChart, QT_TRANSLATE_NOOP("gaugix::ToolPages", "+ XY-Diagramm")}};
    // Entry i stands below entry i of the top row, so "+ Digitalanzeige" comes under "+
    // Analoganzeige". Moving an entry changes the place of its button and the width of both
    // columns concerned.
    const AddButton bottom[] = {
        {kNumericDisplay, QT_TRANSLATE_NOOP("gaugix::ToolPages", "+ Digitalanzeige")},
        {kMultiTimeChart, QT_TRANSLATE_NOOP("gaugix::ToolPages", "+ Mehrfachzeitdia")},
        {kStringSend, QT_TRANSLATE_NOOP("gaugix::ToolPages", "+ Zeichenausgabe")},
        {kSwitchBar, QT_TRANSLATE_NOOP("gaugix::ToolPages", "+ Schalter")},
        {kPicture, QT_TRANSLATE_NOOP("gaugix::ToolPages", "+ Bildanzeige")},
        {kSpectrum, QT_TRANSLATE_NOOP("gaugix::ToolPages", "+ Spektrum")},
        {kTableRecorder, QT_TRANSLATE_NOOP("gaugix::ToolPages", "+ Tabellenschreiber")},
    };
    std::vector<std::array<QPushButton*, 2>> columns;
    // Takes the row as a reference to an array, so std::size still knows its length. Columns are
    // added on demand with two null pointers, and a row shorter than the other leaves null in its
    // line, which layOutAddColumns accepts.
    auto place = [&](const auto& row, std::size_t line) {
        for (std::size_t i = 0; i < std::size(row); ++i) {
            if (columns.size() <= i)
                columns.push_back({});
            auto* button = new QPushButton(
                QCoreApplication::translate("gaugix::ToolPages", row[i].Caption), p);
            // Indexed by kind less one, not by position, so the tables above can be rearranged
            // while a kind still finds its button. A kind must be at least 1.
            AddButtons[row[i].Kind - 1] = button;
            columns[i][line] = button;
        }
    };
    place(top, 0);
    place(bottom, 1);
    // The buttons have no geometry until this call. The room is 838 - 104 = 734 pixels, too little
    // for seven columns of the usual width, so here they are sized by their captions.
    layOutAddColumns(columns, 104, kAddRoomRight - 104);
    addSeparator(p, 842);

    addCaption(p, QCoreApplication::translate("gaugix::ToolPages", "Hilfsmittel"), 850, 100);
    Button6 = addButton(p, QCoreApplication::translate("gaugix::ToolPages", "Kanalliste"),
                        {850, kRowTop, 96, kRowHeight});
}

// The console and terminal pages share their layout: an on/off box with its status
// frame, a clear button, connect and disconnect, and a help text.
ToolPages::WatchPage ToolPages::buildWatchPage(QWidget* p, const QString& activeCaption,
                                               ShapeWidget** statusFrame, const QStringList& help) {
    // The result only carries pointers to the caller, which copies them into the members of its
    // own page; the widgets belong to p. The status frame goes straight into the caller's pointer
    // instead, through statusFrame.
    WatchPage page;
    addCaption(p, QCoreApplication::translate("gaugix::ToolPages", "Aktion"), 8, 120);
    page.Active = addFramedCheck(p, activeCaption, {8, kRowTop, 130, 30}, statusFrame);
    page.Clear = addButton(p, QCoreApplication::translate("gaugix::ToolPages", "Anzeige Löschen"),
                           {8, kRow2Top, 130, kRowHeight});
    addSeparator(p, 146);

    addCaption(p, QCoreApplication::translate("gaugix::ToolPages", "Schnittstelle"), 154, 120);
    page.Connect = addButton(p, QCoreApplication::translate("gaugix::ToolPages", "Verbinden"),
                             {154, kRowTop, 112, kRowHeight});
    page.Disconnect = addButton(p, QCoreApplication::translate("gaugix::ToolPages", "Trennen"),
                                {154, kRow2Top, 112, kRowHeight});
    addSeparator(p, 274);

    addCaption(p, QCoreApplication::translate("gaugix::ToolPages", "Hilfe"), 282, 120);
    // The box ends at 282 + 664 = 946, the same right edge as the last tools of the edit and
    // interface pages.
    page.Help = addHelp(p, help, {282, kRowTop, 664, 70});
    return page;
}

void ToolPages::buildConsolePage() {
    PageConsole = makePage(kNotebookColor);
    // Each string of the list becomes a paragraph of the help text. The doubled backslashes put a
    // visible \n on the page where a single one would break the line.
    const WatchPage page = buildWatchPage(
        PageConsole, QCoreApplication::translate("gaugix::ToolPages", "Konsole aktiv"),
        &StatusFrame1,
        {QCoreApplication::translate(
             "gaugix::ToolPages",
             "Wenn aktiviert, zeigt die Konsole alle Werte und Zeichenketten an, die "
             "über Kanal 0 eingehen. Kanal 0 ist reserviert für die Konsole."),
         QCoreApplication::translate("gaugix::ToolPages",
                                     "Zeilenumbrüche werden mit \"\\n\" erzeugt."),
         QCoreApplication::translate(
             "gaugix::ToolPages",
             "Bsp: \"#0F12,3;\" (=\"12,3\") oder \"#0SEins\\n;\" (=\"Eins\" mit Umbruch)")});
    CheckBox2 = page.Active;
    ButtonClear1 = page.Clear;
    ButtonConnect2 = page.Connect;
    ButtonDisconnect2 = page.Disconnect;
    ConsoleHelp = page.Help;
}

void ToolPages::buildTermPage() {
    PageTerm = makePage(kNotebookColor);
    // StatusFrame is set during this call, the other members only from the returned struct below.
    const WatchPage page = buildWatchPage(
        PageTerm, QCoreApplication::translate("gaugix::ToolPages", "Terminal aktiv"), &StatusFrame,
        {QCoreApplication::translate(
             "gaugix::ToolPages",
             "Wenn aktiviert, zeigt das Terminal alle eingehenden Zeichen jener "
             "Schnittstelle an, welche in der Schnittstellenliste an erster Stelle "
             "steht."),
         QCoreApplication::translate("gaugix::ToolPages",
                                     "Gültige Befehle werden im rechten Fenster aufgelistet."),
         QCoreApplication::translate(
             "gaugix::ToolPages",
             "Das 'x' zeigt an, dass der Befehl an ein Instrument weitergeleitet wurde.")});
    CheckBox1 = page.Active;
    ButtonClear = page.Clear;
    ButtonConnect1 = page.Connect;
    ButtonDisconnect1 = page.Disconnect;
    TermHelp = page.Help;
}

void ToolPages::buildInterfacePage() {
    PageInterface = makePage(kNotebookColor);
    QWidget* p = PageInterface;
    addCaption(p, QCoreApplication::translate("gaugix::ToolPages", "Bearbeiten"), 8, 90);
    BitBtnEntf = addBigButton(p, QCoreApplication::translate("gaugix::ToolPages", "Entfernen"),
                              {8, kRowTop, 90, kBigHeight});
    addSeparator(p, 106);

    addCaption(p, QCoreApplication::translate("gaugix::ToolPages", "Schnittstelle Hinzufügen"), 114,
               502);
    // The four add buttons repeat every 126 pixels, 122 wide with a gap of 4: 114, 240, 366 and
    // 492. The last ends at 614, 8 pixels before the separator.
    BitBtnCom = addBigButton(p, QCoreApplication::translate("gaugix::ToolPages", "Serielle"),
                             {114, kRowTop, 122, kBigHeight});
    BitBtnUDP = addBigButton(p, QCoreApplication::translate("gaugix::ToolPages", "UDP-Verbindung"),
                             {240, kRowTop, 122, kBigHeight});
    BitBtnTCP = addBigButton(p, QCoreApplication::translate("gaugix::ToolPages", "TCP-Verbindung"),
                             {366, kRowTop, 122, kBigHeight});
    BitBtnMQTT =
        addBigButton(p, QCoreApplication::translate("gaugix::ToolPages", "MQTT-Verbindung"),
                     {492, kRowTop, 122, kBigHeight});
    addSeparator(p, 622);

    addCaption(p, QCoreApplication::translate("gaugix::ToolPages", "Hilfe"), 630, 120);
    // A single paragraph, wrapped by the text box at its width of 316 pixels.
    InterfaceHelp = addHelp(
        p,
        {QCoreApplication::translate("gaugix::ToolPages",
                                     "Es können mehrere Schnittstellen eingerichtet werden. Diese "
                                     "müssen allerdings auch verfügbar sein, sonst wird keine der "
                                     "Verbindungen aufgebaut. Inaktive werden übergangen.")},
        {630, kRowTop, 316, 70});
}

} // namespace gaugix
