#include "edit_panel.h"

#include "gx_element.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace gaugix {

TEditPanel::TEditPanel(QWidget* canvas) : QWidget(canvas), m_canvas(canvas) {
    setGeometry(canvas->rect());
    canvas->installEventFilter(this);
    hide();
}

void TEditPanel::SetEditMode(bool on) {
    if (on == m_editMode)
        return;
    m_editMode = on;
    if (on) {
        setGeometry(m_canvas->rect());
        show();
        raise();
    } else {
        hide();
        UnmarkAll();
    }
}

TEditComp* TEditPanel::CreateOverlay(TGXElement* element) {
    auto* overlay = new TEditComp(this, element);
    m_overlays.push_back(overlay);
    SyncOverlay(overlay);
    overlay->show();
    return overlay;
}

void TEditPanel::RemoveOverlay(TEditComp* overlay) {
    std::erase(m_overlays, overlay);
    delete overlay;
}

void TEditPanel::SyncOverlay(TEditComp* overlay) {
    TGXElement* element = overlay->Element();
    overlay->setGeometry(element->geometry());
    overlay->SetSnapshot(element->grab());
}

void TEditPanel::RefreshAllOverlays() {
    for (TEditComp* overlay : m_overlays)
        SyncOverlay(overlay);
}

bool TEditPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_canvas && event->type() == QEvent::Resize)
        setGeometry(m_canvas->rect());
    return QWidget::eventFilter(watched, event);
}

TEditComp::TEditComp(TEditPanel* panel, TGXElement* element)
    : QWidget(panel), m_panel(panel), m_element(element) {}

void TEditComp::SetSnapshot(const QPixmap& snapshot) {
    m_snapshot = snapshot;
    update();
}

void TEditComp::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_snapshot);
}

void TEditComp::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit m_panel->elementClicked(m_element);
}

} // namespace gaugix
