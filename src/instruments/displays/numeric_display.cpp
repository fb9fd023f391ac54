/*
 * Shows the element's numeric value as text in a right-aligned label, beside an optional
 * left-aligned caption made from name and source. UpdateDisplay formats and measures the number,
 * UpdateCaption does the same for the caption, and layoutTexts then divides the inner width
 * between the two labels. They share the cached texts and pixel widths: layoutTexts trusts these
 * without measuring, so a change of text or font has to renew them first. RegisterFileSet should
 * run before the first instance is built, because the constructor copies the static file set
 * pointer, which is null until then.
 */
#include "numeric_display.h"

#include "elements/colors.h"
#include "elements/common_keys.h"
#include "elements/fonts.h"
#include "instruments/displays/display_text_fit.h"
#include "instruments/text_measure.h"
#include "project/file_load.h"
#include "project/file_set_builder.h"
#include "properties/common_entries.h"
#include "properties/ee_choice_entries.h"
#include "properties/ee_color_entry.h"
#include "properties/ee_font_entry.h"
#include "properties/ee_layout_entries.h"
#include "properties/ee_listing.h"
#include "properties/ee_number_entries.h"
#include "properties/ee_text_entries.h"
#include "text/number_text.h"

#include <QLabel>
#include <QtGlobal>

#include <algorithm>

namespace gaugix {

namespace {
constexpr int kNumberFontSize = 16;
// Padding with zeros beyond this shows nothing more, but a huge count typed into
// the panel would make a text of that many characters.
constexpr int kMaxShownDecimals = 100;

constexpr const char* kNumericDisplayDescription = QT_TRANSLATE_NOOP(
    "gaugix::Properties",
    "Zeigt Zahlenwert numerisch an, der sich aus der in Eingang definierten "
    "Berechnungsvorschrift bestimmt. Eingangswerte müssen als Zahlenwert (\"F\") formatiert "
    "sein \r\nBsp: Eingang \"#5+1\" führt mit Befehl \"#5F12,3;\" zur Anzeige \"13,3\"");

// The label belongs to its parent. The inset of 8 pixels is a start value, 184 x 34 in a parent of
// 200 x 50, and holds until layoutTexts places the label by the frame width.
QLabel* makeLabel(QWidget* parent, Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setGeometry(8, 8, parent->width() - 16, parent->height() - 16);
    label->setAlignment(alignment);
    QFont font = label->font();
    font.setPointSize(kNumberFontSize);
    label->setFont(font);
    return label;
}

} // namespace

TGXNumericDisp::TGXNumericDisp(ElementContext& context) : TGXElement(context) {
    Kind = kNumericDisplay;
    Input.InputKind = kInputExpression;
    FileSet = s_fileSet;
    // If this resize already reaches PanelResize, both labels are still null and layoutTexts
    // returns early.
    resize(200, 50);
    m_decimal = 2;
    m_valueLabel = makeLabel(this, Qt::AlignRight | Qt::AlignVCenter);
    m_valueLabel->setText("0,00");
    SetTextColor(m_valueLabel, m_fontColor);
    // Taken after makeLabel has set the font size; metrics describe the font they were built from
    // and don't follow a later change of the label's font.
    m_valueMetrics = QFontMetrics(m_valueLabel->font());
    m_captionLabel = makeLabel(this, Qt::AlignLeft | Qt::AlignVCenter);
    SetTextColor(m_captionLabel, m_fontColor);
    SetValue(0.0);
    IsDisplay = true;
    UpdateDisplay();
    CreateEditComp();
}

// Qt keeps a child widget hidden when its parent is already visible, so the new display needs an
// explicit show().
TGXNumericDisp* TGXNumericDisp::CreateOnCanvas(ElementContext& context) {
    auto* display = new TGXNumericDisp(context);
    display->show();
    return display;
}

void TGXNumericDisp::UpdateDisplay() {
    // Cleared before reading, so a value arriving meanwhile waits for the next tick.
    NeedsRedraw = false;
    // A value that is not a number leaves the last number on screen.
    if (!ValueIsNumber())
        return;
    // The limit applies to the formatting alone. A count of 250 is formatted with 100 decimals,
    // while m_decimal, and with it the panel and the project file, keeps 250.
    std::string text =
        CutDecimals(RealToText(Value()), std::min(m_decimal, kMaxShownDecimals), m_fixedDecimal);
    if (m_showUnit)
        text += m_unit;
    const QString shown = QString::fromStdString(text);
    // Equal text has an equal width, so neither labels nor layout need work. A change of font
    // therefore can't rely on this method and goes through measureTexts.
    if (shown == m_valueText)
        return;
    m_valueText = shown;
    m_valueWidth = shown.isEmpty() ? 0 : m_valueMetrics.horizontalAdvance(shown);
    // The display tick's usual case: everything fitted and still does.
    if (!m_shortened && m_captionWidth + m_valueWidth <= width() - 2 * GetFrameWidth()) {
        // The value label spans all the width the caption leaves, so a longer or shorter number
        // needs no new geometry. With a width of 200 and a frame of 4 there are 192 pixels: a
        // caption of 60 and a number of 100 end up here.
        m_valueLabel->setText(shown);
        return;
    }
    // Also taken when the new number would fit but the last layout was shortened: the caption has
    // to get its full text back and the tooltip has to go.
    layoutTexts();
}

// Redraws at once instead of waiting for the display tick.
void TGXNumericDisp::ResetValue() {
    SetValue(0.0);
    UpdateDisplay();
}

// An empty name or source is left out together with its "=". With the name "Temp" and the source
// "#5+1", showing just the source gives "#5+1=".
void TGXNumericDisp::UpdateCaption() {
    std::string caption;
    if (m_showName && !GetDenom().empty())
        caption = GetDenom() + "=";
    if (m_showSource && !GetSource().empty())
        caption += GetSource() + "=";
    const QString text = QString::fromStdString(caption);
    if (text == m_caption)
        return;
    m_caption = text;
    // Measured before PanelResize, which lays out with the cached width.
    m_captionWidth = TextWidthOf(m_caption, m_captionLabel->font());
    PanelResize();
}

// Needed after a change of font: the texts stay the same, so the comparisons in UpdateDisplay and
// UpdateCaption would skip measuring and leave widths of the old font.
void TGXNumericDisp::measureTexts() {
    m_captionWidth = TextWidthOf(m_caption, m_captionLabel->font());
    m_valueMetrics = QFontMetrics(m_valueLabel->font());
    m_valueWidth = TextWidthOf(m_valueText, m_valueLabel->font());
}

void TGXNumericDisp::SourceChanged() {
    UpdateCaption();
}

void TGXNumericDisp::PanelResize() {
    layoutTexts();
}

// Places the caption at the left and gives the number the rest. At 200 x 50 with a frame of 4 and
// a fitted caption of 60, the caption starts at x 4 and the number at x 64 with a width of 132,
// ending at 196. The labels receive the fitted texts while m_caption and m_valueText stay whole,
// so a wider display can show them in full again.
void TGXNumericDisp::layoutTexts() {
    if (m_valueLabel == nullptr || m_captionLabel == nullptr)
        return; // a resize during construction
    const int fw = GetFrameWidth();
    const int innerHeight = height() - 2 * fw;
    const DisplayTextFit fit = FitDisplayTexts(m_caption, m_captionWidth, m_valueText, m_valueWidth,
                                               m_valueLabel->font(), width() - 2 * fw);
    m_captionLabel->setText(fit.Caption);
    m_captionLabel->setGeometry(fw, fw, fit.CaptionWidth, innerHeight);
    // Zero at least, for a display too narrow for its frame and caption.
    const int valueWidth = std::max(width() - 2 * fw - fit.CaptionWidth, 0);
    m_valueLabel->setText(fit.Value);
    m_valueLabel->setGeometry(fit.CaptionWidth + fw, fw, valueWidth, innerHeight);
    m_shortened = fit.Shortened;
    // What could not be shown whole is read in the tooltip.
    showToolTip(fit.Shortened ? m_caption + m_valueText : QString());
}

void TGXNumericDisp::showToolTip(const QString& text) {
    if (text != toolTip()) // every change is an event to the widget
        setToolTip(text);
}

// There is no early return for an equal count, so EditSync runs on each call.
void TGXNumericDisp::SetDecimal(int32_t decimal) {
    m_decimal = decimal;
    SetValue(Value());
    UpdateDisplay();
    EditSync();
}

void TGXNumericDisp::SetFixedDecimal(bool fixed) {
    if (fixed == m_fixedDecimal)
        return;
    m_fixedDecimal = fixed;
    UpdateDisplay();
    EditSync();
}

// The unit is cut before it is compared, so a longer input that cuts down to the stored unit
// counts as no change.
void TGXNumericDisp::SetUnit(const std::string& unit) {
    std::string cut = CutToCharacters(unit, kMaxUnitLength);
    if (cut == m_unit)
        return;
    m_unit = std::move(cut);
    UpdateDisplay();
    EditSync();
}

void TGXNumericDisp::SetShowName(bool show) {
    if (show == m_showName)
        return;
    m_showName = show;
    UpdateCaption();
    EditSync();
}

void TGXNumericDisp::SetShowSource(bool show) {
    if (show == m_showSource)
        return;
    m_showSource = show;
    UpdateCaption();
    EditSync();
}

// The unit is part of the number's text, hence UpdateDisplay and not UpdateCaption.
void TGXNumericDisp::SetShowUnit(bool show) {
    if (show == m_showUnit)
        return;
    m_showUnit = show;
    UpdateDisplay();
    EditSync();
}

void TGXNumericDisp::GetFont(FontRecord& font) const {
    font = FromQFont(m_valueLabel->font(), m_fontColor);
}

// Both labels get the same font, which lets GetFont read the value label alone. Measuring comes
// after the fonts are set and before the layout that uses the widths.
void TGXNumericDisp::SetFont(const FontRecord& font) {
    const QFont shown = ToQFont(font);
    m_fontColor = font.Color;
    for (QLabel* label : {m_valueLabel, m_captionLabel}) {
        label->setFont(shown);
        SetTextColor(label, m_fontColor);
    }
    measureTexts();
    PanelResize();
    EditSync();
}

TFLSet& TGXNumericDisp::RegisterFileSet(TFileLoad& fileLoad, ElementContext& context) {
    // The factory keeps a reference to context, so context has to outlive the file set.
    TFLSet& set =
        fileLoad.AddSet(kTag, [&context]() -> FileObject* { return CreateOnCanvas(context); });
    s_fileSet = &set;
    using T = TGXNumericDisp;
    // An entry ties a key to a getter and a setter. The setters are the ones the property panel
    // uses, so a loaded unit is cut to length just like a typed one.
    FileSetBuilder<T> keys(set);
    CommonKeys::DenomAndSource(keys);
    keys.String("unit", &T::GetUnit, &T::SetUnit);
    CommonKeys::PositionAndSize(keys);
    keys.Bool("showName", &T::GetShowName, &T::SetShowName);
    keys.Bool("showSource", &T::GetShowSource, &T::SetShowSource);
    keys.Bool("showUnit", &T::GetShowUnit, &T::SetShowUnit);
    keys.Integer("decimal", &T::GetDecimal, &T::SetDecimal);
    keys.Bool("fixedDecimal", &T::GetFixedDecimal, &T::SetFixedDecimal);
    keys.Font("font", &T::GetFont, &T::SetFont);
    CommonKeys::BackgroundAndFrame(keys);
    return set;
}

void TGXNumericDisp::EEInit() {
    using T = TGXNumericDisp;
    using E = TGXElement;
    auto* listing = new TEEListing();
    // The entries below are created without naming a listing, so keep the registration ahead of
    // them.
    TPropertyEditor::RegisterListing(listing, kNumericDisplay);
    new TEEETitel(QT_TRANSLATE_NOOP("gaugix::Properties", "Numerische Digitalanzeige"));
    new TEEELinie();
    new TEEEZeichenUAuswahl(QT_TRANSLATE_NOOP("gaugix::Properties", "Name"),
                            QT_TRANSLATE_NOOP("gaugix::Properties", "Zeigen"), Get<E>(&E::GetDenom),
                            Put<E>(&E::SetDenom), Get<T>(&T::GetShowName), Put<T>(&T::SetShowName));
    new TEEEEingangUAuswahl(Get<E>(&E::GetSource), Put<E>(&E::SetSource), Get<T>(&T::GetShowSource),
                            Put<T>(&T::SetShowSource));
    new TEEEZeichenUAuswahl(QT_TRANSLATE_NOOP("gaugix::Properties", "Einheit"),
                            QT_TRANSLATE_NOOP("gaugix::Properties", "Zeigen"), Get<T>(&T::GetUnit),
                            Put<T>(&T::SetUnit), Get<T>(&T::GetShowUnit), Put<T>(&T::SetShowUnit));
    new TEEELinie();
    CommonEntries::PositionAndSize();
    new TEEELinie();
    new TEEEIntFeld(QT_TRANSLATE_NOOP("gaugix::Properties", "Nachkommastellen"),
                    Get<T>(&T::GetDecimal), Put<T>(&T::SetDecimal));
    new TEEEAuswahlFeld(QT_TRANSLATE_NOOP("gaugix::Properties", "Feste Kommastellen"), "",
                        Get<T>(&T::GetFixedDecimal), Put<T>(&T::SetFixedDecimal));
    new TEEELinie();
    new TEEEFont(
        QT_TRANSLATE_NOOP("gaugix::Properties", "Schriftart"),
        [](TGXElement& element, FontRecord& font) { static_cast<T&>(element).GetFont(font); },
        [](TGXElement& element, const FontRecord& font) {
            // The cast relies on the listing being registered for kNumericDisplay, the Kind the
            // constructor sets.
            static_cast<T&>(element).SetFont(font);
        });
    CommonEntries::BackgroundAndFrame();
    new TEEELinie();
    new TEEEBeschreibung(140, kNumericDisplayDescription);
    new TEEELinie();
    listing->ScrollBox()->hide();
}

} // namespace gaugix
