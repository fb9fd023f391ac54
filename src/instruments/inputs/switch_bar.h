// The switch bar: a row or column of 1 to 10 switches that send numbers to one
// channel. Radio bar: one switch pressed, its index is sent. Switch array: each
// switch toggles, index and state are sent. DIP switches: each switch toggles,
// the bit mask of the pressed switches in use is sent.
#pragma once

#include "elements/gx_element.h"
#include "project/font_record.h"

#include <QPointer>

#include <array>

class QLabel;

namespace gaugix {

class TEEEintrag;
class TFileLoad;
class TFLSet;
class TSwitch;

class TGXSwitch : public TGXElement {
    Q_OBJECT

public:
    static constexpr const char* kTag = "GXSWITCH";
    static constexpr int kMaxSwitches = 10;
    enum Mode : int { ModeRadio = 0, ModeSwitchArray = 1, ModeDip = 2 };

    explicit TGXSwitch(ElementContext& context);

    static TGXSwitch* CreateOnCanvas(ElementContext& context);
    static TFLSet& RegisterFileSet(TFileLoad& fileLoad, ElementContext& context);
    static void EEInit();

    void UpdateCaption() override;
    void SourceChanged() override;
    void PanelResize() override;

    // Reading and setting the count also shows the caption entries and marks the
    // caption keys of the switches in use.
    int32_t GetSwitchQty() const;
    void SetSwitchQty(int32_t count);
    int32_t GetMode() const { return m_mode; }
    void SetMode(int32_t mode);
    // 0 side by side, 1 stacked.
    int32_t GetOrientation() const { return m_vertical ? 1 : 0; }
    void SetOrientation(int32_t orientation);
    bool GetShowName() const { return m_showName; }
    void SetShowName(bool show);
    bool GetShowSource() const { return m_showSource; }
    void SetShowSource(bool show);
    std::string GetSwitchCaption(int index) const;
    void SetSwitchCaption(int index, const std::string& caption);
    void GetFont(FontRecord& font) const;
    void SetFont(const FontRecord& font);

    TSwitch* Switch(int index) const { return m_switches[static_cast<std::size_t>(index)]; }
    QLabel* CaptionLabel() const { return m_captionLabel; }
    int CaptionHeight() const { return m_captionHeight; }
    int Selected() const { return m_selected; }

    // What a click on switch `index` does: changes the states and sends.
    void SwitchClick(int index);

private:
    void showCaptionEntries() const;

    std::array<TSwitch*, kMaxSwitches> m_switches{};
    int32_t m_switchQty = 2;
    int32_t m_selected = 0;
    bool m_vertical = false;
    int32_t m_mode = ModeRadio;
    QLabel* m_captionLabel = nullptr;
    bool m_showSource = false;
    bool m_showName = false;
    int32_t m_captionHeight = 0;
    uint32_t m_fontColor = 0x000000;

    static inline TFLSet* s_fileSet = nullptr;
    static inline std::array<QPointer<TEEEintrag>, kMaxSwitches> s_captionEntries{};
};

} // namespace gaugix
