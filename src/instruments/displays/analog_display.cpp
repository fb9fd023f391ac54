/*
 * Shows the number an input expression yields as a needle on a scale, with an optional caption
 * line above and optional numbers below. The scale's settings and colours live in the gauge, and
 * the setters here write them through and repaint it. Whatever changes the caption or the room for
 * the numbers goes through UpdateCaption, which measures the heights, then PanelResize, which
 * divides the space, then layoutScaleLabels, which fills and places the numbers. RegisterFileSet
 * ties the properties to project file keys and must run before a display is created, since the
 * constructor takes over the shared file set. EEInit builds the property list from the same
 * getters and setters.
 */
#include "analog_display.h"

#include "analog_gauge.h"
#include "display/scale_labels.h"
#include "elements/common_keys.h"
#include "instruments/text_measure.h"
#include "project/file_load.h"
#include "project/file_set_builder.h"
#include "properties/common_entries.h"
#include "properties/ee_choice_entries.h"
#include "properties/ee_color_entry.h"
#include "properties/ee_layout_entries.h"
#include "properties/ee_listing.h"
#include "properties/ee_number_entries.h"
#include "properties/ee_text_entries.h"

#include <QLabel>
#include <QtGlobal>

#include <algorithm>

namespace gaugix {

namespace {
constexpr int kCaptionIndent = 6;
constexpr int kAnalogCaptionTop = 3;
constexpr int kCaptionGap = 5; // between the caption line and the scale

// The macro only marks the text for translation; the constant itself stays the German source text.
constexpr const char* kAnalogDisplayDescription = QT_TRANSLATE_NOOP(
    "gaugix::Properties",
    "Zeigt Zahlenwert, der sich aus der in Eingang definierten Berechnungsvorschrift "
    "bestimmt, auf einer Analogskala an. Eingangswerte müssen als Zahlenwert (\"F\") "
    "formatiert sein \r\nBsp: Eingang \"#5\" führt mit Befehl \"#5F12;\" zur Darstellung des "
    "Wertes \"12\" auf der Skala.");

// Starts hidden and without text; layoutScaleLabels later sets the text, the place and whether it
// shows.
QLabel* makeScaleLabel(QWidget* parent, int top) {
    auto* label = new QLabel(parent);
    label->move(0, top);
    label->hide();
    return label;
}
} // namespace

TGXAnalogDisp::TGXAnalogDisp(ElementContext& context) : TGXElement(context) {
    Kind = kAnalogDisplay;
    Input.InputKind = kInputExpression;
    FileSet = s_fileSet;
    m_gauge = new TAnalogDisp(this);
    m_gauge->move(0, 0);
    // The resize may already reach PanelResize, which returns early while the caption label or the
    // scale labels don't exist yet.
    resize(200, 40);
    GaugeScale& scale = m_gauge->Scale;
    scale.Thickness = 3.0;
    scale.SubThickness = 2.0;
    scale.Spacing = 4;
    scale.Subspacing = 5;
    scale.Value = 0.0;
    scale.MinScale = 0.0;
    scale.MaxScale = 100.0;

    m_captionLabel = new QLabel(this);
    m_captionLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_captionLabel->setGeometry(8, 8, width() - 16, height() - 16);
    m_captionLabel->setText(QStringLiteral("name"));
    m_captionLabel->hide();
    m_decimal = 2;
    // The first label stays for the display's whole life: its font is the one the numbers are
    // measured with, even while they are switched off.
    m_scaleLabels.push_back(makeScaleLabel(this, m_labelTop));
    PanelResize();
    CreateEditComp();
    IsDisplay = true;
    // Adds the labels for the divisions set above, five in all for 4 divisions. UpdateCaption then
    // lays them out, so it has to come after.
    rebuildScaleLabels();
    UpdateCaption();
}

TGXAnalogDisp* TGXAnalogDisp::CreateOnCanvas(ElementContext& context) {
    auto* display = new TGXAnalogDisp(context);
    display->show();
    return display;
}

void TGXAnalogDisp::UpdateDisplay() {
    // Cleared before reading, so a value arriving meanwhile waits for the next tick.
    NeedsRedraw = false;
    if (ValueIsNumber())
        m_gauge->SetGaugeValue(Value());
}

void TGXAnalogDisp::ResetValue() {
    // 0, not InitValue; after a text the needle stays where the last number put it.
    StoreValue(0.0);
    // Called directly, so the needle goes to 0 at once and doesn't wait for the next tick.
    UpdateDisplay();
}

// Builds the caption from the parts switched on, then lays the display out anew. With the name
// "T", the unit "V" and the source "#5" all shown, it reads "T in V =#5". An empty unit is left
// out together with its " in ".
void TGXAnalogDisp::UpdateCaption() {
    if (!m_showName && !m_showUnit && !m_showSource) {
        // A height of 0 tells PanelResize to reserve neither the caption line nor the gap below
        // it.
        m_captionHeight = 0;
        m_captionLabel->hide();
    } else {
        std::string caption;
        if (m_showName)
            caption = GetDenom();
        if (m_showUnit && !m_unit.empty())
            caption += " in " + m_unit;
        if (m_showSource)
            caption += " =" + GetSource();
        m_captionLabel->setText(QString::fromStdString(caption));
        m_captionHeight = TextHeightOf(m_captionLabel->font());
        m_captionLabel->resize(m_captionLabel->width(), m_captionHeight);
        m_captionLabel->show();
    }
    // Both heights must be up to date before PanelResize, which reads them from the members. 0
    // here gives the scale the whole space down to the frame.
    m_labelHeight = m_scaleLabeling ? TextHeightOf(m_scaleLabels.front()->font()) : 0;
    PanelResize();
}

// With the input shown in the caption, a changed input shows at once.
void TGXAnalogDisp::SourceChanged() {
    UpdateCaption();
}

// Divides the height inside the frame into caption, scale and numbers. With a height of 100, a
// frame of 2 and both texts 15 high, 96 are available; the scale starts at 2 + 15 + 5 = 22 and
// gets 96 - 20 - 15 = 61, and the numbers start at 83 and end at 98, just above the frame.
void TGXAnalogDisp::PanelResize() {
    if (m_captionLabel == nullptr || m_scaleLabels.empty())
        return; // a resize during construction
    const int fw = GetFrameWidth();
    const int inner = std::max(width() - 2 * fw, 0);
    m_captionLabel->setGeometry(fw + kCaptionIndent, fw + kAnalogCaptionTop,
                                std::max(inner - kCaptionIndent, 0), m_captionLabel->height());
    int available = height() - 2 * fw;
    int gaugeTop = fw;
    if (m_captionHeight != 0) {
        gaugeTop = fw + m_captionHeight + kCaptionGap;
        available -= m_captionHeight + kCaptionGap;
    }
    if (m_labelHeight > 0) {
        available -= m_labelHeight;
        m_labelTop = gaugeTop + available; // the numbers start at the scale's bottom edge
    }
    // In a very low display the caption and numbers can take more than there is, so a negative
    // rest becomes 0.
    m_gauge->setGeometry(fw, gaugeTop, inner, std::max(available, 0));
    // Comes last because the labels are placed at the m_labelTop worked out above.
    layoutScaleLabels();
}

// Brings the number of labels into line with the divisions. The new ones are hidden and empty, so
// a layout has to follow: SetSpacing calls it directly, the constructor and SetScaleLabeling reach
// it through UpdateCaption.
void TGXAnalogDisp::rebuildScaleLabels() {
    // The vector holds plain pointers, so the labels are deleted before it shrinks; deleting a
    // QLabel also takes it out of its parent. Index 0 is left out because its font is still
    // needed.
    for (std::size_t i = 1; i < m_scaleLabels.size(); ++i)
        delete m_scaleLabels[i];
    m_scaleLabels.resize(1);
    // Fewer than one division is laid out as one: the minimum and the maximum.
    const int32_t divisions = std::max(m_gauge->Scale.Spacing, 1);
    // n divisions have n + 1 ends and the first label already exists, so n are added.
    for (int32_t i = 1; i <= divisions; ++i)
        m_scaleLabels.push_back(makeScaleLabel(this, m_labelTop));
}

// Has LayoutScaleLabels work out the texts and positions, then applies them to the labels. It runs
// even with the numbers switched off, when the labels are filled but stay hidden.
void TGXAnalogDisp::layoutScaleLabels() {
    if (m_scaleLabels.empty())
        return;
    const QFont font = m_scaleLabels.front()->font();
    const int height = TextHeightOf(font);
    std::vector<int> widths;
    widths.reserve(m_scaleLabels.size());
    ScaleLabelInput input;
    input.MinScale = m_gauge->Scale.MinScale;
    input.MaxScale = m_gauge->Scale.MaxScale;
    // Counted back from the labels, not read from Spacing, so it matches them even when Spacing is
    // below 1: two labels give 1 division.
    input.Divisions = static_cast<int32_t>(m_scaleLabels.size()) - 1;
    input.Decimals = m_decimal;
    input.FrameWidth = GetFrameWidth();
    input.ElementWidth = width();
    std::vector<ScaleLabelPlace> places;
    LayoutScaleLabels(
        input,
        [&](std::string_view text) {
            // The width is both returned for the layout and kept for the label's geometry.
            // widths[i] fits places[i] only as long as each text is measured once and in order.
            widths.push_back(TextWidthOf(QString::fromUtf8(text.data(), text.size()), font));
            return widths.back();
        },
        places);
    for (std::size_t i = 0; i < m_scaleLabels.size() && i < places.size(); ++i) {
        QLabel* label = m_scaleLabels[i];
        label->setText(QString::fromStdString(places[i].Text));
        label->setGeometry(places[i].Left, m_labelTop, widths[i], height);
        // A number shows only if the layout found a place for it and the numbers are switched on.
        label->setVisible(places[i].Shown && m_scaleLabeling);
    }
}

void TGXAnalogDisp::SetUnit(const std::string& unit) {
    // Cut before it is stored, so the caption is built from the shortened unit.
    m_unit = CutToCharacters(unit, kMaxUnitLength);
    UpdateCaption();
    EditSync();
}

void TGXAnalogDisp::SetShowName(bool show) {
    m_showName = show;
    UpdateCaption();
    EditSync();
}

void TGXAnalogDisp::SetShowUnit(bool show) {
    m_showUnit = show;
    UpdateCaption();
    EditSync();
}

void TGXAnalogDisp::SetShowSource(bool show) {
    m_showSource = show;
    UpdateCaption();
    EditSync();
}

// The rebuild comes first, so that the layout at the end of UpdateCaption places the new labels.
// UpdateCaption also takes the strip for the numbers from the scale or gives it back.
void TGXAnalogDisp::SetScaleLabeling(bool on) {
    m_scaleLabeling = on;
    rebuildScaleLabels();
    UpdateCaption();
    EditSync();
}

// The decimals don't appear in the caption; UpdateCaption is called because it ends in the layout
// that writes the numbers again.
void TGXAnalogDisp::SetDecimal(int32_t decimal) {
    m_decimal = decimal;
    UpdateCaption();
    EditSync();
}

double TGXAnalogDisp::GetMinScale() const {
    return m_gauge->Scale.MinScale;
}

// Another minimum changes the numbers' texts and widths but not their count, so a new layout is
// enough and no label is rebuilt.
void TGXAnalogDisp::SetMinScale(double value) {
    m_gauge->Scale.MinScale = value;
    layoutScaleLabels();
    m_gauge->Paint();
    EditSync();
}

double TGXAnalogDisp::GetMaxScale() const {
    return m_gauge->Scale.MaxScale;
}

void TGXAnalogDisp::SetMaxScale(double value) {
    m_gauge->Scale.MaxScale = value;
    layoutScaleLabels();
    m_gauge->Paint();
    EditSync();
}

int32_t TGXAnalogDisp::GetSpacing() const {
    return m_gauge->Scale.Spacing;
}

// Only the upper end is limited. A count of 0 or less is stored as given, while the labels are
// built as for one division, with just the minimum and the maximum. The labels must be rebuilt
// before the layout, which takes its divisions from their number.
void TGXAnalogDisp::SetSpacing(int32_t spacing) {
    m_gauge->Scale.Spacing = std::min(spacing, kMaxDivisions);
    rebuildScaleLabels();
    layoutScaleLabels();
    m_gauge->Paint();
    EditSync();
}

int32_t TGXAnalogDisp::GetSubspacing() const {
    return m_gauge->Scale.Subspacing;
}

// Fine divisions carry no numbers, so the labels stay as they are and only the gauge is painted
// again.
void TGXAnalogDisp::SetSubspacing(int32_t subspacing) {
    m_gauge->Scale.Subspacing = std::min(subspacing, kMaxDivisions);
    m_gauge->Paint();
    EditSync();
}

double TGXAnalogDisp::GetThickness() const {
    return m_gauge->Scale.Thickness;
}

// Line widths and colours of the gauge take no part in the layout, so these setters only repaint
// it.
void TGXAnalogDisp::SetThickness(double thickness) {
    m_gauge->Scale.Thickness = thickness;
    m_gauge->Paint();
    EditSync();
}

double TGXAnalogDisp::GetSubThickness() const {
    return m_gauge->Scale.SubThickness;
}

void TGXAnalogDisp::SetSubThickness(double thickness) {
    m_gauge->Scale.SubThickness = thickness;
    m_gauge->Paint();
    EditSync();
}

uint32_t TGXAnalogDisp::GetScaleBckGndColor() const {
    return m_gauge->ScaleBckGndColor;
}

// The colour behind the scale itself, held by the gauge and separate from the element's own
// background colour.
void TGXAnalogDisp::SetScaleBckGndColor(uint32_t color) {
    m_gauge->ScaleBckGndColor = color;
    m_gauge->Paint();
    EditSync();
}

uint32_t TGXAnalogDisp::GetNeedleColor() const {
    return m_gauge->NeedleColor;
}

void TGXAnalogDisp::SetNeedleColor(uint32_t color) {
    m_gauge->NeedleColor = color;
    m_gauge->Paint();
    EditSync();
}

uint32_t TGXAnalogDisp::GetScaleColor() const {
    return m_gauge->ScaleColor;
}

void TGXAnalogDisp::SetScaleColor(uint32_t color) {
    m_gauge->ScaleColor = color;
    m_gauge->Paint();
    EditSync();
}

TFLSet& TGXAnalogDisp::RegisterFileSet(TFileLoad& fileLoad, ElementContext& context) {
    // The creator keeps a reference to the context, not a copy, so the context must live as long
    // as displays can be created from this set.
    TFLSet& set =
        fileLoad.AddSet(kTag, [&context]() -> FileObject* { return CreateOnCanvas(context); });
    // Kept for the constructor, which hands it to each new display as its FileSet.
    s_fileSet = &set;
    using T = TGXAnalogDisp;
    // The strings are the names under which the values stand in the project file; renaming one
    // cuts the display off from values stored under the old name. Loading through the setters
    // applies the same limits as editing, such as the longest unit and the most divisions.
    FileSetBuilder<T> keys(set);
    CommonKeys::DenomAndSource(keys);
    keys.String("unit", &T::GetUnit, &T::SetUnit);
    keys.Bool("showName", &T::GetShowName, &T::SetShowName);
    keys.Bool("showSource", &T::GetShowSource, &T::SetShowSource);
    keys.Bool("showUnit", &T::GetShowUnit, &T::SetShowUnit);
    CommonKeys::PositionAndSize(keys);
    keys.Bool("scaleLabeling", &T::GetScaleLabeling, &T::SetScaleLabeling);
    keys.Integer("decimal", &T::GetDecimal, &T::SetDecimal);
    keys.Real("minScale", &T::GetMinScale, &T::SetMinScale);
    keys.Real("maxScale", &T::GetMaxScale, &T::SetMaxScale);
    keys.Integer("spacing", &T::GetSpacing, &T::SetSpacing);
    keys.Integer("subspacing", &T::GetSubspacing, &T::SetSubspacing);
    keys.Real("thickness", &T::GetThickness, &T::SetThickness);
    keys.Real("subThickness", &T::GetSubThickness, &T::SetSubThickness);
    // This pair belongs to the base class, hence TGXElement in place of T.
    keys.Color("bckGndColor", &TGXElement::GetBckGndColor, &TGXElement::SetBckGndColor);
    keys.Color("scaleBckGndColor", &T::GetScaleBckGndColor, &T::SetScaleBckGndColor);
    keys.Color("needleColor", &T::GetNeedleColor, &T::SetNeedleColor);
    keys.Color("scaleColor", &T::GetScaleColor, &T::SetScaleColor);
    CommonKeys::Frame(keys);
    return set;
}

// Fills the property list for this kind of element. The entries are neither kept nor given the
// listing here, so their order of creation matters: the listing is registered first, then the
// entries follow one after another.
void TGXAnalogDisp::EEInit() {
    using T = TGXAnalogDisp;
    using E = TGXElement;
    auto* listing = new TEEListing();
    // Registered under the same constant the constructor puts into Kind, which links the list to
    // these displays.
    TPropertyEditor::RegisterListing(listing, kAnalogDisplay);
    new TEEETitel(QT_TRANSLATE_NOOP("gaugix::Properties", "Analoganzeige horizontal"));
    new TEEELinie();
    // One entry serves two properties: the text and the switch that shows it in the caption.
    new TEEEZeichenUAuswahl(QT_TRANSLATE_NOOP("gaugix::Properties", "Name"),
                            QT_TRANSLATE_NOOP("gaugix::Properties", "Zeigen"), Get<E>(&E::GetDenom),
                            Put<E>(&E::SetDenom), Get<T>(&T::GetShowName), Put<T>(&T::SetShowName));
    new TEEEEingangUAuswahl(Get<E>(&E::GetSource), Put<E>(&E::SetSource), Get<T>(&T::GetShowSource),
                            Put<T>(&T::SetShowSource));
    new TEEEZeichenUAuswahl(QT_TRANSLATE_NOOP("gaugix::Properties", "Einheit"),
                            QT_TRANSLATE_NOOP("gaugix::Properties", "Zeigen"), Get<T>(&T::GetUnit),
                            Put<T>(&T::SetUnit), Get<T>(&T::GetShowUnit), Put<T>(&T::SetShowUnit));
    new TEEELinie();
    new TEEEAuswahlFeld(QT_TRANSLATE_NOOP("gaugix::Properties", "Skalenbeschriftung"),
                        QT_TRANSLATE_NOOP("gaugix::Properties", "Zeigen"),
                        Get<T>(&T::GetScaleLabeling), Put<T>(&T::SetScaleLabeling));
    // Applies to the numbers on the scale only; the needle follows the full value.
    new TEEEIntFeld(QT_TRANSLATE_NOOP("gaugix::Properties", "Nachkommastellen"),
                    Get<T>(&T::GetDecimal), Put<T>(&T::SetDecimal));
    new TEEELinie();
    CommonEntries::PositionAndSize();
    new TEEELinie();
    new TEEERealPaar(QT_TRANSLATE_NOOP("gaugix::Properties", "Skalenbereich"),
                     QT_TRANSLATE_NOOP("gaugix::Properties", "Min"),
                     QT_TRANSLATE_NOOP("gaugix::Properties", "Max"), Get<T>(&T::GetMinScale),
                     Put<T>(&T::SetMinScale), Get<T>(&T::GetMaxScale), Put<T>(&T::SetMaxScale));
    // The first count sets the divisions that carry numbers, the second the fine ones between
    // them.
    new TEEEIntDoppel(QT_TRANSLATE_NOOP("gaugix::Properties", "Teilung"),
                      QT_TRANSLATE_NOOP("gaugix::Properties", "Feinteilung"),
                      Get<T>(&T::GetSpacing), Put<T>(&T::SetSpacing), Get<T>(&T::GetSubspacing),
                      Put<T>(&T::SetSubspacing));
    new TEEERealDoppel(QT_TRANSLATE_NOOP("gaugix::Properties", "Skalenstärke"),
                       QT_TRANSLATE_NOOP("gaugix::Properties", "Fein"), Get<T>(&T::GetThickness),
                       Put<T>(&T::SetThickness), Get<T>(&T::GetSubThickness),
                       Put<T>(&T::SetSubThickness));
    new TEEELinie();
    new TEEEFarbe(QT_TRANSLATE_NOOP("gaugix::Properties", "Zeigerfarbe"),
                  Get<T>(&T::GetNeedleColor), Put<T>(&T::SetNeedleColor));
    new TEEEFarbe(QT_TRANSLATE_NOOP("gaugix::Properties", "Skalenfarbe"), Get<T>(&T::GetScaleColor),
                  Put<T>(&T::SetScaleColor));
    // The background of the whole element; the next entry sets the one behind the scale.
    new TEEEFarbe(QT_TRANSLATE_NOOP("gaugix::Properties", "Hintergrundfarbe"),
                  Get<E>(&E::GetBckGndColor), Put<E>(&E::SetBckGndColor));
    new TEEEFarbe(QT_TRANSLATE_NOOP("gaugix::Properties", "Skalenhintergrund"),
                  Get<T>(&T::GetScaleBckGndColor), Put<T>(&T::SetScaleBckGndColor));
    CommonEntries::Frame();
    new TEEELinie();
    new TEEEBeschreibung(140, kAnalogDisplayDescription);
    // The finished list starts out hidden.
    listing->ScrollBox()->hide();
}

} // namespace gaugix
