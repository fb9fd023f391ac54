// The time chart: samples the number of its input expression at a fixed period and
// plots it over time as a line with dots. The latest value is taken at every
// sampling instant, whether or not a new one arrived in between.
#pragma once

#include "chart_element.h"

namespace gaugix {

class TFileLoad;
class TFLSet;

class TGXTimeChart : public TChartElement {
    Q_OBJECT

public:
    static constexpr const char* kTag = "GXTIMECHART";
    static constexpr uint32_t kCurveColor = 0x1C46F0;

    explicit TGXTimeChart(ElementContext& context);
    ~TGXTimeChart() override;

    static TGXTimeChart* CreateOnCanvas(ElementContext& context);
    static TFLSet& RegisterFileSet(TFileLoad& fileLoad, ElementContext& context);
    static void EEInit();

    bool GetShowSource() const { return m_showSource; }
    void SetShowSource(bool show);
    uint32_t GetCurve1Color() const { return GetCurveColor(1); }
    void SetCurve1Color(uint32_t color) { SetCurveColor(1, color); }

protected:
    void ReadValues(ChartRecording::Values& values) const override;
    std::string CaptionText() const override;
    bool CaptionWanted() const override;

private:
    bool m_showSource = false;

    static inline TFLSet* s_fileSet = nullptr;
};

} // namespace gaugix
