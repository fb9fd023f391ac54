/*
 * Turns the tab bar's active index into a page. TabSelected first brings the tool row of that
 * index to the front, then calls one enter method, which picks the sheet through showOnly and sets
 * up the instruments. Entering the edit page drops the connection; the run, console and terminal
 * pages rebuild the instruments' dependencies on the terminal instead. The sheets and the edit
 * panel belong to the form, and this class keeps no state of its own beyond its two references.
 */
#include "sheet_select.h"

#include "console_sheet.h"
#include "elements/edit_panel.h"
#include "elements/show_in_view.h"
#include "properties/property_editor.h"
#include "run_sheet.h"
#include "tab_bar.h"
#include "terminal_sheet.h"
#include "ui/app_context.h"
#include "ui/main_form.h"
#include "ui/ports/interface_sheet.h"

#include <QStackedWidget>

namespace gaugix {

TSheetSelect::TSheetSelect(TMainForm& form, AppContext& context)
    : QObject(&form), m_form(form), m_context(context) {}

void TSheetSelect::TabSelected(TTabBar& bar) {
    const int index = bar.ActiveIndex;
    if (index < 0)
        return;
    m_form.Notebook1->setCurrentIndex(index);
    // A port setting still being typed is kept when the page changes.
    if (m_form.InterfaceSheet != nullptr)
        m_form.InterfaceSheet->CommitEdits();
    switch (index) {
    case PageRun:
        enterRun();
        break;
    case PageEdit:
        enterEdit();
        break;
    case PageConsole:
        enterConsole();
        break;
    case PageTerm:
        enterTerm();
        break;
    case PageInterface:
        enterInterface();
        break;
    default:
        break;
    }
}

void TSheetSelect::closePanels() {
    TPropertyEditor::HidePanel();
    m_form.CloseChannelTable();
}

// Hides the other sheets before the wanted one is shown, so two are not visible together. Null
// matches no sheet and hides all four. Sheets that do not exist are skipped.
void TSheetSelect::showOnly(QWidget* sheet) {
    for (QWidget* other :
         {static_cast<QWidget*>(m_form.RunSheet), static_cast<QWidget*>(m_form.InterfaceSheet),
          static_cast<QWidget*>(m_form.TerminalSheet), static_cast<QWidget*>(m_form.ConsoleSheet)})
        if (other != nullptr && other != sheet)
            other->hide();
    if (sheet == m_form.RunSheet && sheet != nullptr)
        ShowInView(*sheet, *m_form.RunSheet->Canvas()); // with every instrument
    else if (sheet != nullptr)
        sheet->show();
}

void TSheetSelect::enterRun() {
    closePanels();
    showOnly(m_form.RunSheet);
    m_form.RunSheet->SetCanvasColor(TRunSheet::kRunColor);
    if (m_form.EditPanel != nullptr)
        m_form.EditPanel->SetEditMode(false);
    m_context.Elements.SetEditOnlyVisible(false);
    m_context.Elements.BuildDependencies(m_context.Terminal);
    m_context.Elements.ShowCompileStateAll(m_context.Terminal.Connected.load(), false);
}

// Unlike the other enter methods this one leaves the property panel and the channel table open,
// because both are of use while editing.
void TSheetSelect::enterEdit() {
    m_context.Terminal.Disconnect();
    m_context.Elements.HideCompileStateAll();
    showOnly(m_form.RunSheet);
    m_context.Elements.SetEditOnlyVisible(true);
    m_form.RunSheet->Canvas()->setFocus(); // a canvas that cannot take the focus is fine
    if (m_form.EditPanel != nullptr)
        m_form.EditPanel->RefreshAllOverlays();
    m_form.RunSheet->SetCanvasColor(TRunSheet::kEditColor);
    if (m_form.EditPanel != nullptr)
        m_form.EditPanel->SetEditMode(true);
}

void TSheetSelect::enterConsole() {
    closePanels();
    showOnly(m_form.ConsoleSheet);
    m_form.ConsoleSheet->ScrollToEnd();
    m_context.Elements.BuildDependencies(m_context.Terminal);
}

void TSheetSelect::enterTerm() {
    closePanels();
    showOnly(m_form.TerminalSheet);
    m_context.Elements.BuildDependencies(m_context.Terminal);
}

void TSheetSelect::enterInterface() {
    closePanels();
    // Null hides the interface sheet too, so its captions are already refreshed when show brings
    // it back.
    showOnly(nullptr);
    m_form.InterfaceSheet->RefreshCaptions();
    m_form.InterfaceSheet->show();
    m_form.InterfaceSheet->UpdatePorts();
}

} // namespace gaugix
