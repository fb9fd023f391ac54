// The spectrum: samples the number of its input expression at a fixed period (on
// the time charts' sampling thread) and shows the amplitude spectrum of the last N
// samples over frequency, with a readout of the highest peak. The display tick
// moves the samples into the analyzer and computes one spectrum.
#pragma once

#include "elements/gx_element.h"
#include "sampling/hand_off_buffers.h"
#include "sampling/sampling_scheduler.h"
#include "spectrum/spectrum_analyzer.h"

#include <atomic>
#include <memory>
#include <string>

class QLabel;

namespace gaugix {

class SpectrumPlot;
class TFileLoad;
class TFLSet;

class TGXSpectrum : public TGXElement {
    Q_OBJECT

public:
    static constexpr const char* kTag = "GXSPECTRUM";
    static constexpr uint32_t kBackgroundColor = 0xF0F0F0;
    static constexpr uint32_t kCurveColor = 0x1C46F0;
    static constexpr int kMaxUnitLength = 10;
    static constexpr double kMinDutycycle = 0.01;
    static constexpr double kMaxDutycycle = 60.0;

    explicit TGXSpectrum(ElementContext& context);
    ~TGXSpectrum() override;

    static TGXSpectrum* CreateOnCanvas(ElementContext& context);
    static TFLSet& RegisterFileSet(TFileLoad& fileLoad, ElementContext& context);
    static void EEInit();

    // Waiting samples into the analyzer, one spectrum computed and drawn.
    void UpdateDisplay() override;
    // "Werte löschen": samples and spectra start again.
    void ResetValue() override;
    void StreamStart() override;
    void StreamStop() override;
    void UpdateCaption() override;
    void SourceChanged() override;
    void PanelResize() override;
    void SetBckGndColor(uint32_t color) override;

    double GetDutycycle() const { return m_dutycycle.load(); }
    // Limited to 0.01..60 s, as the time charts' period; taken at the next stream start.
    void SetDutycycle(double seconds);
    int32_t GetPoints() const { return m_analyzer.Size(); }
    // The power of two nearest the number, 64..65,536; the samples start again.
    void SetPoints(int32_t points);
    int32_t GetWindow() const { return static_cast<int32_t>(m_analyzer.Window()); }
    // 0 Rechteck, 1 Hann, 2 Hamming, 3 Blackman; another number is ignored.
    void SetWindow(int32_t window);
    bool GetDecibel() const { return m_analyzer.Decibel(); }
    void SetDecibel(bool decibel);
    int32_t GetMagnitudeScale() const { return GetDecibel() ? 1 : 0; }
    void SetMagnitudeScale(int32_t scale) { SetDecibel(scale == 1); }
    int32_t GetAveraging() const { return m_analyzer.Averaging(); }
    // 1..64 spectra.
    void SetAveraging(int32_t count);
    uint32_t GetCurveBackColor() const;
    void SetCurveBackColor(uint32_t color);
    uint32_t GetCurveColor() const;
    void SetCurveColor(uint32_t color);
    std::string GetUnit() const { return m_unit; }
    void SetUnit(const std::string& unit);
    bool GetShowName() const { return m_showName; }
    void SetShowName(bool show);
    bool GetShowUnit() const { return m_showUnit; }
    void SetShowUnit(bool show);

    const SpectrumAnalyzer& Analyzer() const { return m_analyzer; }
    SpectrumPlot& Plot() const { return *m_plot; }
    QLabel* PeakLabel() const { return m_peakLabel; }
    QLabel* CaptionLabel() const { return m_captionLabel; }

private:
    struct Sample {
        double Value = 0.0;
    };
    void showPeak();
    // Settings that drop the samples: the buffers are emptied with them.
    void restartSamples();

    SpectrumAnalyzer m_analyzer;
    SpectrumPlot* m_plot = nullptr;
    QLabel* m_captionLabel = nullptr;
    QLabel* m_peakLabel = nullptr;
    std::atomic<double> m_dutycycle{0.2};
    std::string m_unit;
    bool m_showName = false;
    bool m_showUnit = false;
    int m_captionHeight = 0;
    HandOffBuffers<Sample> m_buffers;
    // Last member: the sampling thread reads the others through it, so it goes first.
    std::unique_ptr<SamplingTimer> m_timer;

    static inline TFLSet* s_fileSet = nullptr;
};

} // namespace gaugix
