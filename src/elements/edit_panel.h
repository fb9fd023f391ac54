// The edit panel covers the canvas in edit mode and holds one overlay per
// instrument: a snapshot of the instrument that receives the mouse, so the real
// instruments never see edit clicks. Marking and dragging build on this.
#pragma once

#include <QWidget>

#include <vector>

namespace gaugix {

class TGXElement;
class TEditComp;

class TEditPanel : public QWidget {
    Q_OBJECT

public:
    explicit TEditPanel(QWidget* canvas);

    bool EditMode() const { return m_editMode; }
    void SetEditMode(bool on);

    TEditComp* CreateOverlay(TGXElement* element);
    void RemoveOverlay(TEditComp* overlay);
    // Bounds and snapshot of the overlay follow its instrument.
    void SyncOverlay(TEditComp* overlay);
    void RefreshAllOverlays();
    void UnmarkAll() {}
    void RefreshMarks() {}

    const std::vector<TEditComp*>& Overlays() const { return m_overlays; }

signals:
    // A click on an instrument's overlay that did not move it.
    void elementClicked(TGXElement* element);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class TEditComp;
    QWidget* m_canvas;
    bool m_editMode = false;
    std::vector<TEditComp*> m_overlays;
};

class TEditComp : public QWidget {
public:
    TEditComp(TEditPanel* panel, TGXElement* element);
    TGXElement* Element() const { return m_element; }
    const QPixmap& Snapshot() const { return m_snapshot; }
    void SetSnapshot(const QPixmap& snapshot);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TEditPanel* m_panel;
    TGXElement* m_element;
    QPixmap m_snapshot;
};

} // namespace gaugix
