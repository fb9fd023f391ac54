#include "property_form.h"

#include "property_editor.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QVBoxLayout>

namespace gaugix {

namespace {
// The rows place their inputs at x = 140, which leaves Segoe UI's longest captions
// room to spare. Where Segoe UI is missing the inherited family stands in, a size
// smaller if it runs wider, so no caption reaches into the input column.
constexpr int kCaptionRoom = 125;
constexpr int kSmallestFallbackPixels = 11;
constexpr const char* kLongestCaption = "Nachkommastellen";

QFont panelFont(const QFont& inherited) {
    QFont font = inherited;
    font.setPixelSize(TPropertyForm::kFontPixels);
    if (QFontDatabase::hasFamily("Segoe UI")) {
        font.setFamily("Segoe UI");
        return font;
    }
    for (int pixels = TPropertyForm::kFontPixels; pixels > kSmallestFallbackPixels; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(kLongestCaption) <= kCaptionRoom)
            break;
    }
    return font;
}
} // namespace

TPropertyForm::TPropertyForm(QWidget* parent) : QWidget(parent) {
    resize(kWidth, kHeight);
    setFont(panelFont(font()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    TPropertyEditor::SetForm(this);
}

TPropertyForm::~TPropertyForm() {
    // The listings and entries go with the form; the editor must not keep them.
    if (TPropertyEditor::Form() == this)
        TPropertyEditor::Reset();
}

void TPropertyForm::PlaceInto(QWidget* panelProperties) {
    setParent(panelProperties);
    auto* layout = panelProperties->layout();
    if (layout == nullptr) {
        layout = new QVBoxLayout(panelProperties);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    layout->addWidget(this);
    show();
    TPropertyEditor::SetPanel(panelProperties);
}

void TPropertyForm::AddScrollBox(QWidget* scrollBox) {
    scrollBox->setParent(this);
    this->layout()->addWidget(scrollBox);
}

} // namespace gaugix
