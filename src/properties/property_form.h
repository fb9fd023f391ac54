// The host of the property panel: every listing's scroll box lives in it, at most
// one of them visible. It sits in the main window's PanelProperties and fills it.
#pragma once

#include <QWidget>

namespace gaugix {

class TPropertyForm : public QWidget {
    Q_OBJECT

public:
    // Becomes the form every listing and entry is built in.
    explicit TPropertyForm(QWidget* parent = nullptr);
    ~TPropertyForm() override;

    // Fills panelProperties with the form, shows it and makes panelProperties the
    // panel that ShowElement and HidePanel show and hide.
    void PlaceInto(QWidget* panelProperties);

    // Called by each new listing: its scroll box fills the form.
    void AddScrollBox(QWidget* scrollBox);

    static constexpr int kWidth = 400;
    static constexpr int kHeight = 240;
    static constexpr int kFontPixels = 15;
};

} // namespace gaugix
