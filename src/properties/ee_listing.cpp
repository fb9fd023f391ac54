/*
 * Sets up the scroll area that holds one listing's rows and keeps its content as tall as those
 * rows need. The constructor also makes the listing current and resets the shared NextTop, so rows
 * created next stack from its top until another listing is built.
 */
#include "ee_listing.h"

#include "ee_eintrag.h"
#include "elements/colors.h"
#include "property_form.h"

#include <QScrollArea>

#include <algorithm>
#include <cassert>

namespace gaugix {

TEEListing::TEEListing() : QObject(TPropertyEditor::Form()) {
    TPropertyForm* form = TPropertyEditor::Form();
    assert(form && "the property form is created before any listing");
    m_scrollBox = new QScrollArea(form);
    m_scrollBox->setFrameShape(QFrame::NoFrame);
    m_scrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollBox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The content keeps the size that FitContent gives it.
    m_scrollBox->setWidgetResizable(false);
    // Takes the focus from an edit box so that it commits (HidePanel).
    m_scrollBox->setFocusPolicy(Qt::StrongFocus);
    QPalette palette = m_scrollBox->palette();
    palette.setColor(QPalette::Window, ToQColor(kColor));
    m_scrollBox->setPalette(palette);
    m_scrollBox->viewport()->setPalette(palette);
    m_scrollBox->viewport()->setAutoFillBackground(true);

    m_content = new QWidget;
    m_content->setPalette(palette);
    m_content->setAutoFillBackground(true);
    m_content->resize(kEntryWidth, 0);
    // The scroll area takes ownership of m_content, which was made without a parent.
    m_scrollBox->setWidget(m_content);

    form->AddScrollBox(m_scrollBox);
    m_scrollBox->hide();

    TPropertyEditor::SetCurrentListing(this);
    TPropertyEditor::NextTop = 0;
}

// Visible rows at 0 with height 30 and at 30 with height 1 give 31; with no visible row the height
// becomes 0.
void TEEListing::FitContent() {
    int bottom = 0;
    for (TEEEintrag* entry : Entries)
        if (!entry->isHidden())
            bottom = std::max(bottom, entry->y() + entry->height());
    m_content->resize(kEntryWidth, bottom);
}

} // namespace gaugix
