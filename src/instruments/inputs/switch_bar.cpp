/*
 * Turns clicks on a bar of up to ten switches into numbers sent to the instrument's channel. A
 * TSwitch only reports its click; SwitchClick changes the pressed states by the current mode and
 * then sends. The constructor creates all ten switches, and PanelResize gives them their places,
 * showing the first m_switchQty and hiding the rest. The file set and the caption entries are
 * statics shared by the bars, so showCaptionEntries adapts them to the bar whose count is read or
 * set. RegisterFileSet has to run before a bar is built, because the constructor copies s_fileSet.
 */
#include "switch_bar.h"

#include "command_sender.h"
#include "elements/colors.h"
#include "elements/common_keys.h"
#include "elements/edit_panel.h"
#include "elements/fonts.h"
#include "elements/frame_shape.h"
#include "instruments/text_measure.h"
#include "project/file_load.h"
#include "project/file_set_builder.h"
#include "properties/common_entries.h"
#include "properties/ee_choice_entries.h"
#include "properties/ee_font_entry.h"
#include "properties/ee_layout_entries.h"
#include "properties/ee_listing.h"
#include "properties/ee_number_entries.h"
#include "properties/ee_text_entries.h"
#include "switch_face.h"

#include <QCoreApplication>
#include <QLabel>

#include <algorithm>

namespace gaugix {

namespace {

constexpr uint32_t kBarBackground = 0xEEEEEE;

// The examples in this text follow the values built in SwitchClick, so a change there has to be
// repeated here. The macro only marks the text for translation; since Qt looks translations up by
// the source text, any edit here also detaches the existing ones.
constexpr const char* kSwitchBarDescription = QT_TRANSLATE_NOOP(
    "gaugix::Properties",
    "Schalterleiste mit 1 bis 10 Schaltelementen. Es sind drei unterschiedliche Modi "
    "möglich:\r"
    "1. Im XOR-Modus ist immer nur ein Schalter gedrückt, wird ein anderer Schalter "
    "gedrückt, löst sich automatisch der zuvor gedrückte. In diesem Modus wird der Index "
    "(0..9) als Wert an die Schnittstelle geschickt. Zum Beispiel mit #5 als Ausgang ergibt "
    "sich der Befehl #5F2; wenn der dritte Schalter von links (bzw. oben) gedrückt wurde.\r"
    "2. Im Modus \"Schaltleiste\" können auch mehrere Schalter gleichzeitig gedrückt sein. "
    "Beim Drücken wird die Schalternummer gefolgt vom Zustand (0 oder 1) gesendet. Bei "
    "Drücken des dritten Schalters ergibt sich #5F20;, wenn er zuvor schon gedrückt war, "
    "ansonsten #5F21; (ist nun gedrückt).\r"
    "3. Beim Modus DIP-Schalter können ebenfalls mehrere Schalter gleichzeitig gedrückt "
    "sein. Der Schalterindex wird binär interpretiert (2 hoch Index) und bei Druck einer "
    "Taste gesendet. Bei gedrückten Tasten 0 und 2 ergibt sich der Wert 5 (=1+4) für den "
    "Ausgang (z.B. #5F5;).");

// Both the registration of the keys and the lookup in showCaptionEntries build the name here; if
// the two differed, Find would not meet the key and its Active mark would stay unchanged.
std::string captionKey(int index) {
    return "caption" + std::to_string(index);
}

} // namespace

TGXSwitch::TGXSwitch(ElementContext& context) : TGXElement(context) {
    Kind = kSwitchBar;
    Input.InputKind = kInputSendChannel;
    FileSet = s_fileSet;
    resize(120, 50);
    Frame()->SetBrushColor(kBarBackground);
    // Switch 1 first, then 0, then the rest: the stacking order of the siblings.
    for (int index : {1, 0, 2, 3, 4, 5, 6, 7, 8, 9}) {
        auto* item = new TSwitch(this);
        item->hide();
        // The index is looked up from the sender's place in m_switches, so the creation order
        // above has no influence on the number that is sent.
        connect(item, &TSwitch::clicked, this, [this](TSwitch* sender) {
            const auto found = std::find(m_switches.begin(), m_switches.end(), sender);
            if (found != m_switches.end())
                SwitchClick(static_cast<int>(found - m_switches.begin()));
        });
        m_switches[static_cast<std::size_t>(index)] = item;
    }
    m_switches[0]->show();
    m_switches[1]->show();
    // Switch 0 starts pressed to agree with m_selected, which starts at 0; the radio mode relies
    // on that pair.
    m_switches[0]->SetPressed(true);
    m_switches[0]->SetCaption(QStringLiteral("Aus"));
    m_switches[1]->SetCaption(QStringLiteral("Ein"));
    // PanelResize takes a null label as the sign that construction is not finished. The label is
    // therefore created after the ten switches, so a layout never meets an empty place in
    // m_switches.
    m_captionLabel = new QLabel(this);
    SetTextColor(m_captionLabel, m_fontColor);
    PanelResize();
    CreateEditComp();
}

TGXSwitch* TGXSwitch::CreateOnCanvas(ElementContext& context) {
    auto* bar = new TGXSwitch(context);
    bar->show();
    return bar;
}

// States change first and the value is sent last, so the command describes the bar as it looks
// after the click. The index is checked because Switch() does not check it.
void TGXSwitch::SwitchClick(int index) {
    if (index < 0 || index >= kMaxSwitches)
        return;
    std::string value;
    TSwitch* clicked = Switch(index);
    switch (m_mode) {
    case ModeRadio:
        // A click on the switch that is already selected neither releases it nor sends again.
        if (index == m_selected)
            return;
        Switch(m_selected)->SetPressed(false);
        m_selected = index;
        clicked->SetPressed(true);
        value = std::to_string(index);
        break;
    case ModeSwitchArray:
        clicked->SetPressed(!clicked->Pressed());
        // Index and new state are joined as text: switch 3 going down gives "31", going up again
        // "30".
        value = std::to_string(index) + (clicked->Pressed() ? "1" : "0");
        break;
    default: {
        clicked->SetPressed(!clicked->Pressed());
        // The mask is built anew from the pressed states, not kept between clicks. Switches 1 and
        // 3 pressed give 2 + 8 = 10; all ten give 1023. Switches beyond m_switchQty may still be
        // pressed from earlier, but the loop leaves them out.
        int mask = 0;
        for (int j = 0; j < m_switchQty; ++j)
            if (Switch(j)->Pressed())
                mask += 1 << j;
        value = std::to_string(mask);
        break;
    }
    }
    SendFromInstrument(*this, 'F', value);
}

// With both flags set, a name "Pump" and a source "#5" give "Pump=#5"; with the source alone the
// text is "=#5". The layout runs afterwards because the flags also decide whether the caption line
// takes up height.
void TGXSwitch::UpdateCaption() {
    std::string caption;
    if (m_showName)
        caption = GetDenom();
    if (m_showSource)
        caption += "=" + GetSource();
    m_captionLabel->setText(QString::fromStdString(caption));
    PanelResize();
}

void TGXSwitch::SourceChanged() {
    UpdateCaption();
}

// Works in two steps: first the caption line is placed and the instrument's height adapted to it,
// then the remaining inner area is divided among the switches in use. The height is read again
// after the first step, so the division uses the adapted value.
void TGXSwitch::PanelResize() {
    if (m_captionLabel == nullptr)
        return; // a resize during construction
    const int fw = GetFrameWidth();
    int c = 0;
    if (m_showName || m_showSource) {
        // Four pixels are added to the text height; the label gets c - 4, which is the text height
        // itself, and starts 2 pixels below the frame.
        c = TextHeightOf(m_captionLabel->font()) + 4;
        m_captionLabel->setGeometry(fw + 4, fw + 2, std::max(width() - 2 * fw - 8, 0), c - 4);
        m_captionLabel->show();
    } else {
        m_captionLabel->hide();
    }
    if (c != m_captionHeight) {
        // The switches keep their size: the instrument grows or shrinks by the
        // caption line. Stored first, so the nested resize sees no change.
        const int change = c - m_captionHeight;
        m_captionHeight = c;
        SetHeightChecked(height() + change);
    }
    const int top = fw + m_captionHeight;
    const int innerWidth = width() - 2 * fw;
    const int innerHeight = height() - top - fw;
    const int n = m_switchQty;
    const int length = m_vertical ? innerHeight : innerWidth;
    // The count is at least 1 through the clamp in SetSwitchQty, so the division is valid. Pixels
    // left over go one each to the first switches: 100 pixels for 3 switches give 34, 33 and 33,
    // and the row ends exactly at the inner edge.
    const int base = length / n;
    int rest = length % n;
    int position = m_vertical ? top : fw;
    for (int i = 0; i < n; ++i) {
        int size = base;
        if (rest > 0) {
            ++size;
            --rest;
        }
        if (m_vertical)
            Switch(i)->setGeometry(fw, position, innerWidth, size);
        else
            Switch(i)->setGeometry(position, top, size, innerHeight);
        position += size;
        Switch(i)->show();
    }
    for (int i = n; i < kMaxSwitches; ++i)
        Switch(i)->hide();
}

// Reading is not free of effects here: it sets the Active marks of the shared caption keys for
// this bar. Without that, the marks could still describe the bar read before it.
int32_t TGXSwitch::GetSwitchQty() const {
    showCaptionEntries();
    return m_switchQty;
}

void TGXSwitch::SetSwitchQty(int32_t count) {
    // The clamp turns 0 into 1 and 12 into 10. PanelResize divides by the count and indexes
    // m_switches with it, so it relies on this range.
    count = std::clamp(count, 1, kMaxSwitches);
    if (count != m_switchQty) {
        m_switchQty = count;
        PanelResize();
        EditSync();
    }
    // Runs even for an unchanged count, since the shared keys may last have been set for another
    // bar.
    showCaptionEntries();
}

void TGXSwitch::showCaptionEntries() const {
    // Switch 0's entry and key always count; the others while their switch is in
    // use. The keys follow whichever switch bar is read (saving writes it next);
    // the panel's entries only the switch bar the panel shows, so saving another
    // one leaves the panel as it is.
    const bool shown = TPropertyEditor::CurrentElement() == this;
    for (int i = 1; i < kMaxSwitches; ++i) {
        const bool used = i < m_switchQty;
        // The entries are held through QPointer, which turns null when an entry is destroyed, so a
        // closed panel leaves no dangling pointer here.
        if (TEEEintrag* entry = s_captionEntries[static_cast<std::size_t>(i)]; entry && shown)
            entry->setVisible(used);
        if (s_fileSet != nullptr)
            if (TFLEintrag* key = s_fileSet->Find(captionKey(i)))
                key->Active = used;
    }
    if (shown && TPropertyEditor::CurrentKind == kSwitchBar)
        TPropertyEditor::ArrangeEntries();
}

// Numbers outside the three modes are ignored, so the default branch in SwitchClick is reached for
// ModeDip only.
void TGXSwitch::SetMode(int32_t mode) {
    // The pressed states stay as they are.
    if (mode < ModeRadio || mode > ModeDip)
        return;
    m_mode = mode;
    EditSync();
}

void TGXSwitch::SetOrientation(int32_t orientation) {
    const bool vertical = orientation == 1;
    if (orientation < 0 || orientation > 1 || vertical == m_vertical)
        return;
    // The switches keep their size; the instrument is built around them anew.
    const int w = Switch(0)->width();
    // Width and height of switch 0 are taken before anything is resized. With no frame or caption,
    // two switches of 60 x 50 side by side (120 x 50) become a column of 60 x 100.
    const int h = Switch(0)->height();
    const int n = m_switchQty;
    const int fw = GetFrameWidth();
    // Set before the resize, so a layout started by the resize already runs in the new direction.
    m_vertical = vertical;
    if (vertical)
        resize(w + 2 * fw, h * n + 2 * fw + m_captionHeight);
    else
        resize(w * n + 2 * fw, h + 2 * fw + m_captionHeight);
    // Called explicitly because Qt delivers no resize event when the size stays the same and holds
    // it back while the widget is hidden.
    PanelResize();
    EditSync();
    if (Context().EditPanel != nullptr)
        Context().EditPanel->RefreshAllOverlays();
    if (TPropertyEditor::CurrentElement() == this)
        TPropertyEditor::RefreshEntries();
}

// If the source is already shown, only the text changes: the caption stays one line high, so the
// instrument keeps its height.
void TGXSwitch::SetShowName(bool show) {
    m_showName = show;
    UpdateCaption();
    EditSync();
}

void TGXSwitch::SetShowSource(bool show) {
    m_showSource = show;
    UpdateCaption();
    EditSync();
}

// Reads all ten captions, while the setter accepts only switches in use. A count lowered from 5 to
// 3 keeps the captions of switches 3 and 4, and they reappear when the count is raised again.
std::string TGXSwitch::GetSwitchCaption(int index) const {
    if (index < 0 || index >= kMaxSwitches)
        return {};
    return Switch(index)->Caption().toStdString();
}

void TGXSwitch::SetSwitchCaption(int index, const std::string& caption) {
    if (index < 0 || index >= m_switchQty)
        return;
    const QString text = QString::fromStdString(caption);
    if (text == Switch(index)->Caption())
        return;
    Switch(index)->SetCaption(text);
    EditSync();
}

// Switch 0 can answer for the bar because SetFont gives the same font and colour to all ten.
void TGXSwitch::GetFont(FontRecord& font) const {
    font = FromQFont(Switch(0)->font(), Switch(0)->FontColor());
}

void TGXSwitch::SetFont(const FontRecord& font) {
    const QFont shown = ToQFont(font);
    // Hidden switches are included, so one that comes into use later already has the right font.
    for (TSwitch* item : m_switches) {
        item->setFont(shown);
        item->SetFontColor(font.Color);
        item->repaint();
    }
    EditSync();
}

// The factory keeps a reference to the context, which therefore has to outlive the file set.
TFLSet& TGXSwitch::RegisterFileSet(TFileLoad& fileLoad, ElementContext& context) {
    TFLSet& set =
        fileLoad.AddSet(kTag, [&context]() -> FileObject* { return CreateOnCanvas(context); });
    s_fileSet = &set;
    using T = TGXSwitch;
    FileSetBuilder<T> keys(set);
    CommonKeys::DenomAndSource(keys);
    keys.Bool("showDenom", &T::GetShowName, &T::SetShowName);
    keys.Bool("showSource", &T::GetShowSource, &T::SetShowSource);
    // The words stand in the order of the numbers the getters return: horz is 0, vert is 1, and
    // the modes below follow the Mode enum.
    keys.Enum("orientation", {"horz", "vert"}, &T::GetOrientation, &T::SetOrientation);
    keys.Enum("mode", {"xor", "switchbar", "dipSwitch"}, &T::GetMode, &T::SetMode);
    CommonKeys::PositionAndSize(keys);
    // The count is registered ahead of the captions because SetSwitchCaption drops a caption whose
    // switch is not yet in use.
    keys.Integer("switchQty", &T::GetSwitchQty, &T::SetSwitchQty);
    for (int i = 0; i < kMaxSwitches; ++i)
        keys.String(captionKey(i), &T::GetSwitchCaption, &T::SetSwitchCaption, i);
    keys.Font("font", &T::GetFont, &T::SetFont);
    CommonKeys::BackgroundAndFrame(keys);
    return set;
}

void TGXSwitch::EEInit() {
    using T = TGXSwitch;
    using E = TGXElement;
    auto* listing = new TEEListing();
    // The listing is registered before the first entry is constructed, and the entries are not
    // handed a listing themselves, so this order has to stay.
    TPropertyEditor::RegisterListing(listing, kSwitchBar);
    new TEEETitel(QT_TRANSLATE_NOOP("gaugix::Properties", "Schalterleiste"));
    new TEEELinie();
    new TEEEZeichenUAuswahl(QT_TRANSLATE_NOOP("gaugix::Properties", "Name"),
                            QT_TRANSLATE_NOOP("gaugix::Properties", "Zeigen"), Get<E>(&E::GetDenom),
                            Put<E>(&E::SetDenom), Get<T>(&T::GetShowName), Put<T>(&T::SetShowName));
    new TEEEAusgangUAuswahl(Get<E>(&E::GetSource), Put<E>(&E::SetSource), Get<T>(&T::GetShowSource),
                            Put<T>(&T::SetShowSource));
    new TEEELinie();
    new TEEEAuswahlbox(QT_TRANSLATE_NOOP("gaugix::Properties", "Ausrichtung"),
                       {QT_TRANSLATE_NOOP("gaugix::PropertyChoices", "Horizontal"),
                        QT_TRANSLATE_NOOP("gaugix::PropertyChoices", "Vertikal")},
                       Get<T>(&T::GetOrientation), Put<T>(&T::SetOrientation));
    new TEEEAuswahlbox(QT_TRANSLATE_NOOP("gaugix::Properties", "Modus"),
                       {QT_TRANSLATE_NOOP("gaugix::PropertyChoices", "XOR - Radioleiste"),
                        QT_TRANSLATE_NOOP("gaugix::PropertyChoices", "Schalterleiste"),
                        QT_TRANSLATE_NOOP("gaugix::PropertyChoices", "DIP-Schalter")},
                       Get<T>(&T::GetMode), Put<T>(&T::SetMode));
    new TEEELinie();
    CommonEntries::PositionAndSize();
    new TEEELinie();
    new TEEEIntFeld(QT_TRANSLATE_NOOP("gaugix::Properties", "Schaltflächen"),
                    Get<T>(&T::GetSwitchQty), Put<T>(&T::SetSwitchQty));
    for (int i = 0; i < kMaxSwitches; ++i) {
        // The lambdas capture nothing and take the switch number from CurrentIndex, so one pair
        // serves all ten entries, told apart by their Index. The cast to T is valid only for
        // elements of the kind the listing is registered for.
        auto* entry = new TEEEZeichenfeld(
            QCoreApplication::translate("gaugix::Properties", "Beschriftung (=%1)").arg(i),
            [](TGXElement& element) {
                return static_cast<T&>(element).GetSwitchCaption(CurrentIndex);
            },
            [](TGXElement& element, const std::string& caption) {
                static_cast<T&>(element).SetSwitchCaption(CurrentIndex, caption);
            });
        entry->Index = i;
        // Kept so that showCaptionEntries can show or hide the entry when the count changes.
        s_captionEntries[static_cast<std::size_t>(i)] = entry;
    }
    new TEEELinie();
    new TEEEFont(
        QT_TRANSLATE_NOOP("gaugix::Properties", "Schriftart"),
        [](TGXElement& element, FontRecord& font) { static_cast<T&>(element).GetFont(font); },
        [](TGXElement& element, const FontRecord& font) {
            static_cast<T&>(element).SetFont(font);
        });
    CommonEntries::BackgroundAndFrame();
    new TEEELinie();
    new TEEEBeschreibung(450, kSwitchBarDescription);
    listing->ScrollBox()->hide();
}

} // namespace gaugix
