/*
 * Lays an edit layer over the canvas on which instruments are marked, dragged, aligned, copied and
 * restacked. Each overlay covers one instrument and hands its mouse events to the panel; a drag
 * moves only overlays, and the release writes their positions to the instruments. m_marked and
 * m_markers run in parallel, so the same index must mean the same instrument in both. Marks and
 * handles are placed from the overlays' geometry, which is why they are refreshed after changes.
 * Side panels and scrolling are requested by signals.
 */
#include "edit_panel.h"

#include "alignment.h"
#include "copy_paste.h"
#include "element_list.h"
#include "element_resize.h"
#include "grid_steps.h"
#include "gx_element.h"
#include "mark_frame.h"
#include "resize_handles.h"
#include "show_in_view.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace gaugix {

TEditPanel::TEditPanel(QWidget* canvas, ElementList& elements, TCopyPaste* clipboard)
    : QWidget(canvas), m_canvas(canvas), m_elements(elements), m_clipboard(clipboard),
      m_handles(std::make_unique<ResizeHandles>(canvas, kGrid, kDragThreshold)) {
    setGeometry(canvas->rect());
    // Lets eventFilter keep the panel as large as the canvas.
    canvas->installEventFilter(this);
    buildMenus();
    hide();
}

TEditPanel::~TEditPanel() = default;

void TEditPanel::buildMenus() {
    m_elementMenu = new QMenu(this);
    connect(m_elementMenu->addAction(tr("Nach Vorne")), &QAction::triggered, this,
            &TEditPanel::BringElementToFront);
    connect(m_elementMenu->addAction(tr("Nach Hinten")), &QAction::triggered, this,
            &TEditPanel::SendElementToBack);
    m_elementMenu->addSeparator();
    connect(m_elementMenu->addAction(tr("Kopieren")), &QAction::triggered, this, [this] {
        // The menu acts on the instrument that was right-clicked, which need not be the first one
        // marked.
        TGXElement* element = m_popupOverlay ? m_popupOverlay->Element() : nullptr;
        if (m_clipboard != nullptr && isAlive(element))
            m_clipboard->CopyElement(*element);
    });
    connect(m_elementMenu->addAction(tr("Einfügen")), &QAction::triggered, this,
            &TEditPanel::PasteElement);

    buildAlignMenu();

    m_backgroundMenu = new QMenu(this);
    connect(m_backgroundMenu->addAction(tr("Einfügen")), &QAction::triggered, this,
            &TEditPanel::PasteElement);
}

void TEditPanel::buildAlignMenu() {
    m_alignSeparator = m_elementMenu->addSeparator();
    m_alignMenu = m_elementMenu->addMenu(tr("Ausrichten"));
    for (const AlignmentEntry& entry : kAlignmentEntries) {
        QAction* action = m_alignMenu->addAction(tr(entry.Caption));
        action->setData(static_cast<int>(entry.How));
        const Alignment how = entry.How;
        connect(action, &QAction::triggered, this, [this, how] { AlignMarked(how); });
    }
    // The number marked is read each time the menu opens, since the marking changes between
    // openings.
    connect(m_elementMenu, &QMenu::aboutToShow, this,
            [this] { showAlignMenuFor(static_cast<int>(m_marked.size())); });
    showAlignMenuFor(0);
}

// With fewer than two marked the submenu and its separator disappear. With exactly two it is
// shown, but the spreading entries are disabled because they need three.
void TEditPanel::showAlignMenuFor(int markedCount) {
    const bool shown = markedCount >= 2;
    m_alignSeparator->setVisible(shown);
    m_alignMenu->menuAction()->setVisible(shown);
    for (QAction* action : m_alignMenu->actions())
        action->setEnabled(markedCount >=
                           MinimumForAlignment(static_cast<Alignment>(action->data().toInt())));
}

void TEditPanel::SetEditMode(bool on) {
    if (on == m_editMode)
        return;
    m_editMode = on;
    if (on) {
        setGeometry(m_canvas->rect());
        ShowInView(*this, *m_canvas); // with an overlay for every instrument
        raiseLayers();
    } else {
        hide();
        UnmarkAll();
    }
}

// The order matters: every raise() puts a widget on top of its siblings, so the panel goes first,
// then the marks, then the handles. Raising the panel last would bury the others.
void TEditPanel::raiseLayers() {
    raise();
    for (MarkFrame* marker : m_markers)
        marker->raise();
    m_handles->Raise();
}

void TEditPanel::closePanels() {
    emit propertyPanelCloseRequested();
    emit channelTableCloseRequested();
}

// Only compares the pointer with the list and does not look into the instrument, so the check
// comes before any use of it.
bool TEditPanel::isAlive(const TGXElement* element) const {
    const auto& all = m_elements.Elements;
    return element != nullptr && std::find(all.begin(), all.end(), element) != all.end();
}

// Drags are measured on the canvas because the overlay moves along with the pointer; a position
// relative to the overlay would shift with every step.
QPoint TEditPanel::canvasPos(const QMouseEvent* event) const {
    return m_canvas->mapFromGlobal(event->globalPosition()).toPoint();
}

TEditComp* TEditPanel::CreateOverlay(TGXElement* element) {
    auto* overlay = new TEditComp(this, element);
    m_overlays.push_back(overlay);
    // A new instrument is on top of the others but always below the edit layer,
    // or it would take the clicks meant for its overlay.
    if (element->parentWidget() == parentWidget())
        element->stackUnder(this);
    SyncOverlay(overlay);
    overlay->show();
    return overlay;
}

// Takes the overlay out of the marking, the popup target and the overlay list, then frees it, so
// the caller must not use the pointer afterwards.
void TEditPanel::RemoveOverlay(TEditComp* overlay) {
    const auto marked = std::find(m_marked.begin(), m_marked.end(), overlay);
    if (marked != m_marked.end()) {
        const auto index = marked - m_marked.begin();
        delete m_markers[static_cast<std::size_t>(index)];
        m_markers.erase(m_markers.begin() + index);
        m_marked.erase(marked);
        // Removing one of two marked leaves a single one, which now gets the handles.
        placeHandles();
    }
    if (m_popupOverlay == overlay)
        m_popupOverlay = nullptr;
    // From the back: a project is cleared newest first.
    const auto listed = std::find(m_overlays.rbegin(), m_overlays.rend(), overlay);
    // A reverse iterator's base() lies one element further on. For A, B, C, finding B gives a base
    // at C, and the base of the next reverse step is B itself.
    if (listed != m_overlays.rend())
        m_overlays.erase(std::next(listed).base());
    delete overlay;
}

// Puts the overlay back on its instrument and has the snapshot taken anew, as the look may have
// changed even if the rectangle did not.
void TEditPanel::SyncOverlay(TEditComp* overlay) {
    TGXElement* element = overlay->Element();
    overlay->setGeometry(element->geometry());
    overlay->Invalidate();
}

void TEditPanel::RefreshAllOverlays() {
    for (TEditComp* overlay : m_overlays)
        SyncOverlay(overlay);
}

// Ignores null, an overlay already marked, and anything beyond kMaxMarked. Overlay and marker are
// appended together, which keeps the indexes of the two lists equal.
void TEditPanel::MarkElement(TEditComp* overlay) {
    if (overlay == nullptr || static_cast<int>(m_marked.size()) >= kMaxMarked ||
        std::find(m_marked.begin(), m_marked.end(), overlay) != m_marked.end())
        return;
    m_marked.push_back(overlay);
    auto* marker = new MarkFrame(m_canvas); // on the canvas, above the edit panel
    marker->PlaceAround(overlay->geometry());
    marker->show();
    marker->raise();
    m_markers.push_back(marker);
    placeHandles();
}

// An instrument without an overlay passes null on, which MarkElement ignores.
void TEditPanel::MarkInstrument(TGXElement* element) {
    if (element != nullptr)
        MarkElement(element->EditComp);
}

void TEditPanel::UnmarkAll() {
    for (MarkFrame* marker : m_markers)
        delete marker;
    m_markers.clear();
    m_marked.clear();
    placeHandles();
}

// Follows the overlays rather than the instruments, so it also fits during a drag that is not yet
// written back. show() is needed because dragging hides the marks.
void TEditPanel::RefreshMarks() {
    for (std::size_t i = 0; i < m_marked.size(); ++i) {
        m_markers[i]->PlaceAround(m_marked[i]->geometry());
        m_markers[i]->show();
        m_markers[i]->raise();
    }
    placeHandles();
}

// Handles appear only for a single marked instrument whose mark is visible; a hidden mark means a
// drag is under way.
void TEditPanel::placeHandles() {
    if (m_marked.size() == 1 && !m_markers.front()->isHidden())
        m_handles->ShowAround(m_marked.front()->Element(), m_marked.front()->geometry());
    else
        m_handles->Hide();
}

bool TEditPanel::IsMarked(const TGXElement* element) const {
    return std::any_of(m_marked.begin(), m_marked.end(), [element](const TEditComp* overlay) {
        return overlay->Element() == element;
    });
}

void TEditPanel::EditMouseDown(TEditComp* overlay, QMouseEvent* event) {
    if (!m_editMode)
        return;
    m_canvas->setFocus();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool onMarked = std::find(m_marked.begin(), m_marked.end(), overlay) != m_marked.end();
    // A right click on a marked instrument keeps the marking for "Ausrichten"; a
    // left press on one of several marked keeps them all, so a drag moves them all,
    // and a click without moving marks it alone when the button comes up.
    const bool keepsMarking =
        onMarked && (event->button() == Qt::RightButton ||
                     (event->button() == Qt::LeftButton && m_marked.size() > 1));
    // Decided on the press but carried out on the release, when it is known whether the press
    // became a drag.
    m_markAloneOnRelease =
        !ctrl && onMarked && event->button() == Qt::LeftButton && m_marked.size() > 1;
    m_pressed = overlay;
    // Ctrl adds to the marking. Ctrl on an instrument already marked changes nothing, as
    // MarkElement skips it.
    if (!ctrl && !keepsMarking)
        UnmarkAll();
    MarkElement(overlay);
    if (event->button() == Qt::LeftButton)
        m_leftDrag = true;
    else if (event->button() == Qt::RightButton)
        m_rightDrag = true;
    m_dragStart = canvasPos(event);
    m_moved = false;
}

void TEditPanel::EditMouseMove(QMouseEvent* event) {
    if (m_marked.empty() || !(m_leftDrag || m_rightDrag))
        return;
    const QPoint pos = canvasPos(event);
    // Until the threshold is passed m_dragStart stays at the press, so small movements add up.
    // Afterwards it advances with every event: a press at 100 and a pointer at 112, then 115,
    // gives steps of 12 and 3, provided 12 passes the threshold.
    const QPoint delta = pos - m_dragStart;
    if (std::abs(delta.x()) >= kDragThreshold || std::abs(delta.y()) >= kDragThreshold) {
        // Stays set until the next press, so later steps below the threshold still drag. A
        // right-button drag sets it too; nothing moves then, but the menu stays closed on release.
        m_moved = true;
        closePanels();
    }
    // Once past the threshold the overlays follow the pointer exactly, the first
    // pixels included; the instruments stay until the button is released.
    if (m_leftDrag && m_moved) {
        m_dragStart = pos;
        for (TEditComp* overlay : m_marked)
            overlay->move(overlay->pos() + delta);
        for (MarkFrame* marker : m_markers)
            marker->hide();
        m_handles->Hide();
    }
}

void TEditPanel::EditMouseUp(TEditComp* overlay, QMouseEvent* event) {
    // Brings back the marks the drag has hidden, around the overlays' present places.
    RefreshMarks();
    if (m_leftDrag) {
        if (m_moved) {
            // A coordinate above 9000 is refused; unlocking puts the overlay back
            // on its instrument then.
            const std::vector<TEditComp*> marked = m_marked;
            for (TEditComp* moved : marked) {
                TGXElement* element = moved->Element();
                const QPoint target = moved->pos();
                // Both coordinates are set under one lock and target was read beforehand, so the
                // vertical part of the drag does not depend on what happens to the overlay after
                // the first setter.
                element->LockEditSync(true);
                element->SetLeftChecked(target.x());
                element->SetTopChecked(target.y());
                element->LockEditSync(false);
            }
            // Needed a second time: an overlay whose coordinate was refused has gone back, and its
            // mark must follow.
            RefreshMarks();
        } else {
            // A plain click on one of several marked instruments now reduces the marking to that
            // one.
            if (m_markAloneOnRelease && m_pressed != nullptr) {
                UnmarkAll();
                MarkElement(m_pressed);
            }
            emit channelTableCloseRequested();
            // The property panel belongs to one instrument, so a click that leaves several marked,
            // or none, closes it.
            if (m_marked.size() == 1)
                emit elementClicked(m_marked.front()->Element());
            else
                emit propertyPanelCloseRequested();
        }
    } else if (m_rightDrag && !m_moved) {
        closePanels();
        // popup() returns at once and the chosen action runs later, so the target has to be
        // remembered here; RemoveOverlay clears it if the overlay goes first.
        m_popupOverlay = overlay;
        m_elementMenu->popup(event->globalPosition().toPoint());
    }
    m_leftDrag = false;
    m_rightDrag = false;
    m_markAloneOnRelease = false;
    m_pressed = nullptr;
}

// Overlays accept their own presses, so one arriving here hit the background and ends the marking.
void TEditPanel::mousePressEvent(QMouseEvent* event) {
    if (m_editMode) {
        UnmarkAll();
        closePanels();
    }
    event->accept();
}

void TEditPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton)
        m_backgroundMenu->popup(event->globalPosition().toPoint());
    event->accept();
}

void TEditPanel::mouseMoveEvent(QMouseEvent* event) {
    EditMouseMove(event);
    event->accept();
}

// Returns true when the key is used up. Outside edit mode, or with nothing marked, keys other than
// Ctrl+V are left to others.
bool TEditPanel::FormKeyDown(QKeyEvent* event) {
    if (!m_editMode)
        return false;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    if (ctrl && event->key() == Qt::Key_V) {
        // Consumed even with nothing marked: passed on, it would paste again at
        // every control it travels up through.
        PasteElement();
        return true;
    }
    if (m_marked.empty())
        return false;
    switch (event->key()) {
    case Qt::Key_C:
        if (ctrl)
            CopyFirstMarked();
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (event->modifiers() & Qt::ShiftModifier)
            resizeMarkedByArrow(event->key());
        else
            moveMarkedByArrow(event->key());
        break;
    case Qt::Key_Delete:
        DeleteMarkedElements();
        break;
    default:
        break;
    }
    // With something marked no key reaches the focused control.
    return true;
}

// The overlays move first, the marks are redrawn around them, and then the instruments take over
// the overlays' positions. Each overlay steps from its own position, so several marked ones need
// not move by the same distance.
void TEditPanel::moveMarkedByArrow(int key) {
    for (TEditComp* overlay : m_marked) {
        QPoint pos = overlay->pos();
        switch (key) {
        case Qt::Key_Left:
            pos.setX(GridBelow(pos.x(), kGrid));
            break;
        case Qt::Key_Right:
            pos.setX(GridAbove(pos.x(), kGrid));
            break;
        case Qt::Key_Up:
            pos.setY(GridBelow(pos.y(), kGrid));
            break;
        case Qt::Key_Down:
            pos.setY(GridAbove(pos.y(), kGrid));
            break;
        default:
            break;
        }
        overlay->move(pos);
    }
    RefreshMarks();
    for (TEditComp* overlay : m_marked)
        overlay->Element()->move(overlay->pos());
    if (!m_marked.empty())
        emit revealRequested(m_marked.front()->geometry());
}

void TEditPanel::resizeMarkedByArrow(int key) {
    const std::vector<TEditComp*> marked = m_marked;
    for (TEditComp* overlay : marked)
        GrowByGridStep(*overlay->Element(), key, kGrid);
    if (!m_marked.empty())
        emit revealRequested(m_marked.front()->geometry());
}

// Works from a copy of the marking, because UnmarkAll empties m_marked before the instruments are
// destroyed.
void TEditPanel::DeleteMarkedElements() {
    if (m_marked.empty())
        return;
    emit propertyPanelCloseRequested();
    const std::vector<TEditComp*> marked = m_marked;
    UnmarkAll();
    for (TEditComp* overlay : marked) {
        // Destroy also frees the overlay and takes both out of their lists.
        TGXElement* element = overlay->Element();
        if (isAlive(element))
            element->Destroy();
    }
}

void TEditPanel::CopyFirstMarked() {
    if (m_marked.empty() || m_clipboard == nullptr)
        return;
    TGXElement* element = m_marked.front()->Element();
    if (isAlive(element))
        m_clipboard->CopyElement(*element);
}

// An empty clipboard or a vanished original yields null, which PresentNew ignores.
void TEditPanel::PasteElement() {
    if (m_clipboard != nullptr)
        PresentNew(m_clipboard->Paste());
}

// A canvas at (-240, -60) has been scrolled by 240 and 60, so the visible corner is (240, 60). A
// canvas placed at a positive offset gives 0.
QPoint TEditPanel::VisibleTopLeft() const {
    // The canvas sits in the scroll box's viewport, moved up and left by the scroll.
    return {std::clamp(-m_canvas->x(), 0, kMaxCoordinate),
            std::clamp(-m_canvas->y(), 0, kMaxCoordinate)};
}

// Places and shows a new instrument in every mode, but marks it and announces it as clicked only
// in edit mode.
void TEditPanel::PresentNew(TGXElement* element) {
    if (!isAlive(element))
        return;
    const QPoint at = FreePlaceFrom(VisibleTopLeft(), element);
    element->SetLeftChecked(at.x());
    element->SetTopChecked(at.y());
    element->show();
    if (!m_editMode)
        return;
    UnmarkAll();
    MarkInstrument(element);
    // The canvas takes the keys, so the arrow keys move the new instrument at once.
    m_canvas->setFocus();
    emit channelTableCloseRequested();
    emit elementClicked(element);
}

// Steps diagonally until no other instrument has exactly this corner; mere overlap does not count.
// The instrument being placed is left out, or it would block its own position. The search stops
// before either coordinate would exceed kMaxCoordinate, so at the border the returned place may be
// taken.
QPoint TEditPanel::FreePlaceFrom(QPoint at, const TGXElement* placed) const {
    const auto taken = [this, placed](QPoint place) {
        return std::any_of(m_elements.Elements.begin(), m_elements.Elements.end(),
                           [&](const TGXElement* other) {
                               return other != placed && !other->IsSubElement &&
                                      other->parentWidget() == m_canvas && other->pos() == place;
                           });
    };
    while (taken(at) && at.x() + kGrid <= kMaxCoordinate && at.y() + kGrid <= kMaxCoordinate)
        at += QPoint(kGrid, kGrid);
    return at;
}

void TEditPanel::AlignMarked(Alignment how) {
    // Filled in marking order, so the first one marked becomes the reference for Align.
    std::vector<TGXElement*> elements;
    for (TEditComp* overlay : m_marked)
        if (isAlive(overlay->Element()))
            elements.push_back(overlay->Element());
    Align(elements, how);
    RefreshMarks();
}

void TEditPanel::DuplicateFirstMarked() {
    if (m_marked.empty())
        return;
    TGXElement* element = m_marked.front()->Element();
    if (!isAlive(element))
        return;
    TGXElement* copy = element->Clone();
    if (copy == nullptr)
        return;
    // Starts one grid step down and right of the original. As the copy is then the one marked,
    // repeated duplicating continues diagonally from the latest copy.
    const QPoint at = FreePlaceFrom(element->pos() + QPoint(kGrid, kGrid), copy);
    copy->SetLeftChecked(at.x());
    copy->SetTopChecked(at.y());
    copy->show();
    closePanels();
    UnmarkAll();
    MarkInstrument(copy);
    emit revealRequested(copy->geometry());
}

// Marks in list order and stops adding at kMaxMarked, so with very many instruments the rest stay
// unmarked.
void TEditPanel::MarkAll() {
    closePanels();
    UnmarkAll();
    for (TGXElement* element : m_elements.Elements)
        MarkInstrument(element);
}

void TEditPanel::BringElementToFront() {
    BringToFront(m_popupOverlay ? m_popupOverlay->Element() : nullptr);
}

// Three orders have to agree: the instrument among the canvas's children, its overlay within the
// panel, and its place in the element list. Otherwise a click could hit a different instrument
// from the one seen on top.
void TEditPanel::BringToFront(TGXElement* element) {
    if (!isAlive(element))
        return;
    element->stackUnder(this); // the top of the instruments, under the edit layer
    if (element->EditComp != nullptr)
        element->EditComp->raise();
    m_elements.MoveToEnd(element);
    raiseLayers();
}

void TEditPanel::SendElementToBack() {
    TGXElement* element = m_popupOverlay ? m_popupOverlay->Element() : nullptr;
    if (!isAlive(element))
        return;
    // lower() puts the instrument beneath all its siblings, and the overlay and the list entry
    // follow so that the orders still agree.
    element->lower();
    m_popupOverlay->lower();
    m_elements.MoveToStart(element);
    raiseLayers();
}

// Only watches: the base class returns false, so the canvas still handles its own resize.
bool TEditPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_canvas && event->type() == QEvent::Resize)
        setGeometry(m_canvas->rect());
    return QWidget::eventFilter(watched, event);
}

TEditComp::TEditComp(TEditPanel* panel, TGXElement* element)
    : QWidget(panel), m_panel(panel), m_element(element) {}

const QPixmap& TEditComp::Snapshot() {
    if (m_stale) {
        // Cleared before grab(), so an Invalidate arriving during the grab is not wiped out
        // afterwards.
        m_stale = false;
        m_snapshot = m_element->grab();
    }
    return m_snapshot;
}

void TEditComp::Invalidate() {
    if (m_stale)
        return; // a paint is pending already
    m_stale = true;
    update();
}

void TEditComp::paintEvent(QPaintEvent*) {
    // In place the instrument under the edit layer shows through this transparent
    // widget. Only an overlay dragged away from it (or standing in for a hidden
    // one) paints the snapshot: grabbing lays out the whole window first, so
    // grabbing every instrument made opening a large project quadratic.
    if (geometry() == m_element->geometry() && m_element->isVisible())
        return;
    const QPixmap& snapshot = Snapshot();
    QPainter painter(this);
    painter.drawPixmap(0, 0, snapshot);
}

// Qt keeps sending moves and the release to the widget that was pressed, so a drag goes on through
// this overlay even when the pointer leaves it.
void TEditComp::mousePressEvent(QMouseEvent* event) {
    m_panel->EditMouseDown(this, event);
    event->accept();
}

void TEditComp::mouseMoveEvent(QMouseEvent* event) {
    m_panel->EditMouseMove(event);
    event->accept();
}

void TEditComp::mouseReleaseEvent(QMouseEvent* event) {
    m_panel->EditMouseUp(this, event);
    event->accept();
}

} // namespace gaugix
