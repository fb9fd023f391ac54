/*
 * Turns an input value into a lamp colour and ties the LED to the project file and the property
 * panel. SetValue picks the colour on the calling thread and leaves it in an atomic;
 * ServeHandOver, on the GUI thread, puts it on the frame's brush. The file keys and panel rows are
 * static and shared by all LEDs, so they are switched to fit the colour count of the LED being
 * read or changed. One getter and setter pair serves all light colours, with CurrentIndex telling
 * which one is meant.
 */
#include "led.h"

#include "elements/colors.h"
#include "elements/common_keys.h"
#include "elements/fonts.h"
#include "elements/frame_shape.h"
#include "project/file_load.h"
#include "project/file_set_builder.h"
#include "properties/common_entries.h"
#include "properties/ee_color_entry.h"
#include "properties/ee_font_entry.h"
#include "properties/ee_layout_entries.h"
#include "properties/ee_listing.h"
#include "properties/ee_number_entries.h"
#include "properties/ee_text_entries.h"

#include <QCoreApplication>
#include <QLabel>

#include <algorithm>
#include <string>

namespace gaugix {

namespace {
// The macro only marks the text for translation; the constant itself keeps the German source text.
constexpr const char* kLedDescription = QT_TRANSLATE_NOOP(
    "gaugix::Properties",
    "Einzelne LED. Die Anzahl der Leuchtfarben kann bis maximal 10 Farben eingestellt "
    "werden. Jeder Farbe ist ein Index zugeordnet (0;1;2;3...) über welchen sie über den "
    "Eingang angewählt werden kann. Ein Eingangswert von 0 zeigt die Nachtfarbe, ein Wert "
    "von 1 die Leuchtfarbe 1 usw.. Zwischenwerte werden aufgerundet. Die Anzeige wird "
    "direkt übernommen und sollte daher nicht übertrieben oft aktualisiert werden.");
} // namespace

TGXled::TGXled(ElementContext& context) : TGXElement(context), m_handOver(GuiHandOver::Instance()) {
    Kind = kLed;
    Input.InputKind = kInputExpression;
    FileSet = s_fileSet;
    resize(50, 50);
    // Atomics can't be copied, so the defaults are stored one by one.
    for (std::size_t i = 0; i < m_colors.size(); ++i)
        m_colors[i].store(kDefaultColors[i]);
    Frame()->SetBrushColor(kDefaultColors[0]);
    m_captionLabel = new QLabel(this);
    m_captionLabel->setAlignment(Qt::AlignCenter);
    SetTextColor(m_captionLabel, m_fontColor);
    // The label did not exist yet at the resize above, so it gets its geometry here.
    PanelResize();
    m_colorQty.store(1);
    m_handOver.Register(this);
    CreateEditComp();
    IsDisplay = false; // recolours in SetValue, not at the display tick
}

TGXled::~TGXled() {
    // Done while the LED is still whole, so that the hand-over keeps no pointer to a destroyed
    // client.
    m_handOver.Unregister(this);
}

TGXled* TGXled::CreateOnCanvas(ElementContext& context) {
    auto* led = new TGXled(context);
    led->show();
    return led;
}

void TGXled::SetValue(double value) {
    TGXElement::SetValue(value);
    // The result indexes m_colors without a further check, so it has to lie within 0 to
    // kLedMaxColors.
    const int index = LedColorIndex(value, m_colorQty.load(std::memory_order_relaxed));
    // Stored before the hand-over is asked for, so the colour is there to be fetched. There is one
    // slot and no queue: if two values arrive before the GUI thread serves the request, only the
    // later colour is shown.
    m_chosenColor.store(m_colors[index].load(std::memory_order_relaxed), std::memory_order_relaxed);
    // Widgets belong to the GUI thread: a receive thread only asks it to apply.
    if (m_handOver.OnGuiThread())
        ServeHandOver();
    else
        m_handOver.Request();
}

void TGXled::ServeHandOver() {
    Frame()->SetBrushColor(m_chosenColor.load(std::memory_order_relaxed));
}

uint32_t TGXled::ShownColor() const {
    return Frame()->BrushColor();
}

void TGXled::UpdateCaption() {
    std::string caption;
    if (m_showDenom)
        caption = GetDenom();
    // With the name "Lamp" and the source "A1" the caption reads "Lamp=A1"; with the name switched
    // off it reads "=A1".
    if (m_showSource)
        caption += "=" + GetSource();
    m_captionLabel->setText(QString::fromStdString(caption));
}

void TGXled::SourceChanged() {
    UpdateCaption();
}

void TGXled::PanelResize() {
    if (m_captionLabel == nullptr)
        return; // a resize during construction
    const int fw = GetFrameWidth();
    // The label fills the inside of the frame: a width of 50 with a frame of 5 leaves 40. On an
    // LED smaller than its frame the size stops at 0 instead of going negative.
    m_captionLabel->setGeometry(fw, fw, std::max(width() - 2 * fw, 0),
                                std::max(height() - 2 * fw, 0));
}

void TGXled::SetShowDenom(bool show) {
    m_showDenom = show;
    UpdateCaption();
    EditSync();
}

void TGXled::SetShowSource(bool show) {
    m_showSource = show;
    UpdateCaption();
    EditSync();
}

int32_t TGXled::GetColorQty() const {
    const int32_t count = m_colorQty.load();
    switchEntriesAndKeys(count);
    return count;
}

void TGXled::SetColorQty(int32_t count) {
    // A count of 0 becomes 1 and 15 becomes 10. The comparison below uses the clamped count, so 15
    // on an LED that already has 10 colours changes nothing.
    count = std::clamp(count, 1, kLedMaxColors);
    if (count == m_colorQty.load())
        return;
    m_colorQty.store(count);
    switchEntriesAndKeys(count);
}

void TGXled::switchEntriesAndKeys(int count) {
    // Starts at 2 because the night colour and light colour 1 are in use at every count. A count
    // of 3 shows rows 2 and 3 and hides the rest. Rows are null before EEInit has run or once Qt
    // has deleted them, and keys are null before RegisterFileSet, hence the checks.
    for (int k = 2; k <= kLedMaxColors; ++k) {
        if (TEEEintrag* entry = s_colorEntries[k])
            entry->setVisible(k <= count);
        if (TFLEintrag* key = s_colorKeys[k])
            key->Active = k <= count;
    }
    // Another kind's listing on show is left alone; showing an LED arranges its own.
    if (TPropertyEditor::CurrentKind == kLed)
        TPropertyEditor::ArrangeEntries();
}

int TGXled::lightIndex() {
    // An index of 0 counts as 1, so the light colour accessors can't reach the night colour in
    // slot 0.
    return std::clamp(CurrentIndex, 1, kLedMaxColors);
}

void TGXled::SetNightColor(uint32_t color) {
    m_colors[0].store(color);
    // Sends the present value through the selection again; the lamp changes only if that value
    // selects the colour just set.
    SetValue(Value()); // recolours at once
    EditSync();
}

uint32_t TGXled::GetLedColor() const {
    return m_colors[lightIndex()].load();
}

void TGXled::SetLedColor(uint32_t color) {
    m_colors[lightIndex()].store(color);
    SetValue(Value());
    EditSync();
}

void TGXled::GetFont(FontRecord& font) const {
    // A QFont holds no colour, so the colour is kept in m_fontColor and joined to the font here.
    font = FromQFont(m_captionLabel->font(), m_fontColor);
}

void TGXled::SetFont(const FontRecord& font) {
    m_fontColor = font.Color;
    m_captionLabel->setFont(ToQFont(font));
    SetTextColor(m_captionLabel, m_fontColor);
    EditSync();
}

TFLSet& TGXled::RegisterFileSet(TFileLoad& fileLoad, ElementContext& context) {
    // The factory holds context by reference, so context must outlive the file set.
    TFLSet& set =
        fileLoad.AddSet(kTag, [&context]() -> FileObject* { return CreateOnCanvas(context); });
    // The constructor copies this pointer into FileSet, so registration has to come before the
    // first LED is created.
    s_fileSet = &set;
    using T = TGXled;
    FileSetBuilder<T> keys(set);
    CommonKeys::DenomAndSource(keys);
    keys.Bool("showDenom", &T::GetShowDenom, &T::SetShowDenom);
    keys.Bool("showSource", &T::GetShowSource, &T::SetShowSource);
    CommonKeys::PositionAndSize(keys);
    // Read before the colour keys, so only the colours in use are written.
    keys.Integer("colorQty", &T::GetColorQty, &T::SetColorQty);
    s_colorKeys[0] = &keys.Color("ledOff", &T::GetNightColor, &T::SetNightColor);
    for (int k = 1; k <= kLedMaxColors; ++k) {
        // All ten keys share one accessor pair; the last argument k sets them apart.
        TFLEintrag& key =
            keys.Color("ledColor" + std::to_string(k), &T::GetLedColor, &T::SetLedColor, k);
        // Matches the initial count of 1; switchEntriesAndKeys activates further keys as the count
        // grows.
        key.Active = k == 1;
        s_colorKeys[k] = &key;
    }
    keys.Font("font", &T::GetFont, &T::SetFont);
    CommonKeys::Frame(keys);
    return set;
}

void TGXled::EEInit() {
    using T = TGXled;
    using E = TGXElement;
    auto* listing = new TEEListing();
    TPropertyEditor::RegisterListing(listing, kLed);
    new TEEETitel(QT_TRANSLATE_NOOP("gaugix::Properties", "LED-Anzeige"));
    new TEEELinie();
    new TEEEZeichenUAuswahl(QT_TRANSLATE_NOOP("gaugix::Properties", "Name"),
                            QT_TRANSLATE_NOOP("gaugix::Properties", "Zeigen"), Get<E>(&E::GetDenom),
                            Put<E>(&E::SetDenom), Get<T>(&T::GetShowDenom),
                            Put<T>(&T::SetShowDenom));
    new TEEEEingangUAuswahl(Get<E>(&E::GetSource), Put<E>(&E::SetSource), Get<T>(&T::GetShowSource),
                            Put<T>(&T::SetShowSource));
    new TEEELinie();
    CommonEntries::PositionAndSize();
    new TEEELinie();
    new TEEEIntFeld(QT_TRANSLATE_NOOP("gaugix::Properties", "Anzahl Farben"),
                    Get<T>(&T::GetColorQty), Put<T>(&T::SetColorQty));
    s_colorEntries[0] = new TEEEFarbe(QT_TRANSLATE_NOOP("gaugix::Properties", "Nachtfarbe (=0)"),
                                      Get<T>(&T::GetNightColor), Put<T>(&T::SetNightColor));
    for (int k = 1; k <= kLedMaxColors; ++k) {
        // Translated here, since the number has to be put into the finished text: k = 3 gives
        // "Leuchtfarbe (=3)" in the source language.
        auto* entry = new TEEEFarbe(
            QCoreApplication::translate("gaugix::Properties", "Leuchtfarbe (=%1)").arg(k),
            Get<T>(&T::GetLedColor), Put<T>(&T::SetLedColor));
        // Ties the row to its light colour, as the getter and setter are the same for each row.
        entry->Index = k;
        if (k >= 2)
            entry->hide();
        s_colorEntries[k] = entry;
    }
    new TEEELinie();
    new TEEEFont(
        QT_TRANSLATE_NOOP("gaugix::Properties", "Schriftart"),
        [](TGXElement& element, FontRecord& font) { static_cast<T&>(element).GetFont(font); },
        [](TGXElement& element, const FontRecord& font) {
            // The cast is unchecked; it relies on this listing being registered for kLed, whose
            // elements are TGXled.
            static_cast<T&>(element).SetFont(font);
        });
    CommonEntries::Frame();
    new TEEELinie();
    new TEEEBeschreibung(200, kLedDescription);
    new TEEELinie();
    listing->ScrollBox()->hide();
    TPropertyEditor::ArrangeEntries();
}

} // namespace gaugix
