// The base of every instrument on the canvas: frame and background, name and input
// expression, the value handed over from the receive threads, the compile state,
// and the accessors of the settings every instrument stores.
#pragma once

#include "element_context.h"
#include "expression/element_input.h"
#include "project/file_object.h"

#include <QWidget>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace gaugix {

class FrameShape;
class TEditComp;
class TFLSet;

enum ElementKind : int {
    kAnalogDisplay = 1,
    kNumericDisplay = 2,
    kTimeChart = 3,
    kMultiTimeChart = 4,
    kRemoteLabel = 5,
    kStringSend = 6,
    kSwitchBar = 7,
    kPushButton = 8,
    kLed = 9,
    kFileRecorder = 10,
    kPicture = 11,
    kSpectrum = 12,
    kXYChart = 13,
    kTableRecorder = 14,
};

constexpr uint32_t kCompileValidColor = 0xAFD2AE;   // pale green
constexpr uint32_t kCompileEmptyColor = 0xC0C0C0;   // silver
constexpr uint32_t kCompileInvalidColor = 0xADADD3; // pale red
constexpr int kMaxDenomLength = 32;
constexpr int kMaxSourceLength = 255;
// Positions, sizes and frame widths stay within +-kMaxCoordinate, so sums and
// differences of a few of them never leave the range of an int.
constexpr int kMaxCoordinate = 9000;

class TGXElement : public QWidget, public FileObject, public ValueSink {
    Q_OBJECT

public:
    // Appends the element to Elements; the canvas becomes its parent.
    explicit TGXElement(ElementContext& context);
    ~TGXElement() override;

    // Takes the element out of every list (channel lists under the DecodeLock) and
    // frees it with its children and overlay. The only way instruments are deleted.
    void Destroy();

    int Kind = 0;
    // A number no other living element has (the clipboard names elements by it).
    const uint32_t Serial;
    TFLSet* FileSet = nullptr;
    bool IsDisplay = false;
    bool IsSubElement = false;
    bool EditOnly = false;
    bool Streams = false;
    bool EditSyncLocked = false;
    TEditComp* EditComp = nullptr;

    // The element's expression; the four-curve chart owns more (see CollectInputs).
    ElementInput Input;
    virtual void CollectInputs(std::vector<ElementInput*>& inputs);

    // Value hand-over. SetValue and SetText run on receive threads under the
    // DecodeLock: they store and flag, never draw. The GUI reads with Value()/Text().
    void SetValue(double value) override;
    void SetText(std::string_view text) final;
    double Value() const { return m_value.load(std::memory_order_relaxed); }
    std::string Text() const;
    bool ValueIsNumber() const { return m_valueIsNumber.load(std::memory_order_relaxed); }
    std::atomic<bool> NeedsRedraw{false};
    double InitValue = 0.0;

    // Operations every instrument may override.
    virtual void UpdateDisplay() { NeedsRedraw = false; }
    virtual void ResetValue();
    virtual void StreamStart() {}
    virtual void StreamStop() {}
    virtual void UpdateCaption() {}
    virtual void SourceChanged() {}
    virtual void PanelResize() {}
    // A new element of the same kind through the kind's file set, with every stored
    // key copied, placed at 0,0. Sub-elements have no set and are not cloned.
    virtual TGXElement* Clone();
    virtual void ShowCompileState();
    virtual void HideCompileState();
    virtual uint32_t GetBckGndColor() const;
    virtual void SetBckGndColor(uint32_t color);
    virtual void SetInitValue(double value);
    double GetInitValue() const { return InitValue; }

    // Moves the edit overlay to the element's bounds, unless locked.
    void EditSync();
    void LockEditSync(bool locked);

    // Accessors of the settings every instrument stores.
    std::string GetDenom() const { return m_denom; }
    void SetDenom(const std::string& denom);
    std::string GetSource() const { return Input.Source; }
    void SetSource(const std::string& source);
    int32_t GetLeft() const { return x(); }
    int32_t GetTop() const { return y(); }
    int32_t GetWidth() const { return width(); }
    int32_t GetHeight() const { return height(); }
    // A value above 9000 is ignored; negative values are taken.
    void SetLeftChecked(int32_t left);
    void SetTopChecked(int32_t top);
    void SetWidthChecked(int32_t width);
    void SetHeightChecked(int32_t height);
    uint32_t GetFrameColor() const { return m_frameColor; }
    void SetFrameColor(uint32_t color);
    int32_t GetFrameWidth() const { return m_frameWidth; }
    void SetFrameWidth(int32_t width);

    FrameShape* Frame() const { return m_frame; }
    ElementContext& Context() const { return m_context; }
    // Frame line colour as painted (the compile state may stand in for FrameColor).
    uint32_t ShownFrameColor() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Replaces the value without marking it a number or asking for a redraw.
    void StoreValue(double value) { m_value.store(value, std::memory_order_relaxed); }
    // The compile state of an instrument with several inputs: silver when all are
    // empty, green when each compiles or is empty, pale red otherwise.
    void ShowCompileStateOfAllInputs();
    // Creates the edit overlay; instruments call it as the last step of construction.
    void CreateEditComp();

private:
    void detach();
    void refreshMarks();

    ElementContext& m_context;
    FrameShape* m_frame = nullptr;
    std::string m_denom;
    uint32_t m_frameColor = 0xC0C0C0;
    int32_t m_frameWidth = 6;
    bool m_detached = false;

    std::atomic<double> m_value{0.0};
    std::atomic<bool> m_valueIsNumber{false};
    mutable std::mutex m_textMutex;
    std::string m_text;
};

// Cuts a UTF-8 text to at most `count` characters without splitting a character.
std::string CutToCharacters(const std::string& text, int count);

} // namespace gaugix
