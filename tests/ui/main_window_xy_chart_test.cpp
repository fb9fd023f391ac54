// The XY chart in the whole program: its add button, copy and paste through the
// clipboard and undo, all through the kind's file set.
#include "main_window_fixture.h"

#include "elements/edit_panel.h"
#include "instruments/charts/xy_chart.h"
#include "ui/pages/tool_pages.h"
#include "ui/project/undo_history.h"

#include <QPushButton>

namespace gaugix::testing {
namespace {

// Takes the XY chart through the window as a user would: a tool button adds it, the edit panel
// copies and pastes it, and the undo history takes both back. Only XY charts are counted, so the
// other instruments in the window do not disturb the numbers. The history is cleared at the start,
// which makes undoing everything end with no chart at all.
class XYChartWindowTest : public MainWindowFixture {
protected:
    int xyCharts() {
        int count = 0;
        for (TGXElement* element : Elements())
            count += dynamic_cast<TGXXYChart*>(element) != nullptr ? 1 : 0;
        return count;
    }
};

TEST_F(XYChartWindowTest, AddButtonCopyPasteAndUndo) {
    form->Undo->Clear();
    QPushButton* add = form->Tools->AddButtons[kXYChart - 1];
    EXPECT_EQ(add->text(), "+ XY-Diagramm");
    add->click();
    ASSERT_EQ(xyCharts(), 1);
    auto* chart = dynamic_cast<TGXXYChart*>(Elements().back());
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isVisible());
    chart->SetInput(4, "#9");
    chart->SetTrailLength(50000);
    chart->SetDrawing(1);
    // Puts the three settings into the history before the paste, so that the first undo below
    // removes only the pasted chart and trail length 50000 survives.
    form->Undo->Checkpoint();

    TEditPanel* panel = form->EditPanel;
    panel->UnmarkAll();
    panel->MarkInstrument(chart);
    panel->CopyFirstMarked();
    panel->PasteElement();
    ASSERT_EQ(xyCharts(), 2);
    auto* pasted = dynamic_cast<TGXXYChart*>(Elements().back());
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->GetInput(4), "#9");
    EXPECT_EQ(pasted->GetTrailLength(), 50000);
    EXPECT_EQ(pasted->GetDrawing(), 1);

    form->Undo->Undo();
    ASSERT_EQ(xyCharts(), 1);
    EXPECT_EQ(dynamic_cast<TGXXYChart*>(Elements().back())->GetTrailLength(), 50000);
    while (form->Undo->Stack().canUndo())
        form->Undo->Undo();
    EXPECT_EQ(xyCharts(), 0);
}

} // namespace
} // namespace gaugix::testing
