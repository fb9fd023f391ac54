// The property rows of one instrument kind, built once by the kind's EEInit and
// shown for every instrument of that kind. The rows sit in a scroll box that
// scrolls vertically only.
#pragma once

#include "property_editor.h"

#include <QObject>
#include <QScrollArea>

#include <vector>

class QWidget;

namespace gaugix {

class TEEEintrag;

class TEEListing : public QObject, public TPropertyEditor {
    Q_OBJECT

public:
    static constexpr uint32_t kColor = 0xF0F0F0;
    static constexpr int kEntryWidth = 380;

    // Builds the hidden scroll box in the property form, becomes the listing new
    // entries join and starts them at the top.
    TEEListing();

    std::vector<TEEEintrag*> Entries;
    QScrollArea* ScrollBox() const { return m_scrollBox; }
    // The widget inside the scroll box that the entries are children of.
    QWidget* Content() const { return m_content; }

    // Makes the scrollable area as tall as the lowest visible entry reaches.
    void FitContent();

private:
    QScrollArea* m_scrollBox;
    QWidget* m_content;
};

} // namespace gaugix
