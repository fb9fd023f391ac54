// The four-curve time chart: a time chart whose curves follow four input
// expressions, all sampled at the same instant. Input 1 is the instrument's own;
// inputs 2 to 4 are engine-side inputs of their own, compiled and fed like any
// instrument's, that only keep their latest value for the sampler.
#pragma once

#include "chart_element.h"

#include <array>
#include <atomic>

namespace gaugix {

class TFileLoad;
class TFLSet;

class TGXMultiTimeChart : public TChartElement {
    Q_OBJECT

public:
    static constexpr const char* kTag = "GXMULTITIMECHART";
    static constexpr int kCurves = 4;
    static constexpr std::array<uint32_t, kCurves> kCurveColors = {0x1C46F0, 0x926221, 0x0F8815,
                                                                   0x4E34A7};

    explicit TGXMultiTimeChart(ElementContext& context);
    ~TGXMultiTimeChart() override;

    static TGXMultiTimeChart* CreateOnCanvas(ElementContext& context);
    static TFLSet& RegisterFileSet(TFileLoad& fileLoad, ElementContext& context);
    static void EEInit();

    void CollectInputs(std::vector<ElementInput*>& inputs) override;
    // Flushes only when input 1 had a value since the last tick.
    void UpdateDisplay() override;
    // Inputs 2 to 4 read 0 again; input 1 keeps its value.
    void ResetValue() override;
    void ShowCompileState() override;

    // Inputs and curves count from 1.
    std::string GetInput(int input) const;
    void SetInput(int input, const std::string& source);
    const ElementInput& InputOf(int input) const;
    double InputValue(int input) const;
    bool GetActive(int curve) const { return m_active[curve - 1]; }
    void SetActive(int curve, bool active);

protected:
    void ReadValues(ChartRecording::Values& values) const override;
    std::string CurveName(int curve) const override { return GetInput(curve); }

private:
    // Holds an input's latest number for the sampler; texts are no curve values.
    struct InputValueSink : ValueSink {
        void SetValue(double value) override { Value.store(value, std::memory_order_relaxed); }
        void SetText(std::string_view) override {}
        std::atomic<double> Value{0.0};
    };
    struct ExtraInput {
        ElementInput Input;
        InputValueSink Sink;
    };
    ExtraInput& extra(int input) { return m_extra[input - 2]; }
    const ExtraInput& extra(int input) const { return m_extra[input - 2]; }

    std::array<ExtraInput, kCurves - 1> m_extra;
    std::array<bool, kCurves> m_active{true, true, true, true};

    static inline TFLSet* s_fileSet = nullptr;
};

} // namespace gaugix
