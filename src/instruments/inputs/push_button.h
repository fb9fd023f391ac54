// The push button ("Taster"): sends 1 to its output channel when clicked; in the
// mode "Ein-Aus-Signal" it sends 1 when a mouse button goes down on it and 0 when
// it is released.
#pragma once

#include "elements/gx_element.h"
#include "project/font_record.h"

class QPushButton;

namespace gaugix {

class TFileLoad;
class TFLSet;

class TGXButton : public TGXElement {
    Q_OBJECT

public:
    static constexpr const char* kTag = "GXBUTTON";

    explicit TGXButton(ElementContext& context);

    static TGXButton* CreateOnCanvas(ElementContext& context);
    static TFLSet& RegisterFileSet(TFileLoad& fileLoad, ElementContext& context);
    static void EEInit();

    void UpdateCaption() override;
    void SourceChanged() override;
    void PanelResize() override;

    bool GetShowSource() const { return m_showSource; }
    void SetShowSource(bool show);
    bool GetShowDenom() const { return m_showDenom; }
    void SetShowDenom(bool show);
    bool GetDoubleNotify() const { return m_doubleNotify; }
    void SetDoubleNotify(bool on);
    void GetFont(FontRecord& font) const;
    void SetFont(const FontRecord& font);

    QPushButton* Button() const { return m_button; }

    // The button's handlers: the click sends 1 in the normal mode, press and
    // release send 1 and 0 in the mode "Ein-Aus-Signal".
    void B1MouseClick();
    void B1MouseDown();
    void B1MouseUp();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* m_button = nullptr;
    bool m_showSource = false;
    bool m_showDenom = false;
    bool m_doubleNotify = false;
    uint32_t m_fontColor = 0x000000;

    static inline TFLSet* s_fileSet = nullptr;
};

} // namespace gaugix
