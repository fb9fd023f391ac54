/*
 * Offers a text field and a send button, and sends the field's content as a text command on the
 * element's output channel. The button's click and the Enter key in the field both end in Send,
 * which leaves the text in place for sending again. PanelResize lays out everything from the frame
 * width and m_captionHeight; UpdateCaption sets that height and then calls it, so the caption row
 * opens and closes with the display flags. RegisterFileSet should run before the first instance is
 * built, since the constructor copies the static file set pointer.
 */
#include "string_send.h"

#include "command_sender.h"
#include "elements/built_in_pictures.h"
#include "elements/colors.h"
#include "elements/common_keys.h"
#include "elements/fonts.h"
#include "elements/shape_widget.h"
#include "instruments/text_measure.h"
#include "project/file_load.h"
#include "project/file_set_builder.h"
#include "properties/common_entries.h"
#include "properties/ee_color_entry.h"
#include "properties/ee_font_entry.h"
#include "properties/ee_layout_entries.h"
#include "properties/ee_listing.h"
#include "properties/ee_number_entries.h"
#include "properties/ee_text_entries.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QtGlobal>

#include <algorithm>

namespace gaugix {

namespace {

constexpr uint32_t kInputAreaColor = 0x707070;

constexpr const char* kStringSendDescription = QT_TRANSLATE_NOOP(
    "gaugix::Properties",
    "Sendet beliebige im Textfeld eingegebene Zeichenfolge an den in Signalausgang "
    "angegebenen Kanal.\r\nBsp: Zeichenfolge \"Test12\" und Ausgang \"#5\" resultiert in "
    "Ausgabe \"#5STest12;\"");

// Base is the field's background and Text the typed characters. Both are set together on a copy of
// the palette, so callers pass the colour they don't change as well.
void applyEditColors(QLineEdit* edit, uint32_t background, uint32_t text) {
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, ToQColor(background));
    palette.setColor(QPalette::Text, ToQColor(text));
    edit->setPalette(palette);
}

} // namespace

TGXStringSend::TGXStringSend(ElementContext& context) : TGXElement(context) {
    Kind = kStringSend;
    Input.InputKind = kInputSendChannel;
    FileSet = s_fileSet;
    resize(200, 50);
    // Created first because Qt stacks later siblings above earlier ones: the area has to lie
    // behind the button and the field.
    m_inputArea = new ShapeWidget(this, kInputAreaColor, kInputAreaColor);
    m_inputArea->setGeometry(6, 6, width() - 12, height() - 12);
    m_image = BuiltInPicture(QStringLiteral("ausgang4"));
    m_button = new QToolButton(this);
    m_button->setGeometry(8, 8, width() - 16, height() - 16);
    m_button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    connect(m_button, &QToolButton::clicked, this, &TGXStringSend::Send);
    m_edit = new QLineEdit(this);
    m_edit->setGeometry(8, 8, width() - 16, height() - 16);
    m_edit->setFrame(false);
    m_edit->installEventFilter(this);
    applyEditColors(m_edit, m_editColor, m_fontColor);
    // Keep this the last child created: PanelResize tests this pointer alone and takes a set label
    // as proof that area, button and field exist.
    m_captionLabel = new QLabel(this);
    m_captionLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_captionLabel->hide();
    // The resize above came before the children existed, so the first real layout happens here.
    PanelResize();
    IsDisplay = false;
    CreateEditComp();
}

TGXStringSend* TGXStringSend::CreateOnCanvas(ElementContext& context) {
    auto* item = new TGXStringSend(context);
    item->show();
    return item;
}

bool TGXStringSend::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return is the main key, Enter the one on the number pad.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Send();
            return true; // the box never sees the Enter
        }
    }
    return TGXElement::eventFilter(watched, event);
}

// An empty field is sent too: on channel 5 it gives "#5S;".
void TGXStringSend::Send() {
    // Sent exactly as typed: nothing is checked or escaped.
    SendFromInstrument(*this, 'S', m_edit->text().toStdString());
}

// With the name "Cmd" and the source "#5" the caption reads "Cmd => #5", or "=> #5" for the source
// alone.
void TGXStringSend::UpdateCaption() {
    std::string caption;
    if (m_showName && !GetDenom().empty())
        caption = GetDenom() + " ";
    if (m_showSource && !GetSource().empty())
        caption += "=> " + GetSource();
    m_captionLabel->setText(QString::fromStdString(caption));
    // The flags decide, not the text: a shown but empty name still reserves the caption row. The
    // height has to be set before PanelResize, which reads it.
    if (m_showName || m_showSource) {
        m_captionHeight = TextHeightOf(m_captionLabel->font());
        m_captionLabel->show();
    } else {
        m_captionHeight = 0;
        m_captionLabel->hide();
    }
    PanelResize();
}

void TGXStringSend::SourceChanged() {
    UpdateCaption();
}

// Divides the space inside the frame into a caption row, the field and a square button at the
// right. At 200 x 50 with a frame of 4 and no caption, the area is 192 x 42, the field starts at
// 5, 5 with 149 x 40, and the button starts at 153, 3 with a side of 44.
void TGXStringSend::PanelResize() {
    if (m_captionLabel == nullptr)
        return; // a resize during construction
    const int fw = GetFrameWidth();
    const int W = width();
    const int H = height();
    const int ch = m_captionHeight;
    int areaTop = fw;
    int areaHeight = H - 2 * fw;
    if (ch > 0) {
        // A caption 14 pixels high moves the area's top from 4 to 23 and leaves it 23 of the 42
        // pixels in the example above.
        areaTop = fw + ch + 5;
        areaHeight = H - areaTop - fw;
    }
    const int areaWidth = W - 2 * fw;
    m_inputArea->setGeometry(fw, areaTop, areaWidth, areaHeight);
    m_captionLabel->setGeometry(fw + 6, fw + 3, W - 2 * fw - 6, ch);
    // The button is about as wide as the area is high, so a taller element takes width from the
    // field.
    const int editWidth = areaWidth - areaHeight - 1;
    m_edit->setGeometry(fw + 1, areaTop + 1, editWidth, areaHeight - 2);
    const int buttonWidth = areaHeight + 2;
    m_button->setGeometry(editWidth + fw, areaTop - 1, buttonWidth, buttonWidth);
    const int imageSize = buttonWidth - 4;
    // The width of the last scaled image tells whether the size changed; a resize that keeps it,
    // such as a wider element of equal height, skips the scaling. It starts from m_image again, so
    // repeated resizing doesn't add up losses.
    if (imageSize != m_scaledImage.width()) {
        m_scaledImage = ScaledGlyphImage(m_image, imageSize);
        m_button->setIcon(QPixmap::fromImage(m_scaledImage));
        m_button->setIconSize(QSize(imageSize, imageSize));
    }
}

void TGXStringSend::SetShowName(bool show) {
    m_showName = show;
    UpdateCaption();
    EditSync();
}

void TGXStringSend::SetShowSource(bool show) {
    m_showSource = show;
    UpdateCaption();
    EditSync();
}

void TGXStringSend::GetFont(FontRecord& font) const {
    font = FromQFont(m_edit->font(), m_fontColor);
}

// Reaches the field but not the caption label, so the caption height stays valid and no new layout
// is needed.
void TGXStringSend::SetFont(const FontRecord& font) {
    m_fontColor = font.Color;
    m_edit->setFont(ToQFont(font));
    applyEditColors(m_edit, m_editColor, m_fontColor);
    EditSync();
}

void TGXStringSend::SetEditColor(uint32_t color) {
    m_editColor = color;
    applyEditColors(m_edit, m_editColor, m_fontColor);
    EditSync();
}

std::string TGXStringSend::GetEditText() const {
    return m_edit->text().toStdString();
}

// Fills the field without sending. It serves the "edittext" key and has no entry in the property
// listing, so there is no EditSync.
void TGXStringSend::SetEditText(const std::string& text) {
    m_edit->setText(QString::fromStdString(text));
}

TFLSet& TGXStringSend::RegisterFileSet(TFileLoad& fileLoad, ElementContext& context) {
    // The factory holds context by reference, so context has to outlive the file set.
    TFLSet& set =
        fileLoad.AddSet(kTag, [&context]() -> FileObject* { return CreateOnCanvas(context); });
    s_fileSet = &set;
    using T = TGXStringSend;
    FileSetBuilder<T> keys(set);
    CommonKeys::DenomAndSource(keys);
    keys.Bool("showName", &T::GetShowName, &T::SetShowName);
    keys.Bool("showSource", &T::GetShowSource, &T::SetShowSource);
    CommonKeys::PositionAndSize(keys);
    keys.Font("font", &T::GetFont, &T::SetFont);
    keys.Color("bckGndColor", &TGXElement::GetBckGndColor, &TGXElement::SetBckGndColor);
    keys.Color("editBackColor", &T::GetEditColor, &T::SetEditColor);
    CommonKeys::Frame(keys);
    // Stores what stands in the field, so a project opens with the text it was saved with.
    keys.String("edittext", &T::GetEditText, &T::SetEditText);
    return set;
}

void TGXStringSend::EEInit() {
    using T = TGXStringSend;
    using E = TGXElement;
    auto* listing = new TEEListing();
    // Registered before the entries, which are created without naming a listing.
    TPropertyEditor::RegisterListing(listing, kStringSend);
    new TEEETitel(QT_TRANSLATE_NOOP("gaugix::Properties", "Zeichenausgabe"));
    new TEEELinie();
    new TEEEZeichenUAuswahl(QT_TRANSLATE_NOOP("gaugix::Properties", "Name"),
                            QT_TRANSLATE_NOOP("gaugix::Properties", "Zeigen"), Get<E>(&E::GetDenom),
                            Put<E>(&E::SetDenom), Get<T>(&T::GetShowName), Put<T>(&T::SetShowName));
    new TEEEAusgangUAuswahl(Get<E>(&E::GetSource), Put<E>(&E::SetSource), Get<T>(&T::GetShowSource),
                            Put<T>(&T::SetShowSource));
    new TEEELinie();
    CommonEntries::PositionAndSize();
    new TEEELinie();
    new TEEEFont(
        QT_TRANSLATE_NOOP("gaugix::Properties", "Schriftart"),
        [](TGXElement& element, FontRecord& font) { static_cast<T&>(element).GetFont(font); },
        [](TGXElement& element, const FontRecord& font) {
            // The cast relies on the listing being registered for kStringSend, the Kind set in the
            // constructor.
            static_cast<T&>(element).SetFont(font);
        });
    new TEEEFarbe(QT_TRANSLATE_NOOP("gaugix::Properties", "Hintergrundfarbe"),
                  Get<E>(&E::GetBckGndColor), Put<E>(&E::SetBckGndColor));
    new TEEEFarbe(QT_TRANSLATE_NOOP("gaugix::Properties", "Farbe Schriftfeld"),
                  Get<T>(&T::GetEditColor), Put<T>(&T::SetEditColor));
    CommonEntries::Frame();
    new TEEELinie();
    new TEEEBeschreibung(120, kStringSendDescription);
    new TEEELinie();
    listing->ScrollBox()->hide();
}

} // namespace gaugix
