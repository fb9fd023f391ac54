// The analog display: the number its input expression yields on a horizontal
// scale with a needle, with an optional caption line above (name, unit, input)
// and an optional row of numbers under the main ticks. A pure display.
#pragma once

#include "elements/gx_element.h"

#include <cstdint>
#include <string>
#include <vector>

class QLabel;

namespace gaugix {

class TAnalogDisp;
class TFileLoad;
class TFLSet;

class TGXAnalogDisp : public TGXElement {
    Q_OBJECT

public:
    static constexpr const char* kTag = "GXANALOGDISP";
    static constexpr int kMaxUnitLength = 10;
    // More divisions than pixels show nothing more, but each one costs a label.
    static constexpr int32_t kMaxDivisions = 1000;

    explicit TGXAnalogDisp(ElementContext& context);

    static TGXAnalogDisp* CreateOnCanvas(ElementContext& context);
    static TFLSet& RegisterFileSet(TFileLoad& fileLoad, ElementContext& context);
    static void EEInit();

    void UpdateDisplay() override;
    void ResetValue() override;
    void UpdateCaption() override;
    void SourceChanged() override;
    void PanelResize() override;

    std::string GetUnit() const { return m_unit; }
    void SetUnit(const std::string& unit);
    bool GetShowName() const { return m_showName; }
    void SetShowName(bool show);
    bool GetShowUnit() const { return m_showUnit; }
    void SetShowUnit(bool show);
    bool GetShowSource() const { return m_showSource; }
    void SetShowSource(bool show);
    bool GetScaleLabeling() const { return m_scaleLabeling; }
    void SetScaleLabeling(bool on);
    int32_t GetDecimal() const { return m_decimal; }
    void SetDecimal(int32_t decimal);

    double GetMinScale() const;
    void SetMinScale(double value);
    double GetMaxScale() const;
    void SetMaxScale(double value);
    // Below 1 draws only the needle and the closing tick, and lays out the numbers
    // of the minimum and the maximum; above kMaxDivisions is cut to it.
    int32_t GetSpacing() const;
    void SetSpacing(int32_t spacing);
    int32_t GetSubspacing() const;
    void SetSubspacing(int32_t subspacing);
    double GetThickness() const;
    void SetThickness(double thickness);
    double GetSubThickness() const;
    void SetSubThickness(double thickness);
    uint32_t GetScaleBckGndColor() const;
    void SetScaleBckGndColor(uint32_t color);
    uint32_t GetNeedleColor() const;
    void SetNeedleColor(uint32_t color);
    uint32_t GetScaleColor() const;
    void SetScaleColor(uint32_t color);

    TAnalogDisp* Gauge() const { return m_gauge; }
    QLabel* CaptionLabel() const { return m_captionLabel; }
    const std::vector<QLabel*>& ScaleLabels() const { return m_scaleLabels; }

private:
    void rebuildScaleLabels();
    void layoutScaleLabels();

    TAnalogDisp* m_gauge = nullptr;
    QLabel* m_captionLabel = nullptr;
    int m_captionHeight = 0;
    std::string m_unit;
    bool m_showName = false;
    bool m_showUnit = false;
    bool m_showSource = false;
    bool m_scaleLabeling = false;
    int m_labelTop = 0;
    int m_labelHeight = 0;
    std::vector<QLabel*> m_scaleLabels;
    int32_t m_decimal = 2;

    static inline TFLSet* s_fileSet = nullptr;
};

} // namespace gaugix
