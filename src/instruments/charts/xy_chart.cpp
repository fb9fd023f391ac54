/*
 * Samples pairs of inputs at a fixed period and draws each pair as a curve of Y over X. Input 2c-1
 * is the X and input 2c the Y of curve c; input 1 is the element's own, the others live in
 * m_extra. The sampling thread runs takeSample, which puts one sample of all curves into
 * m_buffers; UpdateDisplay moves them into m_trail and calls redraw. That works out the chart's
 * own range, which the zoom builds on, and hands everything to the plot. StreamStart and
 * StreamStop switch the sampling.
 */
#include "xy_chart.h"

#include "chart_export_menu.h"
#include "elements/common_keys.h"
#include "elements/edit_panel.h"
#include "elements/frame_shape.h"
#include "instruments/text_measure.h"
#include "project/file_load.h"
#include "project/file_set_builder.h"
#include "properties/common_entries.h"
#include "properties/ee_choice_entries.h"
#include "properties/ee_color_entry.h"
#include "properties/ee_layout_entries.h"
#include "properties/ee_listing.h"
#include "properties/ee_number_entries.h"
#include "properties/ee_text_entries.h"
#include "protocol/terminal.h"
#include "xy_gestures.h"
#include "xy_plot.h"

#include <QCoreApplication>
#include <QLabel>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace gaugix {

namespace {
constexpr const char* kXYChartDescription = QT_TRANSLATE_NOOP(
    "gaugix::Properties",
    "Zeichnet bis zu vier Kurven, deren Punkte sich aus den Berechnungsvorschriften in "
    "\"Eingang X\" und \"Eingang Y\" bestimmen. Beide werden gemeinsam in Intervallen definiert "
    "in \"Abtastperiode\" (in Sekunden) abgetastet. Gezeigt werden die letzten \"Spurlänge\" "
    "Punkte (1 bis 1000000) als Linie, Punkte oder beides, wahlweise mit dem Alter verblassend. "
    "Die Skalen sind fest oder folgen mit \"Automatisch\" den gezeigten Punkten.\r\nBsp: "
    "Eingang X1 \"#5\", Eingang Y1 \"#6\", ein Kosinus auf Kanal 5 und ein Sinus auf Kanal 6 "
    "ergeben einen Kreis");

// A range the plot can show: ends in order, and apart.
ChartRange drawable(ChartRange range) {
    // Ends of 5 and 2 become 2 and 5; equal ends of 3 and 3 become 2 and 4, so that the axis has a
    // width to divide by.
    auto order = [](double& low, double& high) {
        if (high < low)
            std::swap(low, high);
        if (high == low) {
            low -= 1;
            high += 1;
        }
    };
    order(range.XMin, range.XMax);
    order(range.YMin, range.YMax);
    return range;
}

// Gives "X1 #5" for curve 1 with source "#5", and plain "X1" without a source.
std::string columnName(char axis, int curve, const std::string& source) {
    std::string name = axis + std::to_string(curve);
    if (!source.empty())
        name += " " + source;
    return name;
}
} // namespace

TGXXYChart::TGXXYChart(ElementContext& context) : TGXElement(context) {
    Kind = kXYChart;
    Input.InputKind = kInputExpression;
    FileSet = s_fileSet;
    resize(300, 240);
    TGXElement::SetBckGndColor(kBackgroundColor);
    // Starts at 2 because input 1 is the element's own Input. Each item's input points at the sink
    // beside it, so the items must not move in memory afterwards.
    for (int input = 2; input <= kInputs; ++input) {
        ExtraInput& item = extra(input);
        item.Input.InputKind = kInputExpression;
        item.Input.Sink = &item.Sink;
        item.Input.Owner = this; // the channel table leads back to the chart
    }
    // SetInput already leads to SourceChanged while the label and the plot do not exist yet. The
    // null tests in UpdateCaption, PanelResize and redraw are there for such calls.
    SetInput(1, "#5");
    SetInput(2, "#6");

    m_captionLabel = new QLabel(this);
    m_captionLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_captionLabel->hide();
    m_plot = new XYPlot(this);
    m_plot->SetAreaColor(kBackgroundColor);
    Streams = true;

    // The callback runs on the sampling thread with a bare pointer to this chart. It may therefore
    // touch only the input values and m_buffers, not the trail or the widgets.
    m_timer = SamplingScheduler::Shared().Add([this](int64_t elapsedMs) { takeSample(elapsedMs); });
    m_gestures = new XYChartGestures(*this, m_plot);
    // After the gestures: the menu's filter sees the right click first, as on the
    // time charts.
    m_exportMenu = new ChartExportMenu(*this, m_plot, [this] { return ExportColumns(); });
    PanelResize();
    CreateEditComp();
    IsDisplay = true;
}

TGXXYChart::~TGXXYChart() {
    m_timer.reset(); // the sampling thread reads this chart's inputs
    // Both hold on to the plot, a child widget that Qt deletes only in the base destructor, so
    // they go first. The null pointers keep a late redraw from using them.
    delete m_gestures;
    m_gestures = nullptr;
    delete m_exportMenu;
    m_exportMenu = nullptr;
    // The decoder works on the inputs under this lock; holding it keeps an input from being
    // removed while a value is being written to it. The loop covers m_extra only, not the
    // element's own Input.
    std::lock_guard lock(Context().Terminal->DecodeLock);
    for (ExtraInput& item : m_extra)
        Context().Terminal->RemoveInput(&item.Input);
}

TGXXYChart* TGXXYChart::CreateOnCanvas(ElementContext& context) {
    auto* chart = new TGXXYChart(context);
    chart->show();
    return chart;
}

// Own input first, then the extra ones, so the position in the list follows the input number.
void TGXXYChart::CollectInputs(std::vector<ElementInput*>& inputs) {
    inputs.push_back(&Input);
    for (ExtraInput& item : m_extra)
        inputs.push_back(&item.Input);
}

double TGXXYChart::inputValue(int input) const {
    // Relaxed is enough for a single number: it is read whole, but nothing orders it against the
    // other inputs.
    return input <= 1 ? Value() : extra(input).Sink.Value.load(std::memory_order_relaxed);
}

void TGXXYChart::takeSample(int64_t elapsedMs) {
    XYTrail::Sample sample;
    // 1500 ms become 1.5 s. One time stands for the whole sample, so all curves share their
    // sampling instants.
    sample.Time = static_cast<double>(elapsedMs) / 1000.0;
    // Counts from 0 here: index 1, the second curve, reads inputs 3 and 4. Curves that are not
    // shown are sampled too, so they have their past when they are switched on.
    for (int curve = 0; curve < kCurves; ++curve) {
        sample.X[curve] = inputValue(2 * curve + 1);
        sample.Y[curve] = inputValue(2 * curve + 2);
    }
    m_buffers.Put(sample);
}

void TGXXYChart::UpdateDisplay() {
    // NeedsRedraw stays set: the sampling goes on whether or not values arrive.
    const int taken = m_buffers.DrainBatch([this](const XYTrail::Sample* first, int count) {
        for (int i = 0; i < count; ++i)
            m_trail.Append(first[i]);
    });
    if (taken != 0)
        redraw();
}

// Brings the picture up to date after new samples, a setting, a zoom or a resize. The fixed range
// is the start; in automatic mode the extent of the shown points replaces it, rounded outward to
// suit the divisions. When Extent finds nothing, the fixed range stays.
void TGXXYChart::redraw() {
    if (m_plot == nullptr)
        return; // a setting during construction
    ChartRange own = m_fixed;
    if (m_autoRange && m_trail.Extent(ShownCurves(), own)) {
        RoundOutward(own.XMin, own.XMax, GetDivisionsX());
        RoundOutward(own.YMin, own.YMax, GetDivisionsY());
    }
    // The range without zoom, which ZoomX, ZoomY, ZoomTo and Pan pass on as their base. It has to
    // be set before ShownRange is asked.
    m_own = drawable(own);
    m_plot->Refresh(m_trail, ShownRange(), rasterCurves(), m_drawing, m_fade);
    if (m_gestures != nullptr)
        m_gestures->Refresh();
}

XYRaster::Curves TGXXYChart::rasterCurves() const {
    XYRaster::Curves curves{};
    const unsigned shown = ShownCurves();
    for (int curve = 0; curve < kCurves; ++curve)
        curves[curve] = {(shown & (1u << curve)) != 0, m_colors[curve]};
    return curves;
}

// Returns a bit mask with curve 1 in bit 0: curves 1 and 3 give 1 + 4 = 5. A curve counts only if
// it is active and both of its inputs have a source; for curve 3 these are inputs 5 and 6.
unsigned TGXXYChart::ShownCurves() const {
    unsigned shown = 0;
    for (int curve = 1; curve <= kCurves; ++curve)
        if (m_active[curve - 1] && !GetInput(2 * curve - 1).empty() && !GetInput(2 * curve).empty())
            shown |= 1u << (curve - 1);
    return shown;
}

void TGXXYChart::ResetValue() {
    // The trail starts anew while no sample can come in between.
    if (m_timer)
        m_timer->Reset([this] { m_buffers.Discard(); });
    // The waiting samples have to be gone before this, or the next UpdateDisplay would put old
    // points into the empty trail.
    m_trail.Clear();
    m_zoom.Return();
    for (ExtraInput& item : m_extra)
        item.Sink.SetValue(InitValue);
    TGXElement::ResetValue();
    redraw();
}

void TGXXYChart::StreamStart() {
    if (!m_timer)
        return;
    // A period of 0.25 s gives 250 ms. SetDutycycle itself only stores the seconds; here they
    // reach the timer.
    m_timer->SetInterval(static_cast<int32_t>(std::lround(1000.0 * m_dutycycle.load())));
    m_timer->SetEnabled(true);
    NeedsRedraw = true; // samples come whether or not input X1 gets a value
}

void TGXXYChart::StreamStop() {
    if (m_timer)
        m_timer->SetEnabled(false);
}

void TGXXYChart::UpdateCaption() {
    if (m_captionLabel == nullptr)
        return; // a name set during construction
    m_captionLabel->setText(QString::fromStdString(GetDenom()));
    // A height of 0 tells PanelResize that there is no caption, and the plot gets the whole inner
    // area.
    m_captionHeight = m_showName ? TextHeightOf(m_captionLabel->font()) : 0;
    m_captionLabel->setVisible(m_showName);
    PanelResize();
}

void TGXXYChart::SourceChanged() {
    UpdateCaption();
    redraw(); // a curve whose inputs are given or emptied appears or goes
}

// Lays the caption above the plot inside the frame. At 300 x 240 with a frame of 2 and a caption
// 14 high, w is 296, h is 236 and top is 19, so the plot sits at (2, 21) with 296 x 217. The lower
// limit of 1 keeps the plot from getting a zero or negative size when frame and caption use up the
// space.
void TGXXYChart::PanelResize() {
    if (m_plot == nullptr)
        return; // a resize during construction
    const int fw = GetFrameWidth();
    const int w = width() - 2 * fw;
    const int h = height() - 2 * fw;
    const int top = m_captionHeight != 0 ? m_captionHeight + 5 : 0;
    m_captionLabel->setGeometry(fw + 6, fw + 3, w - 6, m_captionHeight);
    m_plot->setGeometry(fw, fw + top, std::max(1, w), std::max(1, h - top));
    redraw();
}

void TGXXYChart::SetBckGndColor(uint32_t color) {
    if (m_plot)
        m_plot->SetAreaColor(color);
    TGXElement::SetBckGndColor(color);
}

// Colours the frame for all inputs together. An empty input counts as usable, so one valid pair
// with the rest empty shows as valid, while a single faulty source makes the whole chart invalid.
// The test for all empty has to come first, because that case meets allUsable as well.
void TGXXYChart::ShowCompileState() {
    bool allEmpty = true;
    bool allUsable = true;
    for (int input = 1; input <= kInputs; ++input) {
        const ElementInput& in = InputOf(input);
        allEmpty = allEmpty && in.SourceEmpty;
        allUsable = allUsable && (in.SourceValid || in.SourceEmpty);
    }
    if (allEmpty)
        Frame()->SetPenColor(kCompileEmptyColor);
    else if (allUsable)
        Frame()->SetPenColor(kCompileValidColor);
    else
        Frame()->SetPenColor(kCompileInvalidColor);
}

std::string TGXXYChart::GetInput(int input) const {
    return InputOf(input).Source;
}

// Input 1 goes through the element's own SetSource; a number outside the range is ignored. A
// longer source is cut to kMaxSourceLength characters.
void TGXXYChart::SetInput(int input, const std::string& source) {
    if (input == 1) {
        SetSource(source);
        return;
    }
    if (input < 2 || input > kInputs)
        return;
    // Compiled at the next BuildDependencies, like input X1.
    extra(input).Input.Source = CutToCharacters(source, kMaxSourceLength);
    SourceChanged();
    EditSync();
}

// Unlike SetInput this does not refuse a number out of range: below 1 it answers with the first
// input, above kInputs with the last.
const ElementInput& TGXXYChart::InputOf(int input) const {
    return input <= 1 ? Input : extra(std::min(input, kInputs)).Input;
}

void TGXXYChart::SetActive(int curve, bool active) {
    if (curve < 1 || curve > kCurves)
        return;
    m_active[curve - 1] = active;
    redraw(); // a hidden curve goes on collecting points
    EditSync();
}

void TGXXYChart::SetCurveColor(int curve, uint32_t color) {
    if (curve < 1 || curve > kCurves)
        return;
    m_colors[curve - 1] = color;
    redraw();
    EditSync();
}

void TGXXYChart::SetDutycycle(double seconds) {
    // A value that is no number would stop the timer for good; it keeps the old.
    if (std::isnan(seconds))
        return;
    // Infinite values need no test of their own, since clamp brings them to the nearer limit; NaN
    // would pass through it unchanged.
    m_dutycycle.store(std::clamp(seconds, kMinDutycycle, kMaxDutycycle));
    EditSync();
}

void TGXXYChart::SetTrailLength(int32_t samples) {
    m_trail.SetLength(samples);
    redraw();
    EditSync();
}

void TGXXYChart::SetDrawing(int32_t drawing) {
    // Checked before the cast, so that m_drawing holds no number beyond Both, for instance from a
    // project file.
    if (drawing < 0 || drawing > static_cast<int32_t>(XYDrawing::Both))
        return;
    m_drawing = static_cast<XYDrawing>(drawing);
    redraw();
    EditSync();
}

void TGXXYChart::SetFade(bool fade) {
    m_fade = fade;
    redraw();
    EditSync();
}

void TGXXYChart::SetAutoRange(bool automatic) {
    m_autoRange = automatic;
    // A zoom belongs to the range it was made in; with a new range the chart starts unzoomed. The
    // scale setters below do the same.
    m_zoom.Return();
    redraw();
    EditSync();
}

void TGXXYChart::SetScaleXMin(double value) {
    if (!std::isfinite(value))
        return;
    // Stored as given, without a look at the other end; drawable sorts the two at each redraw. So
    // the ends can arrive in either order: a minimum of 50 with the maximum still at 10 shows 10
    // to 50 until the maximum is set.
    m_fixed.XMin = value;
    m_zoom.Return();
    redraw();
    EditSync();
}

void TGXXYChart::SetScaleXMax(double value) {
    if (!std::isfinite(value))
        return;
    m_fixed.XMax = value;
    m_zoom.Return();
    redraw();
    EditSync();
}

void TGXXYChart::SetScaleYMin(double value) {
    if (!std::isfinite(value))
        return;
    m_fixed.YMin = value;
    m_zoom.Return();
    redraw();
    EditSync();
}

void TGXXYChart::SetScaleYMax(double value) {
    if (!std::isfinite(value))
        return;
    m_fixed.YMax = value;
    m_zoom.Return();
    redraw();
    EditSync();
}

int32_t TGXXYChart::GetDivisionsX() const {
    return m_plot != nullptr ? m_plot->DivisionsX() : XYPlot::kDefaultDivisions;
}

void TGXXYChart::SetDivisionsX(int32_t count) {
    // The plot takes both counts at once, so the other one is handed back unchanged. The
    // constructor has to have made the plot by now.
    m_plot->SetDivisions(count, m_plot->DivisionsY());
    // In automatic mode the rounded range depends on the divisions, so a repaint of the grid alone
    // would not do.
    redraw();
    EditSync();
}

int32_t TGXXYChart::GetDivisionsY() const {
    return m_plot != nullptr ? m_plot->DivisionsY() : XYPlot::kDefaultDivisions;
}

void TGXXYChart::SetDivisionsY(int32_t count) {
    m_plot->SetDivisions(m_plot->DivisionsX(), count);
    redraw();
    EditSync();
}

uint32_t TGXXYChart::GetCurveBackColor() const {
    return m_plot->BackColor();
}

void TGXXYChart::SetCurveBackColor(uint32_t color) {
    m_plot->SetBackColor(color);
    EditSync();
}

void TGXXYChart::SetShowName(bool show) {
    m_showName = show;
    UpdateCaption();
    EditSync();
}

// Zoom and pan change the view only: unlike the settings they do not call EditSync, and they have
// no key in the project file.
void TGXXYChart::ZoomX(double factor, double around) {
    m_zoom.ZoomX(m_own, factor, around);
    redraw();
}

void TGXXYChart::ZoomY(double factor, double around) {
    m_zoom.ZoomY(m_own, factor, around);
    redraw();
}

void TGXXYChart::ZoomTo(const ChartRange& range) {
    m_zoom.ZoomTo(m_own, range);
    redraw();
}

void TGXXYChart::Pan(double dx, double dy) {
    m_zoom.Pan(m_own, dx, dy);
    redraw();
}

void TGXXYChart::ReturnToOwnRange() {
    if (!m_zoom.IsZoomed())
        return;
    m_zoom.Return();
    redraw();
}

bool TGXXYChart::TakesGestures() const {
    const TEditPanel* editPanel = Context().EditPanel;
    // Without an edit panel the chart counts as running and takes gestures; in edit mode it leaves
    // the mouse alone.
    return editPanel == nullptr || !editPanel->EditMode();
}

// Offers the trail as columns: with curves 1 and 3 shown these are the time, X1, Y1, X3 and Y3.
// The columns point into m_trail and copy nothing, so they are good only while the trail lives and
// stays unchanged. The time comes from the first curve's X points, which serves for all curves
// because a sample has a single time.
std::vector<CsvColumn> TGXXYChart::ExportColumns() const {
    std::vector<CsvColumn> columns{
        {ChartExportMenu::kTimeColumn, &m_trail.Xs(0), CsvColumn::Field::Time}};
    unsigned shown = ShownCurves();
    if (shown == 0)
        shown = 1; // at least one curve's values
    for (int curve = 1; curve <= kCurves; ++curve) {
        if ((shown & (1u << (curve - 1))) == 0)
            continue;
        columns.push_back({columnName('X', curve, GetInput(2 * curve - 1)), &m_trail.Xs(curve - 1),
                           CsvColumn::Field::Value});
        columns.push_back({columnName('Y', curve, GetInput(2 * curve)), &m_trail.Ys(curve - 1),
                           CsvColumn::Field::Value});
    }
    return columns;
}

TFLSet& TGXXYChart::RegisterFileSet(TFileLoad& fileLoad, ElementContext& context) {
    TFLSet& set =
        fileLoad.AddSet(kTag, [&context]() -> FileObject* { return CreateOnCanvas(context); });
    s_fileSet = &set;
    using T = TGXXYChart;
    FileSetBuilder<T> keys(set);
    keys.String("denom", &TGXElement::GetDenom, &TGXElement::SetDenom);
    // Curve 2 gives the keys sourceX2 and sourceY2 for inputs 3 and 4. The accessors capture the
    // number by value because they are called long after the loop has ended.
    for (int curve = 1; curve <= kCurves; ++curve) {
        const int x = 2 * curve - 1;
        const int y = 2 * curve;
        keys.String(
            "sourceX" + std::to_string(curve), [x](const T& chart) { return chart.GetInput(x); },
            [x](T& chart, const std::string& source) { chart.SetInput(x, source); });
        keys.String(
            "sourceY" + std::to_string(curve), [y](const T& chart) { return chart.GetInput(y); },
            [y](T& chart, const std::string& source) { chart.SetInput(y, source); });
    }
    CommonKeys::PositionAndSize(keys);
    keys.Bool("showName", &T::GetShowName, &T::SetShowName);
    for (int n = 1; n <= kCurves; ++n)
        keys.Bool(
            "curve" + std::to_string(n) + "Active",
            [n](const T& chart) { return chart.GetActive(n); },
            [n](T& chart, bool active) { chart.SetActive(n, active); });
    keys.Real("dutycycle", &T::GetDutycycle, &T::SetDutycycle);
    keys.Integer("trailLength", &T::GetTrailLength, &T::SetTrailLength);
    keys.Integer("drawing", &T::GetDrawing, &T::SetDrawing);
    keys.Bool("fade", &T::GetFade, &T::SetFade);
    keys.Bool("autoRange", &T::GetAutoRange, &T::SetAutoRange);
    // The order of the scale keys does not matter here, since the setters accept ends that are the
    // wrong way round for a while.
    keys.Real("scaleXMin", &T::GetScaleXMin, &T::SetScaleXMin);
    keys.Real("scaleXMax", &T::GetScaleXMax, &T::SetScaleXMax);
    keys.Real("scaleYMin", &T::GetScaleYMin, &T::SetScaleYMin);
    keys.Real("scaleYMax", &T::GetScaleYMax, &T::SetScaleYMax);
    keys.IntXY("spacing", &T::GetDivisionsX, &T::SetDivisionsX, &T::GetDivisionsY,
               &T::SetDivisionsY);
    keys.Color("bckGndColor", &TGXElement::GetBckGndColor, &TGXElement::SetBckGndColor);
    keys.Color("curveBackColor", &T::GetCurveBackColor, &T::SetCurveBackColor);
    for (int n = 1; n <= kCurves; ++n)
        keys.Color(
            "curve" + std::to_string(n) + "Color",
            [n](const T& chart) { return chart.GetCurveColor(n); },
            [n](T& chart, const uint32_t& color) { chart.SetCurveColor(n, color); });
    CommonKeys::Frame(keys);
    return set;
}

void TGXXYChart::EEInit() {
    using T = TGXXYChart;
    using E = TGXElement;
    auto* listing = new TEEListing();
    TPropertyEditor::RegisterListing(listing, kXYChart);
    new TEEETitel(QT_TRANSLATE_NOOP("gaugix::Properties", "XY-Diagramm"));
    new TEEELinie();
    new TEEEZeichenUAuswahl(QT_TRANSLATE_NOOP("gaugix::Properties", "Name"),
                            QT_TRANSLATE_NOOP("gaugix::Properties", "Zeigen"), Get<E>(&E::GetDenom),
                            Put<E>(&E::SetDenom), Get<T>(&T::GetShowName), Put<T>(&T::SetShowName));
    // Two entries per curve: the X input carries the check box that switches the whole curve, the
    // Y input has none.
    for (int n = 1; n <= kCurves; ++n) {
        const int x = 2 * n - 1;
        const int y = 2 * n;
        // The casts are unchecked. They hold because the listing is registered for kXYChart, the
        // kind this class's constructor sets.
        auto* entry = new TEEEEingangUAuswahl(
            [x](TGXElement& e) { return static_cast<T&>(e).GetInput(x); },
            [x](TGXElement& e, const std::string& s) { static_cast<T&>(e).SetInput(x, s); },
            [n](TGXElement& e) { return static_cast<T&>(e).GetActive(n); },
            [n](TGXElement& e, bool active) { static_cast<T&>(e).SetActive(n, active); });
        // Captions with a number are translated at once, since the number has to be filled in; a
        // translator installed after EEInit no longer reaches them.
        entry->SetCaptions(QCoreApplication::translate("gaugix::Properties", "Eingang X%1").arg(n),
                           QT_TRANSLATE_NOOP("gaugix::Properties", "Aktiv"));
        new TEEEEingang(
            QCoreApplication::translate("gaugix::Properties", "Eingang Y%1").arg(n),
            kInputExpression, [y](TGXElement& e) { return static_cast<T&>(e).GetInput(y); },
            [y](TGXElement& e, const std::string& s) { static_cast<T&>(e).SetInput(y, s); });
    }
    new TEEELinie();
    CommonEntries::PositionAndSize();
    new TEEELinie();
    new TEEERealFeld(QT_TRANSLATE_NOOP("gaugix::Properties", "Abtastperiode/Sek"),
                     Get<T>(&T::GetDutycycle), Put<T>(&T::SetDutycycle));
    new TEEEIntFeld(QT_TRANSLATE_NOOP("gaugix::Properties", "Spurlänge/Punkte"),
                    Get<T>(&T::GetTrailLength), Put<T>(&T::SetTrailLength));
    // Keep the choices in step with XYDrawing: SetDrawing casts the number it gets straight to
    // that type and takes Both as the highest.
    new TEEEAuswahlbox(QT_TRANSLATE_NOOP("gaugix::Properties", "Darstellung"),
                       {QT_TRANSLATE_NOOP("gaugix::PropertyChoices", "Linie"),
                        QT_TRANSLATE_NOOP("gaugix::PropertyChoices", "Punkte"),
                        QT_TRANSLATE_NOOP("gaugix::PropertyChoices", "Beides")},
                       Get<T>(&T::GetDrawing), Put<T>(&T::SetDrawing));
    new TEEEAuswahlFeld(QT_TRANSLATE_NOOP("gaugix::Properties", "Alter"),
                        QT_TRANSLATE_NOOP("gaugix::Properties", "Verblassen"), Get<T>(&T::GetFade),
                        Put<T>(&T::SetFade));
    new TEEELinie();
    new TEEERealPaar(QT_TRANSLATE_NOOP("gaugix::Properties", "Skala X"),
                     QT_TRANSLATE_NOOP("gaugix::Properties", "Min"),
                     QT_TRANSLATE_NOOP("gaugix::Properties", "Max"), Get<T>(&T::GetScaleXMin),
                     Put<T>(&T::SetScaleXMin), Get<T>(&T::GetScaleXMax), Put<T>(&T::SetScaleXMax));
    new TEEERealPaar(QT_TRANSLATE_NOOP("gaugix::Properties", "Skala Y"),
                     QT_TRANSLATE_NOOP("gaugix::Properties", "Min"),
                     QT_TRANSLATE_NOOP("gaugix::Properties", "Max"), Get<T>(&T::GetScaleYMin),
                     Put<T>(&T::SetScaleYMin), Get<T>(&T::GetScaleYMax), Put<T>(&T::SetScaleYMax));
    // Switching to automatic leaves the fixed ends above untouched. They apply again when it is
    // switched off, and also while there are no points to fit.
    new TEEEAuswahlFeld(QT_TRANSLATE_NOOP("gaugix::Properties", "Skalen"),
                        QT_TRANSLATE_NOOP("gaugix::Properties", "Automatisch"),
                        Get<T>(&T::GetAutoRange), Put<T>(&T::SetAutoRange));
    new TEEEIntPaar(QT_TRANSLATE_NOOP("gaugix::Properties", "Skalenteilung"),
                    QT_TRANSLATE_NOOP("gaugix::Properties", "X"),
                    QT_TRANSLATE_NOOP("gaugix::Properties", "Y"), Get<T>(&T::GetDivisionsX),
                    Put<T>(&T::SetDivisionsX), Get<T>(&T::GetDivisionsY),
                    Put<T>(&T::SetDivisionsY));
    new TEEELinie();
    new TEEEFarbe(QT_TRANSLATE_NOOP("gaugix::Properties", "Hintergrundfarbe"),
                  Get<E>(&E::GetBckGndColor), Put<E>(&E::SetBckGndColor));
    new TEEEFarbe(QT_TRANSLATE_NOOP("gaugix::Properties", "Kurvenhintergrund"),
                  Get<T>(&T::GetCurveBackColor), Put<T>(&T::SetCurveBackColor));
    for (int n = 1; n <= kCurves; ++n)
        new TEEEFarbe(
            QCoreApplication::translate("gaugix::Properties", "Farbe Kurve %1").arg(n),
            [n](TGXElement& e) { return static_cast<T&>(e).GetCurveColor(n); },
            [n](TGXElement& e, uint32_t color) { static_cast<T&>(e).SetCurveColor(n, color); });
    CommonEntries::Frame();
    new TEEELinie();
    new TEEEBeschreibung(240, kXYChartDescription);
    listing->ScrollBox()->hide();
}

} // namespace gaugix
