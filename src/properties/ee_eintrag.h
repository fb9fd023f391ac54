// One row of the property panel: 380 x 40 pixels, stacked below the previous row
// of the listing being built. The kinds add a caption, their input controls and the
// getter and setter they apply to the instrument the panel shows.
#pragma once

#include "bindings.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace gaugix {

class TEEListing;

class TEEEintrag : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 380;
    static constexpr int kHeight = 40;
    static constexpr uint32_t kInputColor = 0xFEEDDC;       // rows with channel expressions
    static constexpr uint32_t kRejectedColor = 0xD0D0FF;    // light red, $00BBGGRR
    static constexpr uint32_t kNotCompiledColor = 0xA0E6FF; // light amber, $00BBGGRR

    // Joins the current listing at NextTop and moves NextTop below itself.
    TEEEintrag();

    // Shows the element's values; rows without values keep this.
    virtual void Update(TGXElement& element);

    // A text the project file cannot hold (a double quote, a line break) is refused:
    // the box shows it as rejected and the caller writes nothing.
    static bool RefuseUnsaveable(QLineEdit* edit, const std::string& text);
    // A text refused for a reason of the caller's own shows as rejected too, with the
    // reason as its tooltip.
    static void ShowRefused(QLineEdit* edit, bool refused, const QString& reason) {
        ShowRejected(edit, refused, reason);
    }

    int32_t Index = 0; // item of a numbered family (LED colours ...), 0 otherwise
    // Shows the instrument's position or size: re-read whenever that changes.
    bool ShowsGeometry = false;

protected:
    TEEListing* Listing() const { return m_listing; }
    // An auto-sized caption label.
    QLabel* MakeLabel(const QString& text, int left = 10, int top = 10);
    QLineEdit* MakeEdit(int left, int top, int width, int height);
    QCheckBox* MakeCheckBox(const QString& text, int left, int top, int width, int height);
    // Paints the row in the colour of the channel expression rows.
    void UseInputColor();
    // A text the box keeps although the instrument did not take it shows on a light
    // red ground, with reason as its tooltip, until the text is replaced or a value
    // is accepted; then the box's own tooltip comes back.
    static void ShowRejected(QLineEdit* edit, bool rejected, const QString& reason = {});
    // An input that does not compile is kept, but its box shows on light amber with
    // a tooltip saying where and what was expected, until the text is replaced.
    // inputKind as in ElementInput; source is what the instrument stored.
    static void ShowCompileState(QLineEdit* edit, int32_t inputKind, const std::string& source);
    // Runs action when the user finished editing the box: Enter or focus loss.
    template <class F> void OnEditingDone(QLineEdit* edit, F action);

private:
    static void paintGround(QLineEdit* edit);
    TEEListing* m_listing;
};

QString ToQString(const std::string& text);
std::string FromQString(const QString& text);

// The context of the rows' German captions, choices and descriptions. The kinds mark
// them with QT_TRANSLATE_NOOP where they list their rows; the rows look them up here.
inline constexpr const char* kPropertyContext = "gaugix::Properties";
// The same for the choices of choice boxes.
inline constexpr const char* kChoiceContext = "gaugix::PropertyChoices";
// The caption in the chosen language. A caption its caller already translated (one
// made with a number) finds no entry and passes unchanged.
QString PropertyText(const QString& source);

} // namespace gaugix

#include <QLineEdit>

namespace gaugix {
template <class F> void TEEEintrag::OnEditingDone(QLineEdit* edit, F action) {
    connect(edit, &QLineEdit::editingFinished, this, action);
}
} // namespace gaugix
