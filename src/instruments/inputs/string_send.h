// The string send ("Zeichenausgabe"): a one-line edit box with a square send
// button; the typed text goes as a text command to the output channel on a click
// of the button or on Enter in the box.
#pragma once

#include "elements/gx_element.h"
#include "project/font_record.h"

#include <QImage>

class QLabel;
class QLineEdit;
class QToolButton;

namespace gaugix {

class ShapeWidget;
class TFileLoad;
class TFLSet;

class TGXStringSend : public TGXElement {
    Q_OBJECT

public:
    static constexpr const char* kTag = "GXSTRINGSEND";
    static constexpr uint32_t kDefaultEditColor = 0xFFFFFF;

    explicit TGXStringSend(ElementContext& context);

    static TGXStringSend* CreateOnCanvas(ElementContext& context);
    static TFLSet& RegisterFileSet(TFileLoad& fileLoad, ElementContext& context);
    static void EEInit();

    void UpdateCaption() override;
    void SourceChanged() override;
    void PanelResize() override;

    // Sends the box's text; the button and Enter in the box call it.
    void Send();

    bool GetShowName() const { return m_showName; }
    void SetShowName(bool show);
    bool GetShowSource() const { return m_showSource; }
    void SetShowSource(bool show);
    void GetFont(FontRecord& font) const;
    void SetFont(const FontRecord& font);
    uint32_t GetEditColor() const { return m_editColor; }
    void SetEditColor(uint32_t color);
    std::string GetEditText() const;
    void SetEditText(const std::string& text);

    QLineEdit* EditBox() const { return m_edit; }
    QToolButton* SendButton() const { return m_button; }
    QLabel* CaptionLabel() const { return m_captionLabel; }
    ShapeWidget* InputArea() const { return m_inputArea; }
    // The send image as the button shows it.
    const QImage& ScaledImage() const { return m_scaledImage; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ShapeWidget* m_inputArea = nullptr;
    QLineEdit* m_edit = nullptr;
    QToolButton* m_button = nullptr;
    QLabel* m_captionLabel = nullptr;
    bool m_showSource = false;
    bool m_showName = false;
    QImage m_image;
    QImage m_scaledImage;
    int32_t m_captionHeight = 0;
    uint32_t m_fontColor = 0x000000;
    uint32_t m_editColor = kDefaultEditColor;

    static inline TFLSet* s_fileSet = nullptr;
};

} // namespace gaugix
