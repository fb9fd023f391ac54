/*
 * Stacks the picture widgets in an inner panel, shows the one that the element's value selects,
 * and fits picture and instrument to each other by view mode. UpdateDisplay turns the value into
 * an index, showPicture swaps the visible widget, layoutImage sizes it to the panel and adaptSize
 * sizes the instrument to the picture. PanelResize repeats the layout for a new size. Listing rows
 * and file keys are statics shared by all instances, so some getters also switch them to the
 * instance being read. RegisterFileSet must run before an instance is constructed, because the
 * constructor copies s_fileSet.
 */
#include "picture_display.h"

#include "elements/colors.h"
#include "elements/common_keys.h"
#include "elements/edit_panel.h"
#include "elements/fonts.h"
#include "picture_image.h"
#include "project/file_load.h"
#include "project/file_set_builder.h"
#include "project/project_paths.h"
#include "properties/common_entries.h"
#include "properties/ee_choice_entries.h"
#include "properties/ee_file_entries.h"
#include "properties/ee_font_entry.h"
#include "properties/ee_layout_entries.h"
#include "properties/ee_listing.h"
#include "properties/ee_number_entries.h"
#include "properties/ee_text_entries.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <algorithm>

namespace gaugix {

namespace {
constexpr int kCaptionLeft = 4;
constexpr int kPictureCaptionTop = 2;
constexpr uint32_t kReadOnlyFieldColor = 0xF0F0F0;

// QT_TRANSLATE_NOOP only marks the text; the lookup later uses this exact wording as its key, so
// any change to it also needs the translations updated.
constexpr const char* kPictureDisplayDescription = QT_TRANSLATE_NOOP(
    "gaugix::Properties",
    "Bildanzeige für die Formate PNG, BMP und JPG. Es können bis zu 10 Bilder hinterlegt "
    "werden. Jedem Bild ist ein Index zugeordnet über welchen es über den Eingang angewählt "
    "werden kann. Ein Eingangswert von 0 blendet das Instrument aus, ein Wert von 1 zeigt "
    "Bild 1 usw.. Zwischenwerte werden aufgerundet.\rDas Instrument ist genauso zur "
    "statischen Anzeige eines Bildes geeignet. Der Eingang bleibt in diesem Fall frei.");

// One listing and one file set serve every picture display; the instrument the
// panel shows switches their rows and keys.
std::array<TFLEintrag*, kMaxPictures> s_fileKeys{};
// Guarded pointers turn null when their row is deleted, which is why the users below test them
// before each access.
std::array<QPointer<TEEEintrag>, kMaxPictures> s_fileEntries{};
QPointer<TEEEIntPaar> s_sizeEntry;

// Gives "picFile3" for index 3. The result is the key in the project file, so another spelling
// would no longer match names already stored.
std::string fileKey(int index) {
    return "picFile" + std::to_string(index);
}

// The number goes in after translation, so one translated text serves all rows: index 3 gives
// "(=3)", the input value that selects this picture.
QString fileCaption(int index) {
    return QCoreApplication::translate("gaugix::Properties", "Bilddatei (=%1)").arg(index);
}

// Picture numbers start at 1 while the arrays start at 0, so code that passes this check subtracts
// 1. With ten pictures, 0 and 11 are refused.
bool validIndex(int index) {
    return index >= 1 && index <= kMaxPictures;
}

// A computed size shows in the listing's grey, so it does not invite typing.
void setReadOnly(QLineEdit* edit, bool readOnly) {
    // updateSizeEntry runs on every layout pass; without a change of state the palette is left
    // alone.
    if (edit->isReadOnly() == readOnly)
        return;
    edit->setReadOnly(readOnly);
    if (!readOnly) {
        edit->setPalette(QPalette()); // back to the row's colours
        return;
    }
    // Only the base colour of a copy is changed, so the row keeps its other palette roles.
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, ToQColor(kReadOnlyFieldColor));
    edit->setPalette(palette);
}
} // namespace

TGXPicture::TGXPicture(ElementContext& context) : TGXElement(context) {
    Kind = kPicture;
    Input.InputKind = kInputExpression;
    FileSet = s_fileSet;
    // The size is set before the inner panel exists, since the geometries below are derived from
    // it: 200 - 12 gives 188. PanelResize then replaces the provisional margin of 6 by the real
    // frame width.
    resize(200, 200);
    InitValue = 1.0;

    m_innerPanel = new QWidget(this);
    m_innerPanel->setGeometry(6, 6, width() - 12, height() - 12);
    FillBackground(m_innerPanel, kPanelColor);
    // All widgets are created here, whatever the quantity in use. After construction no slot of
    // m_images is null, and showPicture, adaptSize and SetPicFile rely on that when they index
    // without a null test.
    for (int k = 1; k <= kMaxPictures; ++k) {
        auto* image = new TPictureImage(m_innerPanel);
        image->setGeometry(0, 0, width() - 12, height() - 12);
        // Only the current picture is on show.
        image->setVisible(k == m_current);
        m_images[k - 1] = image;
    }
    m_captionLabel = new QLabel(m_innerPanel);
    m_captionLabel->move(kCaptionLeft, kPictureCaptionTop);
    SetTextColor(m_captionLabel, m_fontColor);
    // The caption is a sibling of the pictures and would be covered by them if it were not on top.
    m_captionLabel->raise();

    PanelResize();
    CreateEditComp();
    IsDisplay = true;
}

TGXPicture* TGXPicture::CreateOnCanvas(ElementContext& context) {
    auto* picture = new TGXPicture(context);
    picture->show();
    return picture;
}

// Returns null for an index outside the range, so callers must test the result.
TPictureImage* TGXPicture::Image(int index) const {
    return validIndex(index) ? m_images[index - 1] : nullptr;
}

std::string TGXPicture::PicturePath(const std::string& name) const {
    // The property panel stores a file from the project directory by its bare name.
    const std::string none;
    return MakeAbsolute(name, Context().ProjectDir != nullptr ? *Context().ProjectDir : none);
}

// The new picture is put in place before show(), so the instrument does not reappear with the old
// one. EditOnly remembers that the value was 0 and is cleared only here, by the next value that
// selects a picture.
void TGXPicture::UpdateDisplay() {
    const int index = SelectPicture(Value(), m_picQty);
    if (index == 0) {
        hideUntilEdited();
        return;
    }
    showPicture(index);
    if (EditOnly) {
        show();
        EditOnly = false;
    }
}

// Hidden outside editing and the compile-state display until a value selects a
// picture again; while editing, picture 1 stands in.
void TGXPicture::hideUntilEdited() {
    // Acts only on the change to 0. Further ticks with 0 end here and leave alone whatever
    // visibility the instrument has been given since.
    if (EditOnly)
        return;
    EditOnly = true;
    TEditPanel* editPanel = Context().EditPanel;
    if (editPanel != nullptr && editPanel->EditMode())
        showPicture(1);
    else
        hide();
}

// A tick that selects the same picture again returns at once. The old widget must be hidden before
// m_current moves on, because m_current is the only record of which one is visible; adaptSize
// comes last because it reads the new m_current.
void TGXPicture::showPicture(int index) {
    if (index == m_current || !validIndex(index))
        return;
    m_images[m_current - 1]->hide();
    m_current = index;
    // The picture may have been laid out for another size of the instrument.
    layoutImage(m_current);
    m_images[m_current - 1]->show();
    adaptSize();
}

// Sets how the picture is drawn and how large its widget is. Orig passes false for both flags,
// which makes TargetRect use the natural size. A 400 x 200 picture drawn proportionally in a
// widget 188 wide and at least 94 high comes out as 188 x 94.
void TGXPicture::layoutImage(int index) {
    TPictureImage* image = Image(index);
    if (image == nullptr || !image->HasPicture())
        return;
    const PictureViewMode shownAs = mode();
    image->SetScaling(shownAs == PictureViewMode::Fit || shownAs == PictureViewMode::FixWidth ||
                          shownAs == PictureViewMode::FixHeight,
                      shownAs == PictureViewMode::Stretch);
    const PixelSize panel{m_innerPanel->width(), m_innerPanel->height()};
    PixelSize bounds = panel;
    // Fit shrinks the widget itself to the picture's shape; the other modes give it the whole
    // panel.
    if (shownAs == PictureViewMode::Fit)
        bounds = FitImageSize({image->PictureSize().width(), image->PictureSize().height()}, panel);
    image->setGeometry(0, 0, bounds.Width, bounds.Height);
}

// Sizes the instrument by the current picture alone, whichever one was just loaded or laid out.
// Width and height are optional results, and a missing one leaves that side as it is.
void TGXPicture::adaptSize() {
    const TPictureImage* image = m_images[m_current - 1];
    if (!image->HasPicture())
        return;
    // Kept so that relayoutIfHidden can tell whether the size really changed, since a checked
    // setter need not take the value it is given.
    const QSize before = size();
    const SizeAdaptation adapted =
        AdaptInstrumentSize(mode(), {image->PictureSize().width(), image->PictureSize().height()},
                            {width(), height()}, GetFrameWidth());
    if (adapted.Width) {
        // The natural size is taken whatever it is; only the height is checked.
        if (mode() == PictureViewMode::Orig)
            resize(std::max(*adapted.Width, 0), height());
        else
            SetWidthChecked(*adapted.Width);
    }
    if (adapted.Height)
        SetHeightChecked(*adapted.Height);
    relayoutIfHidden(before);
}

// A widget that is not visible gets its resize event only when it is shown; the
// size entry and a saved file must see the adapted layout before that.
void TGXPicture::relayoutIfHidden(QSize before) {
    // PanelResize calls adaptSize, which comes back here. The recursion ends as soon as a pass
    // leaves the size unchanged, so AdaptInstrumentSize must settle on a size for a given picture
    // and mode.
    if (!isVisible() && size() != before)
        PanelResize();
}

void TGXPicture::PanelResize() {
    if (m_innerPanel == nullptr)
        return; // a resize during construction
    const int fw = GetFrameWidth();
    // Takes the frame off both sides: 200 with a frame of 6 gives 188, and 10 with a frame of 8
    // gives 0 instead of -6. A negative frame cannot make the panel larger than the instrument,
    // and the 64-bit product keeps a huge frame width from overflowing.
    const auto inner = [fw](int outer) {
        return static_cast<int>(std::clamp(outer - 2LL * fw, 0LL, static_cast<long long>(outer)));
    };
    // The panel comes first because layoutImage reads its size, and the size entry follows
    // adaptSize so that it shows the adapted values.
    m_innerPanel->setGeometry(fw, fw, inner(width()), inner(height()));
    layoutImage(m_current);
    adaptSize();
    updateSizeEntry();
    EditSync();
    if (Context().EditPanel != nullptr)
        Context().EditPanel->RefreshMarks();
}

void TGXPicture::updateSizeEntry() const {
    // The row belongs to whichever instrument the panel shows; without this test another display
    // being resized would write its size into it.
    if (s_sizeEntry == nullptr || TPropertyEditor::CurrentElement() != this)
        return;
    const PictureViewMode shownAs = mode();
    // FixHeight locks the first field, FixWidth the second and Orig both, while Fit and Stretch
    // leave both open.
    setReadOnly(s_sizeEntry->Edit1(),
                shownAs == PictureViewMode::FixHeight || shownAs == PictureViewMode::Orig);
    setReadOnly(s_sizeEntry->Edit2(),
                shownAs == PictureViewMode::FixWidth || shownAs == PictureViewMode::Orig);
    // Update takes a non-const element, but this method has to be const for ShowViewMode to call
    // it.
    s_sizeEntry->Update(const_cast<TGXPicture&>(*this));
}

// With the name "Foto" and the source "A" the caption is "Foto=A", "Foto" or "=A", depending on
// the switches, and empty when both are off. The label is in no layout, so it has to be resized to
// its text.
void TGXPicture::UpdateCaption() {
    std::string caption;
    if (m_showName && m_showSource)
        caption = GetDenom() + "=" + GetSource();
    else if (m_showName)
        caption = GetDenom();
    else if (m_showSource)
        caption = "=" + GetSource();
    m_captionLabel->setText(QString::fromStdString(caption));
    m_captionLabel->adjustSize();
}

void TGXPicture::SourceChanged() {
    UpdateCaption();
}

void TGXPicture::SetInitValue(double value) {
    // The base class must take the value first, because UpdateDisplay selects by Value().
    TGXElement::SetInitValue(value);
    UpdateDisplay();
    EditSync();
}

int32_t TGXPicture::GetViewMode() const {
    return m_viewMode;
}

int32_t TGXPicture::ShowViewMode() const {
    updateSizeEntry();
    return m_viewMode;
}

void TGXPicture::SetViewMode(int32_t viewMode) {
    // Refusing numbers outside the range keeps the cast in mode() on real modes.
    if (viewMode < 0 || viewMode >= kPictureViewModeCount || viewMode == m_viewMode)
        return;
    m_viewMode = viewMode;
    // Pictures above the quantity are skipped; showPicture lays a picture out again before it
    // appears.
    for (int k = 1; k <= m_picQty; ++k)
        layoutImage(k);
    adaptSize();
    updateSizeEntry();
    EditSync();
    if (Context().EditPanel != nullptr)
        Context().EditPanel->RefreshMarks();
}

// Reading the quantity also sets the shared file keys and rows for this instance, so the call is
// more than a plain getter.
int32_t TGXPicture::GetPicQty() const {
    showFileEntries();
    return m_picQty;
}

// A quantity of 0 becomes 1 and 15 becomes 10. Names and pictures above a lowered quantity stay in
// memory and come back when it is raised again.
void TGXPicture::SetPicQty(int32_t quantity) {
    quantity = std::clamp(quantity, 1, kMaxPictures);
    if (quantity == m_picQty)
        return;
    m_picQty = quantity;
    showFileEntries();
}

// Only the pictures in use are stored and offered in the panel; picture 1 always is.
void TGXPicture::showFileEntries() const {
    // The keys are switched for this instance even when the panel shows another one, since saving
    // does not depend on the panel. The rows further down change only for the element on show.
    for (int k = 2; k <= kMaxPictures; ++k)
        if (s_fileKeys[k - 1] != nullptr)
            s_fileKeys[k - 1]->Active = k <= m_picQty;
    if (TPropertyEditor::CurrentElement() != this)
        return;
    for (int k = 2; k <= kMaxPictures; ++k)
        if (s_fileEntries[k - 1] != nullptr)
            s_fileEntries[k - 1]->setVisible(k <= m_picQty);
    if (TPropertyEditor::CurrentKind == kPicture)
        TPropertyEditor::ArrangeEntries();
}

std::string TGXPicture::GetPicFile(int index) const {
    return validIndex(index) ? m_fileNames[index - 1] : std::string();
}

// Stores the name as given, not the resolved path, so a bare name still works after the project
// directory has moved.
void TGXPicture::SetPicFile(int index, const std::string& name) {
    if (!validIndex(index))
        return;
    m_fileNames[index - 1] = name;
    TPictureImage* image = m_images[index - 1];
    // A file that cannot be read leaves the picture empty; its name stays stored.
    image->Load(PicturePath(name));
    if (index != m_current)
        image->hide();
    // This lays out the loaded picture, while adaptSize looks at the current one: loading picture
    // 3 while picture 1 is on show keeps the instrument sized for picture 1.
    layoutImage(index);
    adaptSize();
    EditSync();
    if (Context().EditPanel != nullptr)
        Context().EditPanel->RefreshMarks();
}

void TGXPicture::SetShowName(bool show) {
    if (show == m_showName)
        return;
    m_showName = show;
    UpdateCaption();
    EditSync();
}

void TGXPicture::SetShowSource(bool show) {
    if (show == m_showSource)
        return;
    m_showSource = show;
    UpdateCaption();
    EditSync();
}

void TGXPicture::GetFont(FontRecord& font) const {
    // A QFont carries no colour, so the colour comes from the member that SetFont keeps.
    font = FromQFont(m_captionLabel->font(), m_fontColor);
}

void TGXPicture::SetFont(const FontRecord& font) {
    m_fontColor = font.Color;
    m_captionLabel->setFont(ToQFont(font));
    SetTextColor(m_captionLabel, m_fontColor);
    m_captionLabel->adjustSize();
    EditSync();
}

TFLSet& TGXPicture::RegisterFileSet(TFileLoad& fileLoad, ElementContext& context) {
    // The factory holds the context by reference, so the context must live as long as the file set
    // can create instruments.
    TFLSet& set =
        fileLoad.AddSet(kTag, [&context]() -> FileObject* { return CreateOnCanvas(context); });
    s_fileSet = &set;
    using T = TGXPicture;
    FileSetBuilder<T> keys(set);
    CommonKeys::DenomAndSource(keys);
    keys.Bool("showDenom", &T::GetShowName, &T::SetShowName);
    keys.Bool("showSource", &T::GetShowSource, &T::SetShowSource);
    // The choice box in EEInit sets the same mode number and lists the modes in the same order, so
    // a new mode needs the same position in both.
    keys.Enum("viewMode", {"fit", "stretch", "fixWidth", "fixHeight", "orig"}, &T::GetViewMode,
              &T::SetViewMode);
    CommonKeys::PositionAndSize(keys);
    // Registered ahead of the file keys: a save that walks the keys in order calls GetPicQty first
    // and so has the right file keys active for this instrument.
    keys.Integer("picQty", &T::GetPicQty, &T::SetPicQty);
    for (int k = 1; k <= kMaxPictures; ++k) {
        TFLEintrag& key = keys.String(fileKey(k), &T::GetPicFile, &T::SetPicFile, k);
        key.Active = k == 1;
        // The address is kept for showFileEntries, so the key must stay where it is while later
        // keys are added.
        s_fileKeys[k - 1] = &key;
    }
    keys.Real("init", &T::GetInitValue, &T::SetInitValue);
    keys.Font("font", &T::GetFont, &T::SetFont);
    CommonKeys::Frame(keys);
    return set;
}

void TGXPicture::EEInit() {
    using T = TGXPicture;
    using E = TGXElement;
    // The rows below are created without being stored or passed on; they join the registered
    // listing as they are constructed, so the order of the statements is the order of the rows.
    auto* listing = new TEEListing();
    TPropertyEditor::RegisterListing(listing, kPicture);
    new TEEETitel(QT_TRANSLATE_NOOP("gaugix::Properties", "Bildanzeige"));
    new TEEELinie();
    new TEEEZeichenUAuswahl(QT_TRANSLATE_NOOP("gaugix::Properties", "Name"),
                            QT_TRANSLATE_NOOP("gaugix::Properties", "Zeigen"), Get<E>(&E::GetDenom),
                            Put<E>(&E::SetDenom), Get<T>(&T::GetShowName), Put<T>(&T::SetShowName));
    new TEEEEingangUAuswahl(Get<E>(&E::GetSource), Put<E>(&E::SetSource), Get<T>(&T::GetShowSource),
                            Put<T>(&T::SetShowSource));
    new TEEELinie();
    new TEEEAuswahlbox(QT_TRANSLATE_NOOP("gaugix::Properties", "Bildmodus"),
                       {QT_TRANSLATE_NOOP("gaugix::PropertyChoices", "Einpassen"),
                        QT_TRANSLATE_NOOP("gaugix::PropertyChoices", "Strecken"),
                        QT_TRANSLATE_NOOP("gaugix::PropertyChoices", "Feste Breite"),
                        QT_TRANSLATE_NOOP("gaugix::PropertyChoices", "Feste Höhe"),
                        QT_TRANSLATE_NOOP("gaugix::PropertyChoices", "Originalgröße")},
                       Get<T>(&T::ShowViewMode), Put<T>(&T::SetViewMode));
    new TEEELinie();
    CommonEntries::PositionAndSize();
    // Must directly follow PositionAndSize, while the size pair is still the last row. If the last
    // row were of another type the cast would give null, and updateSizeEntry would do nothing.
    s_sizeEntry = dynamic_cast<TEEEIntPaar*>(listing->Entries.back());
    new TEEELinie();
    new TEEEIntFeld(QT_TRANSLATE_NOOP("gaugix::Properties", "Anzahl Bilder"), Get<T>(&T::GetPicQty),
                    Put<T>(&T::SetPicQty));
    for (int k = 1; k <= kMaxPictures; ++k) {
        // Both functions are the same for every row and take the picture number from CurrentIndex,
        // so each row needs its own Index. The casts rely on this listing being used for kPicture
        // elements alone.
        auto* entry = new TEEEBildDatei(
            fileCaption(k),
            [](TGXElement& element) { return static_cast<T&>(element).GetPicFile(CurrentIndex); },
            [](TGXElement& element, const std::string& name) {
                static_cast<T&>(element).SetPicFile(CurrentIndex, name);
            });
        entry->Index = k;
        // A new listing offers picture 1 only, as a new instrument has.
        entry->setVisible(k == 1);
        s_fileEntries[k - 1] = entry;
    }
    new TEEELinie();
    new TEEERealFeld(QT_TRANSLATE_NOOP("gaugix::Properties", "Anfangswert"),
                     Get<E>(&E::GetInitValue), Put<E>(&E::SetInitValue));
    new TEEELinie();
    new TEEEFont(
        QT_TRANSLATE_NOOP("gaugix::Properties", "Schriftart"),
        [](TGXElement& element, FontRecord& font) { static_cast<T&>(element).GetFont(font); },
        [](TGXElement& element, const FontRecord& font) {
            static_cast<T&>(element).SetFont(font);
        });
    CommonEntries::Frame();
    new TEEELinie();
    new TEEEBeschreibung(220, kPictureDisplayDescription);
    // Runs after file rows 2 to 10 have been hidden, so the arrangement starts from the rows of a
    // new instrument.
    TPropertyEditor::ArrangeEntries();
    listing->ScrollBox()->hide();
}

} // namespace gaugix
