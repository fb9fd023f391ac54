#include "run_sheet.h"

#include "elements/colors.h"
#include "elements/edit_panel.h"
#include "elements/gx_element.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace gaugix {

TRunSheet::TRunSheet(QWidget* sheetArea) : QWidget(sheetArea) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_scrollBox = new QScrollArea(this);
    m_scrollBox->setFrameShape(QFrame::NoFrame);
    // The canvas fills the visible area and grows beyond it with its content.
    m_scrollBox->setWidgetResizable(true);
    m_canvas = new QWidget;
    m_canvas->setFocusPolicy(Qt::StrongFocus);
    m_scrollBox->setWidget(m_canvas);
    layout->addWidget(m_scrollBox);
    FillBackground(m_canvas, m_canvasColor);
    m_canvas->installEventFilter(this);
    // Key preview: keys for controls on this sheet pass here first.
    qApp->installEventFilter(this);
}

TRunSheet::~TRunSheet() {
    qApp->removeEventFilter(this);
}

void TRunSheet::SetCanvasColor(uint32_t color) {
    m_canvasColor = color;
    FillBackground(m_canvas, color);
    // The edit panel paints nothing of its own: the canvas's colour and the
    // instruments below show through it (their overlays are transparent in place).
    m_canvas->update();
}

bool TRunSheet::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        if (KeyPreview && watched->isWidgetType() && isAncestorOf(static_cast<QWidget*>(watched)))
            return KeyPreview(static_cast<QKeyEvent*>(event));
        break;
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved:
        if (watched == m_canvas)
            scheduleFit();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        // The application filter sees the instruments' own moves and resizes.
        if (watched->parent() == m_canvas && qobject_cast<TGXElement*>(watched) != nullptr)
            scheduleFit();
        break;
    default:
        break;
    }
    return false;
}

void TRunSheet::scheduleFit() {
    if (m_fitPending)
        return;
    // Loading a project moves every instrument several times: fit once afterwards.
    m_fitPending = true;
    QMetaObject::invokeMethod(
        this, [this] { FitCanvas(); }, Qt::QueuedConnection);
}

void TRunSheet::FitCanvas() {
    m_fitPending = false;
    int right = 0;
    int bottom = 0;
    for (QObject* child : m_canvas->children())
        if (auto* element = qobject_cast<TGXElement*>(child)) {
            right = std::max(right, element->x() + element->width());
            bottom = std::max(bottom, element->y() + element->height());
        }
    if (m_canvas->minimumSize() == QSize(right, bottom))
        return;
    m_canvas->setMinimumSize(right, bottom);
    // The scroll box sizes its canvas and scroll bars again at once.
    QEvent request(QEvent::LayoutRequest);
    QApplication::sendEvent(m_scrollBox, &request);
}

void TRunSheet::Reveal(const QRect& bounds) {
    FitCanvas();
    // The far corner first, then the near one, so a large instrument shows its
    // top left corner.
    // ensureVisible shows the pixels up to, not including, the point given.
    m_scrollBox->ensureVisible(bounds.x() + bounds.width(), bounds.y() + bounds.height(), 0, 0);
    m_scrollBox->ensureVisible(bounds.left(), bounds.top(), 0, 0);
}

} // namespace gaugix
