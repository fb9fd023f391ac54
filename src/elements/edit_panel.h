// Edit mode. The edit panel covers the canvas and holds one overlay per instrument:
// a snapshot of the instrument that receives the mouse, so the real instruments
// never see edit clicks. Overlays are marked (ring frames on the canvas), dragged
// together, moved on a 10-pixel grid by the arrow keys, restacked, deleted, copied
// and pasted; the instruments take the overlays' positions when a move ends. A
// single marked instrument has resize handles on its ring (ResizeHandles).
#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class QKeyEvent;
class QMenu;

namespace gaugix {

class ElementList;
class MarkFrame;
class ResizeHandles;
enum class Alignment;
class TCopyPaste;
class TGXElement;
class TEditComp;

class TEditPanel : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMaxMarked = 100;
    // Pixels the pointer must travel (in x or y) before a press becomes a drag.
    static constexpr int kDragThreshold = 5;
    static constexpr int kGrid = 10;

    // elements: the list whose order is the stacking order; clipboard: copy and
    // paste (may be null where nothing is pasted).
    TEditPanel(QWidget* canvas, ElementList& elements, TCopyPaste* clipboard);
    ~TEditPanel() override;

    bool EditMode() const { return m_editMode; }
    void SetEditMode(bool on);

    TEditComp* CreateOverlay(TGXElement* element);
    void RemoveOverlay(TEditComp* overlay);
    // The overlay takes its instrument's bounds at once and its look at the next paint.
    void SyncOverlay(TEditComp* overlay);
    void RefreshAllOverlays();
    const std::vector<TEditComp*>& Overlays() const { return m_overlays; }

    // Marking: at most kMaxMarked overlays, each with a ring frame on the canvas.
    // Appends the overlay; nothing when it is marked already or the list is full.
    void MarkElement(TEditComp* overlay);
    void MarkInstrument(TGXElement* element);
    void UnmarkAll();
    // Places every frame around its overlay's current bounds and shows it.
    void RefreshMarks();
    const std::vector<TEditComp*>& Marked() const { return m_marked; }
    bool IsMarked(const TGXElement* element) const;
    // The eight handles, shown around a single marked instrument only.
    const ResizeHandles& Handles() const { return *m_handles; }

    void DeleteMarkedElements();
    void CopyFirstMarked();
    // Clones the instrument on the clipboard on top of all others and presents it
    // as a new one.
    void PasteElement();
    // A new instrument (add button, paste) goes where the user looks: the top-left
    // corner of the visible part of the canvas (or the first free place from there),
    // marked alone, its properties shown.
    void PresentNew(TGXElement* element);
    // Where a new instrument meant for at goes: at itself, or one grid step further
    // down and right while another instrument's top-left corner is there, so that
    // nothing new lands exactly on another and looks as if nothing happened.
    QPoint FreePlaceFrom(QPoint at, const TGXElement* placed) const;
    // The canvas point shown at the scroll box's top-left corner (0,0 unscrolled).
    QPoint VisibleTopLeft() const;
    // "Ausrichten": the marked instruments, the first marked the reference.
    void AlignMarked(Alignment how);
    // Ctrl+D: a clone of the first marked instrument, one grid step down and right
    // (or the first free place from there), on top of all others and marked alone.
    // Leaves the clipboard alone.
    void DuplicateFirstMarked();
    // Ctrl+A: marks every instrument, bottom first, as far as kMaxMarked allows.
    void MarkAll();
    // Puts the instrument on top of all others, below the edit layer.
    void BringToFront(TGXElement* element);
    // Restack the instrument of PopupOverlay(); Elements follows the stacking order.
    void BringElementToFront();
    void SendElementToBack();
    TEditComp* PopupOverlay() const { return m_popupOverlay; }
    void SetPopupOverlay(TEditComp* overlay) { m_popupOverlay = overlay; }

    // The run sheet's key preview: true when the key was consumed.
    bool FormKeyDown(QKeyEvent* event);

    // The popups: "Nach Vorne", "Nach Hinten", "Kopieren", "Einfügen", and with two
    // or more marked "Ausrichten"; "Einfügen".
    QMenu* ElementMenu() const { return m_elementMenu; }
    QMenu* AlignMenu() const { return m_alignMenu; }
    QMenu* BackgroundMenu() const { return m_backgroundMenu; }

    // The overlay's mouse events.
    void EditMouseDown(TEditComp* overlay, QMouseEvent* event);
    void EditMouseMove(QMouseEvent* event);
    void EditMouseUp(TEditComp* overlay, QMouseEvent* event);

signals:
    // A click left exactly one instrument marked: its property panel opens.
    void elementClicked(TGXElement* element);
    // The property panel closes (a drag, a click marking none or several, ...).
    void propertyPanelCloseRequested();
    // Edit actions that close the channel table (clicks and drags on the canvas).
    void channelTableCloseRequested();
    // An instrument moved by the arrow keys: the canvas keeps it in view.
    void revealRequested(const QRect& bounds);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A press or release on the canvas outside every overlay.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void buildMenus();
    void buildAlignMenu();
    // Shows "Ausrichten" only with two or more marked, each entry where it can act.
    void showAlignMenuFor(int markedCount);
    // The edit panel above the instruments, the marking frames above it.
    void raiseLayers();
    void closePanels();
    bool isAlive(const TGXElement* element) const;
    QPoint canvasPos(const QMouseEvent* event) const;
    void moveMarkedByArrow(int key);
    void resizeMarkedByArrow(int key);
    // Handles around the one marked overlay while its ring shows; none otherwise.
    void placeHandles();

    QWidget* m_canvas;
    ElementList& m_elements;
    TCopyPaste* m_clipboard;
    bool m_editMode = false;
    std::vector<TEditComp*> m_overlays;
    std::vector<TEditComp*> m_marked;
    std::vector<MarkFrame*> m_markers; // one per entry of m_marked, same order
    std::unique_ptr<ResizeHandles> m_handles;
    bool m_leftDrag = false;
    bool m_rightDrag = false;
    bool m_moved = false;
    // A press on one of several marked instruments: a click marks it alone.
    bool m_markAloneOnRelease = false;
    QPointer<TEditComp> m_pressed;
    QPoint m_dragStart;
    TEditComp* m_popupOverlay = nullptr;
    QMenu* m_elementMenu = nullptr;
    QMenu* m_backgroundMenu = nullptr;
    QMenu* m_alignMenu = nullptr;
    QAction* m_alignSeparator = nullptr;
};

// An instrument's stand-in while editing: its exact bounds, taking the mouse. In
// place it is transparent and the instrument below shows; dragged away it paints a
// snapshot of the instrument, taken when first needed after the instrument
// changed, never by the change itself (loading sets every key of every instrument).
class TEditComp : public QWidget {
public:
    TEditComp(TEditPanel* panel, TGXElement* element);
    TGXElement* Element() const { return m_element; }
    // The instrument as it looks now (grabbed again if it changed since).
    const QPixmap& Snapshot();
    // The instrument changed: the next paint grabs it again.
    void Invalidate();
    bool SnapshotIsStale() const { return m_stale; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TEditPanel* m_panel;
    TGXElement* m_element;
    QPixmap m_snapshot;
    bool m_stale = true;
};

} // namespace gaugix
