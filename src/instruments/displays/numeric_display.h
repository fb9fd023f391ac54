// The numeric display: the number its input expression yields, formatted with a
// fixed count of decimals and a unit, with an optional caption on the left naming
// the instrument and its input ("Temp=#5+1=").
#pragma once

#include "elements/gx_element.h"
#include "project/font_record.h"

#include <QFontMetrics>

#include <cstdint>
#include <string>

class QLabel;

namespace gaugix {

class TFileLoad;
class TFLSet;

class TGXNumericDisp : public TGXElement {
    Q_OBJECT

public:
    static constexpr const char* kTag = "GXNUMERICDISP";
    static constexpr int kMaxUnitLength = 10;

    explicit TGXNumericDisp(ElementContext& context);

    // A new, visible numeric display on the context's canvas (add button, file load).
    static TGXNumericDisp* CreateOnCanvas(ElementContext& context);
    // Registers the "GXNUMERICDISP" section; its factory builds on context's canvas.
    static TFLSet& RegisterFileSet(TFileLoad& fileLoad, ElementContext& context);
    // Builds and registers the property listing (the property form must exist).
    static void EEInit();

    void UpdateDisplay() override;
    void ResetValue() override;
    void UpdateCaption() override;
    void SourceChanged() override;
    void PanelResize() override;

    int32_t GetDecimal() const { return m_decimal; }
    void SetDecimal(int32_t decimal);
    bool GetFixedDecimal() const { return m_fixedDecimal; }
    void SetFixedDecimal(bool fixed);
    std::string GetUnit() const { return m_unit; }
    void SetUnit(const std::string& unit);
    bool GetShowName() const { return m_showName; }
    void SetShowName(bool show);
    bool GetShowSource() const { return m_showSource; }
    void SetShowSource(bool show);
    bool GetShowUnit() const { return m_showUnit; }
    void SetShowUnit(bool show);
    // The value label's font; the setter changes both labels.
    void GetFont(FontRecord& font) const;
    void SetFont(const FontRecord& font);

    QLabel* ValueLabel() const { return m_valueLabel; }
    QLabel* CaptionLabel() const { return m_captionLabel; }

private:
    QLabel* m_valueLabel = nullptr;
    QLabel* m_captionLabel = nullptr;
    int32_t m_decimal = 2;
    bool m_fixedDecimal = false;
    std::string m_unit;
    bool m_showName = false;
    bool m_showUnit = false;
    bool m_showSource = false;
    uint32_t m_fontColor = 0x000000;
    // The whole caption and number with their pixel widths, measured when a text or
    // the font changes: a resize (every position and size key while a project
    // loads) only lays out.
    QString m_caption;
    int m_captionWidth = 0;
    QString m_valueText;
    int m_valueWidth = 0;
    QFontMetrics m_valueMetrics{QFont()}; // the value label's, kept for the display tick
    bool m_shortened = false;             // the last layout shortened something
    void measureTexts();
    // Caption and number side by side, shortened where they do not both fit.
    void layoutTexts();
    void showToolTip(const QString& text);

    static inline TFLSet* s_fileSet = nullptr;
};

} // namespace gaugix
