/*
 * Turns mouse actions on an embedded QPushButton into commands on the element's output channel.
 * Two paths lead to SendFromInstrument: the clicked signal, and an event filter that sees press
 * and release. Both are connected all the time, and m_doubleNotify decides inside the handlers
 * which path sends, so one action is not reported twice. The caption is rebuilt from name and
 * source whenever one of its display flags or the source changes. RegisterFileSet should run
 * before the first instance is built, since the constructor copies the static file set pointer.
 */
#include "push_button.h"

#include "command_sender.h"
#include "elements/colors.h"
#include "elements/common_keys.h"
#include "elements/fonts.h"
#include "elements/frame_shape.h"
#include "project/file_load.h"
#include "project/file_set_builder.h"
#include "properties/common_entries.h"
#include "properties/ee_choice_entries.h"
#include "properties/ee_font_entry.h"
#include "properties/ee_layout_entries.h"
#include "properties/ee_listing.h"
#include "properties/ee_text_entries.h"

#include <QEvent>
#include <QPushButton>
#include <QtGlobal>

namespace gaugix {

namespace {
constexpr uint32_t kButtonBackground = 0x707070;

constexpr const char* kPushButtonDescription = QT_TRANSLATE_NOOP(
    "gaugix::Properties",
    "Sendet beim Drücken des Tasters den Wert 1 als Zahlenwert (\"F\"). Im Modus "
    "\"Ein-Aus-Signal\" wird beim Durchdrücken des Tasters der Wert 1 und beim Loslassen "
    "der Wert 0 gesendet.\r\nBsp: Mit Ausgang \"#5\" erzeugt ein Drücken den Befehl "
    "\"#5F1;\"");

// Changes a copy of the button's own palette, so its other colours stay as they are.
void setButtonTextColor(QPushButton* button, uint32_t color) {
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, ToQColor(color));
    button->setPalette(palette);
}

} // namespace

TGXButton::TGXButton(ElementContext& context) : TGXElement(context) {
    Kind = kPushButton;
    Input.InputKind = kInputSendChannel;
    FileSet = s_fileSet;
    resize(100, 50);
    // "Start" stands until UpdateCaption first runs, which replaces it even with an empty text.
    m_button = new QPushButton(QStringLiteral("Start"), this);
    m_button->setGeometry(6, 6, width() - 12, height() - 12);
    m_button->installEventFilter(this);
    connect(m_button, &QPushButton::clicked, this, &TGXButton::B1MouseClick);
    Frame()->SetBrushColor(kButtonBackground);
    // The resize above came before the button existed, so the layout by frame width is done here
    // and replaces the start geometry.
    PanelResize();
    IsDisplay = false;
    CreateEditComp();
}

TGXButton* TGXButton::CreateOnCanvas(ElementContext& context) {
    auto* button = new TGXButton(context);
    button->show();
    return button;
}

bool TGXButton::eventFilter(QObject* watched, QEvent* event) {
    // Press and release of every mouse button, not only the one that clicks.
    if (watched == m_button) {
        if (event->type() == QEvent::MouseButtonPress)
            B1MouseDown();
        else if (event->type() == QEvent::MouseButtonRelease)
            B1MouseUp();
    }
    // The press and release are observed, not consumed here: the base class result decides, and
    // the button needs both events to produce its click.
    return TGXElement::eventFilter(watched, event);
}

// Qt emits no click when the mouse is dragged off the button before the release, so in this mode
// such a press sends nothing.
void TGXButton::B1MouseClick() {
    if (!m_doubleNotify)
        SendFromInstrument(*this, 'F', "1");
}

void TGXButton::B1MouseDown() {
    if (m_doubleNotify)
        SendFromInstrument(*this, 'F', "1");
}

// Qt delivers the release to the widget that took the press even when the pointer has left it, so
// dragging off the button still gets here.
void TGXButton::B1MouseUp() {
    if (m_doubleNotify)
        SendFromInstrument(*this, 'F', "0");
}

// With the name "Pump" and the source "#5" the caption is "Pump =#5", or "=#5" for the source
// alone. With both flags off the button is blank.
void TGXButton::UpdateCaption() {
    std::string caption;
    if (m_showDenom && m_showSource)
        caption = GetDenom() + " =" + GetSource();
    else if (m_showDenom)
        caption = GetDenom();
    else if (m_showSource)
        caption = "=" + GetSource();
    // A "&" in a name is shown, not taken as a keyboard shortcut.
    m_button->setText(QString::fromStdString(caption).replace('&', QStringLiteral("&&")));
}

void TGXButton::SourceChanged() {
    UpdateCaption();
}

// At 100 x 50 with a frame of 4 the button sits at 3, 3 and measures 94 x 44.
void TGXButton::PanelResize() {
    if (m_button == nullptr)
        return; // a resize during construction
    const int fw = GetFrameWidth();
    // One pixel over the frame on every side.
    m_button->setGeometry(fw - 1, fw - 1, width() - 2 * fw + 2, height() - 2 * fw + 2);
}

void TGXButton::SetShowSource(bool show) {
    m_showSource = show;
    UpdateCaption();
    EditSync();
}

void TGXButton::SetShowDenom(bool show) {
    m_showDenom = show;
    UpdateCaption();
    EditSync();
}

// Takes effect with the next mouse event, as the handlers read the flag when they run.
void TGXButton::SetDoubleNotify(bool on) {
    m_doubleNotify = on;
    EditSync();
}

void TGXButton::GetFont(FontRecord& font) const {
    font = FromQFont(m_button->font(), m_fontColor);
}

// The colour goes into the palette and m_fontColor because a QFont carries none; GetFont reads it
// back from the member.
void TGXButton::SetFont(const FontRecord& font) {
    m_fontColor = font.Color;
    m_button->setFont(ToQFont(font));
    setButtonTextColor(m_button, m_fontColor);
    EditSync();
}

TFLSet& TGXButton::RegisterFileSet(TFileLoad& fileLoad, ElementContext& context) {
    // The factory holds context by reference, so context has to outlive the file set.
    TFLSet& set =
        fileLoad.AddSet(kTag, [&context]() -> FileObject* { return CreateOnCanvas(context); });
    s_fileSet = &set;
    using T = TGXButton;
    // Loading uses the same setters as the property panel, so a loaded flag also rebuilds the
    // caption.
    FileSetBuilder<T> keys(set);
    CommonKeys::DenomAndSource(keys);
    keys.Bool("showDenom", &T::GetShowDenom, &T::SetShowDenom);
    keys.Bool("showSource", &T::GetShowSource, &T::SetShowSource);
    CommonKeys::PositionAndSize(keys);
    keys.Bool("doubleNotify", &T::GetDoubleNotify, &T::SetDoubleNotify);
    keys.Font("font", &T::GetFont, &T::SetFont);
    CommonKeys::Frame(keys);
    return set;
}

void TGXButton::EEInit() {
    using T = TGXButton;
    using E = TGXElement;
    auto* listing = new TEEListing();
    // Registered before the entries, which are created without naming a listing.
    TPropertyEditor::RegisterListing(listing, kPushButton);
    new TEEETitel(QT_TRANSLATE_NOOP("gaugix::Properties", "Taster"));
    new TEEELinie();
    new TEEEZeichenUAuswahl(QT_TRANSLATE_NOOP("gaugix::Properties", "Name"),
                            QT_TRANSLATE_NOOP("gaugix::Properties", "Zeigen"), Get<E>(&E::GetDenom),
                            Put<E>(&E::SetDenom), Get<T>(&T::GetShowDenom),
                            Put<T>(&T::SetShowDenom));
    new TEEEAusgangUAuswahl(Get<E>(&E::GetSource), Put<E>(&E::SetSource), Get<T>(&T::GetShowSource),
                            Put<T>(&T::SetShowSource));
    new TEEELinie();
    CommonEntries::PositionAndSize();
    new TEEELinie();
    new TEEEAuswahlFeld(QT_TRANSLATE_NOOP("gaugix::Properties", "Ein-Aus-Signal"),
                        QT_TRANSLATE_NOOP("gaugix::Properties", "Aktiv"),
                        Get<T>(&T::GetDoubleNotify), Put<T>(&T::SetDoubleNotify));
    new TEEELinie();
    new TEEEFont(
        QT_TRANSLATE_NOOP("gaugix::Properties", "Schriftart"),
        [](TGXElement& element, FontRecord& font) { static_cast<T&>(element).GetFont(font); },
        [](TGXElement& element, const FontRecord& font) {
            // The cast relies on the listing being registered for kPushButton, the Kind set in the
            // constructor.
            static_cast<T&>(element).SetFont(font);
        });
    CommonEntries::Frame();
    new TEEELinie();
    new TEEEBeschreibung(140, kPushButtonDescription);
    new TEEELinie();
    listing->ScrollBox()->hide();
}

} // namespace gaugix
