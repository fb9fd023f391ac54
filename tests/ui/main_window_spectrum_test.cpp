// The spectrum in the whole program: its add button, copy and paste through the
// clipboard and undo, all through the kind's file set.
#include "main_window_fixture.h"

#include "elements/edit_panel.h"
#include "instruments/charts/spectrum_chart.h"
#include "ui/pages/tool_pages.h"
#include "ui/project/undo_history.h"

#include <QPushButton>

namespace gaugix::testing {
namespace {

// Takes one element through the main window from its add button to a pasted copy and back,
// counting the spectra after each stage.
class SpectrumWindowTest : public MainWindowFixture {
protected:
    int spectra() {
        int count = 0;
        for (TGXElement* element : Elements())
            count += dynamic_cast<TGXSpectrum*>(element) != nullptr ? 1 : 0;
        return count;
    }
};

TEST_F(SpectrumWindowTest, AddButtonCopyPasteAndUndo) {
    // The state before the click becomes the bottom of the history, so undoing everything must end
    // at 0 spectra.
    form->Undo->Clear();
    QPushButton* add = form->Tools->AddButtons[kSpectrum - 1];
    EXPECT_EQ(add->text(), "+ Spektrum");
    add->click();
    ASSERT_EQ(spectra(), 1);
    auto* spectrum = dynamic_cast<TGXSpectrum*>(Elements().back());
    ASSERT_NE(spectrum, nullptr);
    EXPECT_TRUE(spectrum->isVisible());
    spectrum->SetPoints(4096);
    spectrum->SetWindow(3);
    // The setters were called directly, so this records their changes before the paste.
    form->Undo->Checkpoint();

    TEditPanel* panel = form->EditPanel;
    // CopyFirstMarked takes the first marked element, so an older mark could be copied instead of
    // the spectrum.
    panel->UnmarkAll();
    panel->MarkInstrument(spectrum);
    panel->CopyFirstMarked();
    panel->PasteElement();
    ASSERT_EQ(spectra(), 2);
    auto* pasted = dynamic_cast<TGXSpectrum*>(Elements().back());
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->GetPoints(), 4096);
    EXPECT_EQ(pasted->GetWindow(), 3);

    form->Undo->Undo();
    EXPECT_EQ(spectra(), 1);
    // Runs until the history is empty, so the number of steps doesn't matter.
    while (form->Undo->Stack().canUndo())
        form->Undo->Undo();
    EXPECT_EQ(spectra(), 0);
}

} // namespace
} // namespace gaugix::testing
