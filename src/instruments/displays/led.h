// The LED: one lamp whose whole inside takes the colour its input's value
// selects, a night colour for 0 and up to ten light colours. It recolours as soon
// as a value arrives, not at the display tick: the receive thread chooses the
// colour and hands it to the GUI thread, which applies it at once.
#pragma once

#include "display/led_color.h"
#include "elements/gui_hand_over.h"
#include "elements/gx_element.h"
#include "project/font_record.h"

#include <QPointer>

#include <array>
#include <atomic>
#include <cstdint>

class QLabel;

namespace gaugix {

class TEEEintrag;
class TFileLoad;
class TFLEintrag;
class TFLSet;

class TGXled : public TGXElement, public HandOverClient {
    Q_OBJECT

public:
    static constexpr const char* kTag = "GXLED";
    static constexpr uint32_t kCaptionColor = 0x808080;
    static constexpr std::array<uint32_t, kLedMaxColors + 1> kDefaultColors = {
        0x00001122, // night: almost black
        0x0007F113, // bright green
        0x000000FF, // red
        0x0000FFFF, // yellow
        0x000080FF, // orange
        0x00FF5413, // blue
        0x008000FF, // pink
        0x00FFFF00, // cyan
        0x00008080, // olive
        0x00008000, // dark green
        0x00F5F5F5, // near white
    };

    explicit TGXled(ElementContext& context);
    ~TGXled() override;

    static TGXled* CreateOnCanvas(ElementContext& context);
    static TFLSet& RegisterFileSet(TFileLoad& fileLoad, ElementContext& context);
    static void EEInit();

    // Receive thread (or GUI thread): stores, chooses the colour, hands it over.
    void SetValue(double value) override;
    void UpdateCaption() override;
    void SourceChanged() override;
    void PanelResize() override;
    void ServeHandOver() override;

    bool GetShowDenom() const { return m_showDenom; }
    void SetShowDenom(bool show);
    bool GetShowSource() const { return m_showSource; }
    void SetShowSource(bool show);
    // Reading the count also shows the panel rows and activates the file keys of
    // exactly the light colours in use, so both always match the LED at hand.
    int32_t GetColorQty() const;
    // Clamped to 1 to 10; the lamp keeps its colour until the next value.
    void SetColorQty(int32_t count);
    uint32_t GetNightColor() const { return m_colors[0].load(); }
    void SetNightColor(uint32_t color);
    // Light colour CurrentIndex (1 to 10).
    uint32_t GetLedColor() const;
    void SetLedColor(uint32_t color);
    void GetFont(FontRecord& font) const;
    void SetFont(const FontRecord& font);

    // The colour the lamp shows now.
    uint32_t ShownColor() const;
    QLabel* CaptionLabel() const { return m_captionLabel; }

private:
    static void switchEntriesAndKeys(int count);
    static int lightIndex();

    QLabel* m_captionLabel = nullptr;
    std::array<std::atomic<uint32_t>, kLedMaxColors + 1> m_colors{};
    std::atomic<int32_t> m_colorQty{1};
    std::atomic<uint32_t> m_chosenColor{kDefaultColors[0]};
    bool m_showSource = false;
    bool m_showDenom = false;
    uint32_t m_fontColor = kCaptionColor;
    GuiHandOver& m_handOver;

    static inline TFLSet* s_fileSet = nullptr;
    static inline std::array<TFLEintrag*, kLedMaxColors + 1> s_colorKeys{};
    static inline std::array<QPointer<TEEEintrag>, kLedMaxColors + 1> s_colorEntries{};
};

} // namespace gaugix
