/*
 * Keeps a row of tabs of which one, ActiveIndex, is drawn larger than the rest. A click or a call
 * of SetActive shrinks the old tab, enlarges the new one and then calls OnSelect. Widths must be
 * set before LayoutTabs, which derives Lefts from them; activate and deactivate read both lists.
 */
#include "tab_bar.h"

#include "elements/colors.h"

#include <QPainter>

namespace gaugix {

TTabBar::TTabBar(QWidget* owner, int count) : QWidget(owner), m_count(count) {
    Widths.assign(count, 0);
    Lefts.assign(count, 0);
    for (int i = 0; i < count; ++i) {
        Captions.append(QString());
        auto* tab = new TTabElement(this);
        tab->Index = i;
        tab->DrawImages(1, std::max(height(), 5));
        tab->show();
        Tabs.push_back(tab);
    }
    drawBackground();
}

void TTabBar::SetColor(uint32_t color) {
    m_color = color;
    drawBackground();
}

void TTabBar::LayoutTabs() {
    drawBackground();
    for (int i = 0; i < m_count; ++i) {
        // One pixel separates neighbours: widths 80 and 90 give lefts 2, 83 and 174.
        Lefts[i] = i == 0 ? 2 : Lefts[i - 1] + Widths[i - 1] + 1;
        TTabElement& tab = *Tabs[i];
        tab.Index = i;
        tab.Caption = Captions.value(i);
        tab.OnMouseDown = [this](TTabElement& clicked) { tabMouseDown(clicked); };
        tab.Active = false;
        tab.setGeometry(Lefts[i], 4, Widths[i], height() - 4);
        tab.DrawImages(Widths[i], height());
    }
    // Calls activate rather than SetActive, so a new layout does not report a page change.
    if (ActiveIndex >= 0 && ActiveIndex < m_count)
        activate(*Tabs[ActiveIndex]);
}

void TTabBar::SetActive(int index) {
    if (index < 0 || index >= m_count)
        return;
    // Must run while ActiveIndex still names the old tab. For the same index the tab shrinks and
    // grows again, and OnSelect still runs.
    if (ActiveIndex >= 0 && ActiveIndex < m_count)
        deactivate(*Tabs[ActiveIndex]);
    ActiveIndex = index;
    activate(*Tabs[index]);
    if (OnSelect)
        OnSelect(*this);
}

void TTabBar::tabMouseDown(TTabElement& tab) {
    if (tab.Index == ActiveIndex)
        return;
    SetActive(tab.Index);
}

// The active tab is 2 pixels wider on each side and starts 4 higher, so it overlaps its neighbours
// and has to be raised above them.
void TTabBar::activate(TTabElement& tab) {
    tab.hide();
    tab.Active = true;
    const int i = tab.Index;
    tab.setGeometry(Lefts[i] - 2, 0, Widths[i] + 4, height());
    tab.show();
    tab.raise();
}

void TTabBar::deactivate(TTabElement& tab) {
    tab.hide();
    tab.Active = false;
    const int i = tab.Index;
    tab.setGeometry(Lefts[i], 4, Widths[i], height() - 4);
    tab.show();
}

void TTabBar::drawBackground() {
    m_background = QImage(std::max(width(), 1), std::max(height(), 1), QImage::Format_RGB32);
    QPainter painter(&m_background);
    painter.fillRect(m_background.rect(), ToQColor(m_color));
    painter.setPen(ToQColor(0x8F8F8F));
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);
    update();
}

void TTabBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_background);
}

void TTabBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    drawBackground();
}

} // namespace gaugix
