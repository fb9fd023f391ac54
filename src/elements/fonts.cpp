#include "fonts.h"

#include <algorithm>

namespace gaugix {

QFont ToQFont(const FontRecord& record) {
    QFont font(QString::fromStdString(record.Name));
    // Far beyond any readable size, yet small enough that pixel sizes and text
    // widths computed from it stay well inside an int.
    if (record.Size > 0)
        font.setPointSize(std::min(record.Size, kMaxFontSize));
    font.setBold(record.Style & kFontBold);
    font.setItalic(record.Style & kFontItalic);
    font.setStrikeOut(record.Style & kFontStrikeOut);
    font.setUnderline(record.Style & kFontUnderline);
    return font;
}

FontRecord FromQFont(const QFont& font, uint32_t color) {
    FontRecord record;
    record.Name = font.family().toStdString();
    record.Size = font.pointSize() > 0 ? font.pointSize() : 0;
    record.Color = color;
    record.Style = (font.bold() ? kFontBold : 0) | (font.italic() ? kFontItalic : 0) |
                   (font.strikeOut() ? kFontStrikeOut : 0) |
                   (font.underline() ? kFontUnderline : 0);
    return record;
}

} // namespace gaugix
