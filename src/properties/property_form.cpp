#include "property_form.h"

#include "property_editor.h"

#include <QFontDatabase>
#include <QVBoxLayout>

namespace gaugix {

namespace {
QFont panelFont(const QFont& inherited) {
    // Segoe UI is not everywhere; the inherited family at the same pixel size
    // keeps the rows' geometry working.
    QFont font = inherited;
    if (QFontDatabase::hasFamily("Segoe UI"))
        font.setFamily("Segoe UI");
    font.setPixelSize(TPropertyForm::kFontPixels);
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
