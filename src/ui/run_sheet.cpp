#include "run_sheet.h"

#include "elements/colors.h"
#include "elements/edit_panel.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace gaugix {

namespace {
void fillWith(QWidget* widget, uint32_t color) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    widget->setPalette(palette);
}
} // namespace

TRunSheet::TRunSheet(QWidget* sheetArea) : QWidget(sheetArea) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_scrollBox = new QScrollArea(this);
    m_scrollBox->setFrameShape(QFrame::NoFrame);
    m_scrollBox->setWidgetResizable(true);
    m_canvas = new QWidget;
    m_canvas->setFocusPolicy(Qt::StrongFocus);
    m_scrollBox->setWidget(m_canvas);
    layout->addWidget(m_scrollBox);
    fillWith(m_canvas, m_canvasColor);
}

void TRunSheet::SetCanvasColor(uint32_t color) {
    m_canvasColor = color;
    fillWith(m_canvas, color);
    for (QObject* child : m_canvas->children())
        if (auto* panel = qobject_cast<TEditPanel*>(child))
            fillWith(panel, color);
    m_canvas->update();
}

} // namespace gaugix
