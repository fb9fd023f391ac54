#include "display_text_fit.h"

#include "instruments/text_measure.h"

#include <QFontMetrics>

namespace gaugix {

namespace {

// As many characters of the overflow sign as fit (a tiny display may fit none).
QString overflowSignWithin(const QFont& font, int room) {
    QString sign = QString::fromLatin1(kOverflowSign);
    while (!sign.isEmpty() && TextWidthOf(sign, font) > room)
        sign.chop(1);
    return sign;
}

} // namespace

DisplayTextFit FitDisplayTexts(const QString& caption, int captionWidth, const QString& value,
                               int valueWidth, const QFont& font, int room) {
    DisplayTextFit fit;
    if (captionWidth + valueWidth <= room) {
        fit.Caption = caption;
        fit.CaptionWidth = captionWidth;
        fit.Value = value;
        return fit;
    }
    fit.Shortened = true;
    int shownValueWidth = valueWidth;
    if (valueWidth <= room) {
        fit.Value = value;
    } else {
        fit.Value = overflowSignWithin(font, room);
        shownValueWidth = TextWidthOf(fit.Value, font);
    }
    const int captionRoom = room - shownValueWidth;
    if (!caption.isEmpty() && captionRoom > 0) {
        // Qt gives "…" alone when only that fits, or nothing when not even that does.
        fit.Caption = QFontMetrics(font).elidedText(caption, Qt::ElideRight, captionRoom);
        fit.CaptionWidth = TextWidthOf(fit.Caption, font);
        if (fit.CaptionWidth > captionRoom) { // rounding of fractional advances
            fit.Caption.clear();
            fit.CaptionWidth = 0;
        }
    }
    return fit;
}

} // namespace gaugix
