/*
 * Keeps an instrument in step with the element list, the terminal, its frame and its edit overlay,
 * from construction until detach takes it out again. SetValue and SetText store what arrives from
 * the receive threads and raise NeedsRedraw, leaving the drawing to the GUI. Setters of stored
 * settings finish with EditSync so the overlay follows, and those for position and size refresh
 * the marks after it. The frame's pen shows either the configured colour or the compile state;
 * m_frameColor keeps the first while the second is shown.
 */
#include "gx_element.h"

#include "edit_panel.h"
#include "element_list.h"
#include "frame_shape.h"
#include "project/fl_set.h"
#include "protocol/terminal.h"

#include <QResizeEvent>

#include <algorithm>
#include <cassert>

namespace gaugix {

// With count 2, a one-byte letter followed by a two-byte one moves pos to 1 and then to 3, so
// three bytes are kept. A count of zero or less gives an empty text.
std::string CutToCharacters(const std::string& text, int count) {
    std::size_t pos = 0;
    for (int n = 0; n < count && pos < text.size(); ++n) {
        ++pos;
        // Skip the continuation bytes of a UTF-8 character.
        while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80)
            ++pos;
    }
    return text.substr(0, pos);
}

namespace {
// The counter has no lock and relies on widgets being created on the GUI thread.
uint32_t nextSerial() {
    // Never 0; wraps only after four billion elements.
    static uint32_t last = 0;
    if (++last == 0)
        ++last;
    return last;
}
} // namespace

TGXElement::TGXElement(ElementContext& context)
    : QWidget(context.Canvas), Serial(nextSerial()), m_context(context) {
    m_context.Elements->Add(this);
    Input.Sink = this;
    Input.Owner = this;
    m_text.reserve(kMaxSourceLength); // storing a received text never allocates
    setGeometry(0, 0, 0, 0);
    m_frame = new FrameShape(this);
    m_frame->SetBrushColor(0xFFFFFF);
    m_frame->SetPenColor(m_frameColor);
    m_frame->SetPenWidth(m_frameWidth);
    m_frame->setGeometry(rect());
}

// Virtual calls no longer reach derived classes here, so CollectInputs would list Input alone.
// After Destroy this call does nothing, because detach has already run while the overrides still
// worked.
TGXElement::~TGXElement() {
    detach();
}

void TGXElement::detach() {
    if (m_detached)
        return;
    m_detached = true;
    m_context.Elements->Remove(this);
    {
        // No decode may reach an element that is going away.
        std::lock_guard lock(m_context.Terminal->DecodeLock);
        std::vector<ElementInput*> inputs;
        CollectInputs(inputs);
        for (ElementInput* input : inputs)
            m_context.Terminal->RemoveInput(input);
    }
    // The pointer is cleared after either branch, so a later EditSync returns early and does not
    // touch a freed overlay.
    if (EditComp) {
        if (m_context.EditPanel)
            m_context.EditPanel->RemoveOverlay(EditComp);
        else
            delete EditComp;
        EditComp = nullptr;
    }
}

void TGXElement::Destroy() {
    // Out of every list before the instrument's own parts are torn down.
    detach();
    delete this;
}

// Appends without clearing, so an override can add its own inputs to the same list. Whatever is
// missing from the list stays registered with the terminal when detach runs.
void TGXElement::CollectInputs(std::vector<ElementInput*>& inputs) {
    inputs.push_back(&Input);
}

void TGXElement::SetValue(double value) {
    m_value.store(value, std::memory_order_relaxed);
    m_valueIsNumber.store(true, std::memory_order_relaxed);
    // Stored last and with release order: a thread that reads the flag as true with acquire order
    // also sees the value and its kind.
    NeedsRedraw.store(true, std::memory_order_release);
}

// A string cannot be swapped atomically, so m_textMutex guards it against a reader in Text(). The
// last number stays in m_value; only the kind changes.
void TGXElement::SetText(std::string_view text) {
    {
        std::lock_guard lock(m_textMutex);
        m_text.assign(text);
    }
    m_valueIsNumber.store(false, std::memory_order_relaxed);
    NeedsRedraw.store(true, std::memory_order_release);
}

std::string TGXElement::Text() const {
    std::lock_guard lock(m_textMutex);
    return m_text;
}

void TGXElement::ResetValue() {
    SetValue(InitValue);
    UpdateDisplay();
}

// Leaves ValueIsNumber and NeedsRedraw as they are, so this alone asks for no redraw, unlike
// ResetValue.
void TGXElement::SetInitValue(double value) {
    InitValue = value;
    m_value.store(value, std::memory_order_relaxed);
}

void TGXElement::ShowCompileState() {
    if (IsSubElement)
        return;
    if (Input.SourceValid)
        m_frame->SetPenColor(kCompileValidColor);
    else if (Input.SourceEmpty)
        m_frame->SetPenColor(kCompileEmptyColor);
    else
        m_frame->SetPenColor(kCompileInvalidColor);
}

void TGXElement::ShowCompileStateOfAllInputs() {
    std::vector<ElementInput*> inputs;
    CollectInputs(inputs);
    bool allEmpty = true;
    bool allUsable = true;
    for (const ElementInput* in : inputs) {
        allEmpty = allEmpty && in->SourceEmpty;
        allUsable = allUsable && (in->SourceValid || in->SourceEmpty);
    }
    // Tested first because inputs that are all empty also count as usable. One valid and one empty
    // input give green; a single input that is neither gives pale red.
    if (allEmpty)
        m_frame->SetPenColor(kCompileEmptyColor);
    else if (allUsable)
        m_frame->SetPenColor(kCompileValidColor);
    else
        m_frame->SetPenColor(kCompileInvalidColor);
}

void TGXElement::HideCompileState() {
    if (IsSubElement)
        return;
    m_frame->SetPenColor(m_frameColor);
}

uint32_t TGXElement::ShownFrameColor() const {
    return m_frame->PenColor();
}

uint32_t TGXElement::GetBckGndColor() const {
    return m_frame->BrushColor();
}

void TGXElement::SetBckGndColor(uint32_t color) {
    m_frame->SetBrushColor(color);
    EditSync();
}

void TGXElement::EditSync() {
    if (EditSyncLocked || EditComp == nullptr)
        return;
    if (m_context.EditPanel)
        m_context.EditPanel->SyncOverlay(EditComp);
}

// Setters called between locking and unlocking move the overlay once, at the end. The lock is a
// flag and not a count, so the first unlock ends it even when calls are nested.
void TGXElement::LockEditSync(bool locked) {
    EditSyncLocked = locked;
    if (!locked)
        EditSync();
}

void TGXElement::SetDenom(const std::string& denom) {
    m_denom = CutToCharacters(denom, kMaxDenomLength);
    UpdateCaption();
    EditSync();
}

void TGXElement::SetSource(const std::string& source) {
    // Compiled at the next BuildDependencies; the decoder keeps the old program
    // until then and never reads the text itself.
    Input.Source = CutToCharacters(source, kMaxSourceLength);
    SourceChanged();
    EditSync();
}

void TGXElement::refreshMarks() {
    if (m_context.EditPanel)
        m_context.EditPanel->RefreshMarks();
}

// Both limits are included: 9000 moves the element, while 9001 leaves position, overlay and marks
// untouched.
void TGXElement::SetLeftChecked(int32_t left) {
    if (left > kMaxCoordinate || left < -kMaxCoordinate)
        return;
    move(left, y());
    EditSync();
    refreshMarks();
}

void TGXElement::SetTopChecked(int32_t top) {
    if (top > kMaxCoordinate || top < -kMaxCoordinate)
        return;
    move(x(), top);
    EditSync();
    refreshMarks();
}

void TGXElement::SetWidthChecked(int32_t width) {
    if (width > kMaxCoordinate || width < -kMaxCoordinate)
        return;
    // A negative width within the limit becomes 0: -5 gives 0, but -9001 was already ignored above
    // and keeps the old width.
    resize(std::max(width, 0), height());
    EditSync();
    refreshMarks();
}

void TGXElement::SetHeightChecked(int32_t height) {
    if (height > kMaxCoordinate || height < -kMaxCoordinate)
        return;
    resize(width(), std::max(height, 0));
    EditSync();
    refreshMarks();
}

void TGXElement::SetFrameColor(uint32_t color) {
    m_frameColor = color;
    // Also replaces a compile colour that is being shown.
    m_frame->SetPenColor(color);
    EditSync();
}

void TGXElement::SetFrameWidth(int32_t width) {
    // Wider than any instrument can be draws nothing more, and keeps 2 * width safe.
    m_frameWidth = std::clamp(width, 0, kMaxCoordinate);
    m_frame->SetPenWidth(m_frameWidth);
    // A new frame width causes no resize event, so the layout hook is called directly.
    PanelResize();
    EditSync();
}

void TGXElement::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The frame takes the new size first, so a PanelResize override finds it already fitted.
    m_frame->setGeometry(rect());
    PanelResize();
}

void TGXElement::CreateEditComp() {
    if (m_context.EditPanel && EditComp == nullptr)
        EditComp = m_context.EditPanel->CreateOverlay(this);
}

TGXElement* TGXElement::Clone() {
    if (FileSet == nullptr || !FileSet->CreateObject)
        return nullptr;
    auto* copy = dynamic_cast<TGXElement*>(FileSet->CreateObject());
    if (copy == nullptr)
        return nullptr;
    for (const auto& entry : FileSet->Entries)
        entry->ValueCopy(*this, *copy);
    // Has to follow the copying, since copied position keys would put the clone back at the
    // original's place. A plain move does not sync the overlay, hence the call after it.
    copy->move(0, 0);
    copy->EditSync();
    return copy;
}

} // namespace gaugix
