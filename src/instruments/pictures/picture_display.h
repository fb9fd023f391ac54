// The picture display: up to ten picture files, one of them shown, chosen by the
// value of its input expression (1 shows picture 1, 0 hides the instrument). With
// an empty input it shows the picture of its initial value.
#pragma once

#include "elements/gx_element.h"
#include "picture/picture_rules.h"
#include "project/font_record.h"

#include <array>
#include <cstdint>
#include <string>

class QLabel;

namespace gaugix {

class TFileLoad;
class TFLSet;
class TPictureImage;

class TGXPicture : public TGXElement {
    Q_OBJECT

public:
    static constexpr const char* kTag = "GXPICTURE";
    static constexpr uint32_t kPanelColor = 0x808080;
    static constexpr uint32_t kCaptionColor = 0x00FF00;

    explicit TGXPicture(ElementContext& context);

    static TGXPicture* CreateOnCanvas(ElementContext& context);
    static TFLSet& RegisterFileSet(TFileLoad& fileLoad, ElementContext& context);
    static void EEInit();

    // Selects the picture of Value. NeedsRedraw stays set: the selection is cheap
    // and gives the same result every tick.
    void UpdateDisplay() override;
    void UpdateCaption() override;
    void SourceChanged() override;
    void PanelResize() override;
    void SetInitValue(double value) override;

    int32_t GetViewMode() const;
    // The panel's reading of the mode, which also sets which size fields take
    // typing. Saving (and so every undo checkpoint, at each key let go) reads
    // GetViewMode, which must leave a size being typed alone.
    int32_t ShowViewMode() const;
    void SetViewMode(int32_t mode);
    int32_t GetPicQty() const;
    void SetPicQty(int32_t quantity);
    // Picture 1 to 10; other indices are ignored.
    std::string GetPicFile(int index) const;
    void SetPicFile(int index, const std::string& name);
    bool GetShowName() const { return m_showName; }
    void SetShowName(bool show);
    bool GetShowSource() const { return m_showSource; }
    void SetShowSource(bool show);
    void GetFont(FontRecord& font) const;
    void SetFont(const FontRecord& font);

    // The picture on show, 1 to 10.
    int Current() const { return m_current; }
    TPictureImage* Image(int index) const;
    QWidget* InnerPanel() const { return m_innerPanel; }
    QLabel* CaptionLabel() const { return m_captionLabel; }
    // Where a stored name is read from: a bare name lies in the project directory.
    std::string PicturePath(const std::string& name) const;

private:
    void showPicture(int index);
    void hideUntilEdited();
    void layoutImage(int index);
    void adaptSize();
    // Hides the size fields the view mode computes; refills them for the panel.
    void updateSizeEntry() const;
    void showFileEntries() const;
    void relayoutIfHidden(QSize before);
    PictureViewMode mode() const { return static_cast<PictureViewMode>(m_viewMode); }

    QWidget* m_innerPanel = nullptr;
    QLabel* m_captionLabel = nullptr;
    std::array<TPictureImage*, kMaxPictures> m_images{};
    std::array<std::string, kMaxPictures> m_fileNames;
    int32_t m_current = 1;
    int32_t m_picQty = 1;
    int32_t m_viewMode = static_cast<int32_t>(PictureViewMode::FixWidth);
    bool m_showSource = false;
    bool m_showName = false;
    uint32_t m_fontColor = kCaptionColor;

    static inline TFLSet* s_fileSet = nullptr;
};

} // namespace gaugix
