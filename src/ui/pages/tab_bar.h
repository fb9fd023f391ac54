// The row of page tabs at the top of the main window. The owner sets Widths and
// Captions, calls LayoutTabs, and learns of every page change through OnSelect. A
// tab is selected as soon as the mouse goes down on it.
#pragma once

#include "tab_element.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

namespace gaugix {

class TTabBar : public QWidget {
public:
    TTabBar(QWidget* owner, int count);

    std::vector<TTabElement*> Tabs;
    std::vector<int> Widths;
    QStringList Captions;
    std::vector<int> Lefts;
    int ActiveIndex = 0;
    // Called after the active tab changed; ActiveIndex is the new tab.
    std::function<void(TTabBar&)> OnSelect;

    int Count() const { return m_count; }
    // Places the tabs side by side and shows tab ActiveIndex as the active one.
    void LayoutTabs();
    // Makes a tab active and reports it, even when it is already active, so the
    // program can re-run a page switch; an index out of range does nothing.
    void SetActive(int index);

    uint32_t Color() const { return m_color; }
    void SetColor(uint32_t color); // $00BBGGRR
    const QImage& Background() const { return m_background; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void drawBackground();
    void activate(TTabElement& tab);
    void deactivate(TTabElement& tab);
    void tabMouseDown(TTabElement& tab);

    int m_count;
    uint32_t m_color = 0xC0C0C0;
    QImage m_background;
};

} // namespace gaugix
