/*
 * Fills the sheet with a frameless scroll box around the canvas, and paints the canvas colour on
 * the canvas and on edit panels directly inside it.
 */
#include "run_sheet.h"

#include "elements/colors.h"
#include "elements/edit_panel.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace gaugix {

TRunSheet::TRunSheet(QWidget* sheetArea) : QWidget(sheetArea) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_scrollBox = new QScrollArea(this);
    m_scrollBox->setFrameShape(QFrame::NoFrame);
    m_scrollBox->setWidgetResizable(true);
    m_canvas = new QWidget;
    m_canvas->setFocusPolicy(Qt::StrongFocus);
    // The scroll box takes ownership of the canvas, which was created without a parent.
    m_scrollBox->setWidget(m_canvas);
    layout->addWidget(m_scrollBox);
    FillBackground(m_canvas, m_canvasColor);
}

void TRunSheet::SetCanvasColor(uint32_t color) {
    m_canvasColor = color;
    FillBackground(m_canvas, color);
    for (QObject* child : m_canvas->children())
        if (auto* panel = qobject_cast<TEditPanel*>(child))
            FillBackground(panel, color);
    m_canvas->update();
}

} // namespace gaugix
