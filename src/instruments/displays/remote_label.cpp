/*
 * Shows the element's text value in a single centred, word-wrapped label that fills the space
 * inside the frame. The text lives in the base element: ResetValue and the constructor store the
 * placeholder there, and UpdateDisplay copies whatever is stored to the label. Font and colour are
 * kept apart, the font in the label and the colour in m_fontColor. RegisterFileSet should run
 * before the first instance is built, since the constructor copies the static file set pointer.
 */
#include "remote_label.h"

#include "elements/colors.h"
#include "elements/common_keys.h"
#include "elements/fonts.h"
#include "project/file_load.h"
#include "project/file_set_builder.h"
#include "properties/common_entries.h"
#include "properties/ee_color_entry.h"
#include "properties/ee_font_entry.h"
#include "properties/ee_layout_entries.h"
#include "properties/ee_listing.h"
#include "properties/ee_number_entries.h"
#include "properties/ee_text_entries.h"

#include <QLabel>
#include <QtGlobal>

namespace gaugix {

namespace {
constexpr int kRemoteLabelFontSize = 12;

constexpr const char* kRemoteLabelDescription = QT_TRANSLATE_NOOP(
    "gaugix::Properties",
    "Zeigt Zeichenfolge (\"S\") an, die über den in Signaleingang definierten Kanal "
    "eingeht.\r\nBsp: Mit Eingang \"#5\" erscheint die Anzeige \"Eins\" beim Befehl "
    "\"#5SEins;\"");

} // namespace

TGXRemoteLabel::TGXRemoteLabel(ElementContext& context) : TGXElement(context) {
    Kind = kRemoteLabel;
    Input.InputKind = kInputTextChannel;
    FileSet = s_fileSet;
    // m_label is still null here, which PanelResize checks for.
    resize(200, 50);
    m_label = new QLabel(this);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setGeometry(8, 8, width() - 16, height() - 16);
    m_label->setText(tr(kEmptyText));
    QFont font = m_label->font();
    font.setPointSize(kRemoteLabelFontSize);
    m_label->setFont(font);
    m_label->setWordWrap(true);
    SetTextColor(m_label, m_fontColor);
    // The placeholder is stored as the element's text too, because the UpdateDisplay below reads
    // Text() and would otherwise replace what the label shows.
    SetText(tr(kEmptyText).toStdString());
    IsDisplay = true;
    UpdateDisplay();
    CreateEditComp();
}

TGXRemoteLabel* TGXRemoteLabel::CreateOnCanvas(ElementContext& context) {
    auto* label = new TGXRemoteLabel(context);
    label->show();
    return label;
}

// A numeric value leaves the last text standing.
void TGXRemoteLabel::UpdateDisplay() {
    // Cleared before reading, so a text arriving meanwhile waits for the next tick.
    NeedsRedraw = false;
    if (!ValueIsNumber())
        m_label->setText(QString::fromStdString(Text()));
}

// The placeholder is translated at the moment of the reset and drawn without waiting for the tick.
void TGXRemoteLabel::ResetValue() {
    SetText(tr(kEmptyText).toStdString());
    UpdateDisplay();
}

// At 200 x 50 with a frame of 4 the label sits at 4, 4 and measures 192 x 42.
void TGXRemoteLabel::PanelResize() {
    if (m_label == nullptr)
        return; // a resize during construction
    const int fw = GetFrameWidth();
    m_label->setGeometry(fw, fw, width() - 2 * fw, height() - 2 * fw);
}

void TGXRemoteLabel::GetFont(FontRecord& font) const {
    font = FromQFont(m_label->font(), m_fontColor);
}

// The colour is remembered separately because a QFont carries none; GetFont joins the two again.
void TGXRemoteLabel::SetFont(const FontRecord& font) {
    m_fontColor = font.Color;
    m_label->setFont(ToQFont(font));
    SetTextColor(m_label, m_fontColor);
    EditSync();
}

TFLSet& TGXRemoteLabel::RegisterFileSet(TFileLoad& fileLoad, ElementContext& context) {
    // The factory holds context by reference, so context has to outlive the file set.
    TFLSet& set =
        fileLoad.AddSet(kTag, [&context]() -> FileObject* { return CreateOnCanvas(context); });
    s_fileSet = &set;
    using T = TGXRemoteLabel;
    FileSetBuilder<T> keys(set);
    CommonKeys::DenomAndSource(keys);
    CommonKeys::PositionAndSize(keys);
    keys.Font("font", &T::GetFont, &T::SetFont);
    CommonKeys::BackgroundAndFrame(keys);
    return set;
}

void TGXRemoteLabel::EEInit() {
    using T = TGXRemoteLabel;
    using E = TGXElement;
    auto* listing = new TEEListing();
    // Registered before the entries, which are created without naming a listing.
    TPropertyEditor::RegisterListing(listing, kRemoteLabel);
    new TEEETitel(QT_TRANSLATE_NOOP("gaugix::Properties", "Fernanzeige"));
    new TEEELinie();
    new TEEEZeichenfeld(QT_TRANSLATE_NOOP("gaugix::Properties", "Name"), Get<E>(&E::GetDenom),
                        Put<E>(&E::SetDenom));
    new TEEEEingang(Get<E>(&E::GetSource), Put<E>(&E::SetSource));
    new TEEELinie();
    CommonEntries::PositionAndSize();
    new TEEELinie();
    new TEEEFont(
        QT_TRANSLATE_NOOP("gaugix::Properties", "Schriftart"),
        [](TGXElement& element, FontRecord& font) { static_cast<T&>(element).GetFont(font); },
        [](TGXElement& element, const FontRecord& font) {
            // The cast relies on the listing being registered for kRemoteLabel, the Kind set in
            // the constructor.
            static_cast<T&>(element).SetFont(font);
        });
    CommonEntries::BackgroundAndFrame();
    new TEEELinie();
    new TEEEBeschreibung(100, kRemoteLabelDescription);
    new TEEELinie();
    listing->ScrollBox()->hide();
}

} // namespace gaugix
