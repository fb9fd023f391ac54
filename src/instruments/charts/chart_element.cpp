/*
 * Joins the sampling of a time chart to its display. The timer's callback reads the curves' values
 * and hands them to the recording; UpdateDisplay later flushes the waiting samples into the
 * curves' points and redraws only when the shown range gains something. Gestures change m_zoom and
 * then go through showRange, which draws either the zoomed range or the live axes. The setters
 * pass their value to the recording or the panel, bring the picture up to date where it depends on
 * that value, and end with EditSync. Because the callback runs on the sampling thread, the
 * recording is reset through the timer and the timer goes first on destruction.
 */
#include "chart_element.h"

#include "chart_export_menu.h"
#include "chart_gestures.h"
#include "elements/colors.h"
#include "elements/edit_panel.h"
#include "instruments/text_measure.h"

#include <QChart>
#include <QChartView>
#include <QLabel>

namespace gaugix {

TChartElement::TChartElement(ElementContext& context, int kind, TFLSet* fileSet,
                             const std::vector<uint32_t>& curveColors)
    : TGXElement(context), m_recording(static_cast<int>(curveColors.size())) {
    Kind = kind;
    Input.InputKind = kInputExpression;
    FileSet = fileSet;
    resize(300, 200);
    TGXElement::SetBckGndColor(kBackgroundColor);

    // PanelResize tests only m_panel before it uses the label, so the label has to exist before
    // the panel does.
    m_captionLabel = new QLabel(this);
    m_captionLabel->setGeometry(8, 8, width() - 16, height() - 16);
    m_captionLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_captionLabel->setText(QStringLiteral("name"));
    m_captionLabel->hide();

    m_panel = std::make_unique<ChartPanel>(this, curveColors);
    const int fw = GetFrameWidth();
    m_panel->View()->setGeometry(fw, fw, width() - 2 * fw, height() - 2 * fw);
    m_panel->SetAreaColor(kBackgroundColor);
    m_panel->ShowExtent(m_recording.Axes);
    Streams = true;

    // Runs on the sampling thread, so it touches nothing but the local values, ReadValues and the
    // recording; widgets belong to the display side.
    m_timer = SamplingScheduler::Shared().Add([this](int64_t elapsedMs) {
        ChartRecording::Values values{};
        ReadValues(values);
        m_recording.TakeSample(elapsedMs, values);
    });
    // ReadValues is still pure virtual while this constructor runs, so the timer only gets its
    // interval here; StreamStart is what calls SetEnabled(true).
    m_timer->SetInterval(m_recording.IntervalMs());
    m_gestures = new ChartGestures(*this, m_panel->View());
    // Made after the gestures: Qt asks the filter installed last first, so the menu sees each
    // viewport event before the gestures do and passes it on to them.
    m_exportMenu =
        new ChartExportMenu(*this, m_panel->View()->viewport(), [this] { return ExportColumns(); });
    PanelResize();
    CreateEditComp();
    IsDisplay = true;
}

// The kind's own destructor has normally stopped the sampling already; resetting an empty timer
// pointer again does nothing. The two helpers are deleted by hand because Qt would delete them as
// children only in the base destructors, when the members they refer to are gone.
TChartElement::~TChartElement() {
    StopSampling();
    delete m_gestures; // its filter and readout read this chart
    m_gestures = nullptr;
    delete m_exportMenu; // so does its filter, which the viewport still feeds
    m_exportMenu = nullptr;
}

void TChartElement::UpdateDisplay() {
    // The number of points before the flush, so before - 1 is the index of the last old point. Say
    // a zoom ends at 50 s: if that point lies at 50.1 s the line already leaves the picture and
    // nothing is redrawn; at 49.9 s the new points are needed. The test for 0 comes first because
    // an unsigned 0 - 1 would wrap around.
    const std::size_t before = m_recording.Points(0).Size();
    const ChartRecording::FlushResult flushed = m_recording.Flush(IsZoomed());
    if (flushed.Appended == 0)
        return;
    if (flushed.AxisMoved)
        // Paging is held back while zoomed, so the axis moves only in the live window.
        showRange();
    // A zoom that ends before the new points, and already holds the point that runs
    // its line out to the edge, has nothing new to show.
    else if (!IsZoomed() || before == 0 || m_recording.Points(0)[before - 1].X <= ShownRange().XMax)
        ShowWindow();
}

// Replaces the curves' points only and leaves the axes alone. The readout is refreshed afterwards
// because it has to match the new points; m_gestures is null until the constructor has made it and
// again once the destructor has deleted it.
void TChartElement::ShowWindow() {
    const ChartRange shown = ShownRange();
    for (int curve = 0; curve < m_recording.Curves(); ++curve)
        m_panel->ShowPoints(curve, m_recording.Points(curve), shown.XMin, shown.XMax);
    if (m_gestures != nullptr)
        m_gestures->Refresh();
}

// Decides by IsZoomed, so callers change the zoom and the axes first and call this last. The
// zoomed branch refreshes the readout through ShowWindow, the live one does it itself.
void TChartElement::showRange() {
    if (IsZoomed()) {
        m_panel->ShowZoomedExtent(m_zoom.Shown(m_recording.Axes));
        ShowWindow();
        return;
    }
    m_panel->ShowExtentAndPoints(m_recording.Axes, m_recording);
    if (m_gestures != nullptr)
        m_gestures->Refresh();
}

void TChartElement::ZoomTime(double factor, double aroundTime) {
    m_zoom.ZoomTime(m_recording.Axes, m_recording.Elapsed(), factor, aroundTime);
    showRange();
}

void TChartElement::ZoomValue(double factor, double aroundValue) {
    m_zoom.ZoomValue(m_recording.Axes, factor, aroundValue);
    showRange();
}

void TChartElement::ZoomTo(const ChartRange& range) {
    m_zoom.ZoomTo(m_recording.Axes, range);
    showRange();
}

// Both arguments are shifts from the range shown now, not from where the drag began;
// ChartGestures::move works out that difference before each call.
void TChartElement::Pan(double time, double value) {
    m_zoom.Pan(m_recording.Axes, time, value);
    showRange();
}

void TChartElement::ReturnToLive() {
    if (!m_zoom.IsZoomed())
        return;
    // The zoom ends first so that showRange takes the live branch, and the axes scroll to the
    // elapsed time before it draws, since the flushes left them standing while zoomed.
    m_zoom.Return();
    m_recording.Axes.Scroll(m_recording.Elapsed(), false);
    showRange();
}

// A chart whose context has no edit panel counts as being on the run page.
bool TChartElement::TakesGestures() const {
    const TEditPanel* editPanel = Context().EditPanel;
    return editPanel == nullptr || !editPanel->EditMode();
}

void TChartElement::ResetValue() {
    // The recording starts anew while no sample can come in between.
    if (m_timer)
        m_timer->Reset([this] { m_recording.Reset(); });
    else
        m_recording.Reset();
    // A zoom could lie over times that the emptied recording no longer has, so it is dropped
    // before showRange chooses its branch.
    m_zoom.Return();
    showRange();
}

void TChartElement::StreamStart() {
    if (!m_timer)
        return;
    // Handed over again at each start, because SetDutycycle changes the recording's period without
    // touching the timer.
    m_timer->SetInterval(m_recording.IntervalMs());
    m_timer->SetEnabled(true);
}

void TChartElement::StreamStop() {
    if (m_timer)
        m_timer->SetEnabled(false);
}

// Gives the same source for every curve number; a kind whose curves have separate inputs has to
// override it.
std::string TChartElement::CurveName(int) const {
    return GetSource();
}

// The columns hold pointers to the recording's point stores, so the recording must outlive whoever
// uses them. The time column is read from the first curve's points and stands for all curves.
std::vector<CsvColumn> TChartElement::ExportColumns() const {
    std::vector<CsvColumn> columns{
        {ChartExportMenu::kTimeColumn, &m_recording.Points(0), CsvColumn::Field::Time}};
    for (int curve = 0; curve < m_recording.Curves(); ++curve) {
        // Curve names count from 1 and stores from 0: the store at index 0 without a name gets the
        // heading "Kurve 1".
        std::string name = CurveName(curve + 1);
        if (name.empty())
            name = "Kurve " + std::to_string(curve + 1);
        columns.push_back({name, &m_recording.Points(curve), CsvColumn::Field::Value});
    }
    return columns;
}

// With both flags set, the name "Druck" and the unit "bar" give "Druck in bar"; an empty unit adds
// nothing, not even the "in".
std::string TChartElement::CaptionText() const {
    std::string caption;
    if (m_showName)
        caption = GetDenom();
    if (m_showUnit && !m_unit.empty())
        caption += " in " + m_unit;
    return caption;
}

void TChartElement::UpdateCaption() {
    if (m_captionLabel == nullptr)
        return; // a name set during construction
    const std::string caption = CaptionText();
    // Follows the show flags and not the text, so in the base version a wanted caption keeps its
    // line even when the text is empty.
    const bool shown = CaptionWanted();
    m_captionLabel->setText(QString::fromStdString(caption));
    // A height of 0 tells PanelResize that there is no caption line, so it must be set before that
    // call.
    m_captionHeight = shown ? TextHeightOf(m_captionLabel->font()) : 0;
    m_captionLabel->setVisible(shown);
    PanelResize();
}

void TChartElement::SourceChanged() {
    UpdateCaption();
}

// Example with a caption: for 300 x 200, a frame of 2 and a caption height of 15, the view starts
// at 2 + 15 + 5 = 22 and is 200 - 4 - 15 - 6 = 175 high. It ends at 197, one short of the inner
// frame edge at 198. Without a caption it fills the frame from 2 to 198.
void TChartElement::PanelResize() {
    if (m_panel == nullptr)
        return; // a resize during construction
    const int fw = GetFrameWidth();
    const int w = width();
    const int h = height();
    m_captionLabel->setGeometry(fw + 6, fw + 3, w - 2 * fw - 6, m_captionHeight);
    // With a caption the chart ends one pixel above the inner frame edge.
    if (m_captionHeight != 0)
        m_panel->View()->setGeometry(fw, fw + m_captionHeight + 5, w - 2 * fw,
                                     h - 2 * fw - m_captionHeight - 6);
    else
        m_panel->View()->setGeometry(fw, fw, w - 2 * fw, h - 2 * fw);
}

void TChartElement::SetBckGndColor(uint32_t color) {
    if (m_panel)
        m_panel->SetAreaColor(color);
    TGXElement::SetBckGndColor(color);
}

void TChartElement::SetDutycycle(double seconds) {
    m_recording.SetDutycycle(seconds);
    EditSync();
}

// A new time window needs other points in the curves, so the whole range is shown again and not
// just the axes; a zoom made on the old axis is given up.
void TChartElement::SetScaleTMin(double seconds) {
    m_recording.Axes.SetScaleTMin(seconds);
    m_zoom.Return();
    showRange();
    EditSync();
}

void TChartElement::SetScaleTMax(double seconds) {
    m_recording.Axes.SetScaleTMax(seconds);
    m_zoom.Return();
    showRange();
    EditSync();
}

// The value scale does not decide which points the curves hold, so in the live window new axes are
// enough. A zoom is ended through ReturnToLive, which also scrolls the time axis and redraws the
// curves.
void TChartElement::SetScaleYMin(double value) {
    m_recording.Axes.SetScaleYMin(value);
    if (IsZoomed())
        ReturnToLive();
    else
        m_panel->ShowExtent(m_recording.Axes);
    EditSync();
}

void TChartElement::SetScaleYMax(double value) {
    m_recording.Axes.SetScaleYMax(value);
    if (IsZoomed())
        ReturnToLive();
    else
        m_panel->ShowExtent(m_recording.Axes);
    EditSync();
}

// Zoomed axes carry ticks on round numbers instead of the division count's, so they are set up
// again after the count has changed.
void TChartElement::SetDivisionsX(int32_t count) {
    m_panel->SetDivisionsX(count);
    if (IsZoomed())
        m_panel->ShowZoomedExtent(ShownRange());
    EditSync();
}

void TChartElement::SetDivisionsY(int32_t count) {
    m_panel->SetDivisionsY(count);
    if (IsZoomed())
        m_panel->ShowZoomedExtent(ShownRange());
    EditSync();
}

void TChartElement::SetCurveBackColor(uint32_t color) {
    m_panel->SetBackColor(color);
    EditSync();
}

// Curves count from 1 here and from 0 in the panel: with four curves, 1 to 4 become 0 to 3. Any
// other number is ignored, without an EditSync.
void TChartElement::SetCurveColor(int curve, uint32_t color) {
    if (curve < 1 || curve > m_recording.Curves())
        return;
    m_panel->SetCurveColor(curve - 1, color);
    EditSync();
}

void TChartElement::SetUnit(const std::string& unit) {
    // Cut before it is stored, so the caption and GetUnit show the shortened text.
    m_unit = CutToCharacters(unit, kMaxUnitLength);
    UpdateCaption();
    EditSync();
}

void TChartElement::SetShowName(bool show) {
    m_showName = show;
    UpdateCaption();
    EditSync();
}

void TChartElement::SetShowUnit(bool show) {
    m_showUnit = show;
    UpdateCaption();
    EditSync();
}

} // namespace gaugix
