/*
 * Measures the width and height of text through QFontMetrics.
 */
#include "text_measure.h"

#include <QFontMetrics>

namespace gaugix {

int TextWidthOf(const QString& text, const QFont& font) {
    if (text.isEmpty())
        return 0;
    return QFontMetrics(font).horizontalAdvance(text);
}

int TextHeightOf(const QFont& font) {
    // The sample reaches both above and below the baseline.
    return QFontMetrics(font).boundingRect(QStringLiteral("Qg")).height();
}

} // namespace gaugix
