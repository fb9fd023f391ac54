// The remote label ("Fernanzeige"): shows the text a device sends on one channel,
// centred and wrapped; "leer" until the first text arrives.
#pragma once

#include "elements/gx_element.h"
#include "project/font_record.h"

class QLabel;

namespace gaugix {

class TFileLoad;
class TFLSet;

class TGXRemoteLabel : public TGXElement {
    Q_OBJECT

public:
    static constexpr const char* kTag = "GXREMOTELABEL";
    // Shown until a text arrives; German, shown in the chosen language.
    static constexpr const char* kEmptyText = QT_TR_NOOP("leer");

    explicit TGXRemoteLabel(ElementContext& context);

    // A new, visible remote label on the context's canvas (add button, file load).
    static TGXRemoteLabel* CreateOnCanvas(ElementContext& context);
    // Registers the "GXREMOTELABEL" section; its factory builds on context's canvas.
    static TFLSet& RegisterFileSet(TFileLoad& fileLoad, ElementContext& context);
    // Builds and registers the property listing (the property form must exist).
    static void EEInit();

    void UpdateDisplay() override;
    void ResetValue() override;
    void PanelResize() override;

    void GetFont(FontRecord& font) const;
    void SetFont(const FontRecord& font);

    QLabel* TextLabel() const { return m_label; }

private:
    QLabel* m_label = nullptr;
    uint32_t m_fontColor = 0x000000;

    static inline TFLSet* s_fileSet = nullptr;
};

} // namespace gaugix
