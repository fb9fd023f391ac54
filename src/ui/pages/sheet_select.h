// The page switch behind the tab bar: which tool row and which sheet show, and what
// entering each page does to the instruments and the connection.
#pragma once

#include <QObject>

namespace gaugix {

struct AppContext;
class TMainForm;
class TTabBar;

class TSheetSelect : public QObject {
public:
    enum Page : int { PageRun = 0, PageEdit = 1, PageConsole = 2, PageTerm = 3, PageInterface = 4 };

    TSheetSelect(TMainForm& form, AppContext& context);

    // The tab bar's select handler: switches to the page of its active tab.
    void TabSelected(TTabBar& bar);

private:
    void enterRun();
    void enterEdit();
    void enterConsole();
    void enterTerm();
    void enterInterface();
    void closePanels();
    void showOnly(QWidget* sheet);

    TMainForm& m_form;
    AppContext& m_context;
};

} // namespace gaugix
