// How a caption and a number share the inside of a display: both whole where they
// fit; otherwise the caption is shortened with "…" first, and a number that does
// not fit even alone is replaced by "###", so no digit is ever hidden unseen.
#pragma once

#include <QFont>
#include <QString>

namespace gaugix {

struct DisplayTextFit {
    QString Caption; // shown caption: whole, shortened with "…", or empty
    int CaptionWidth = 0;
    QString Value; // shown value: whole or the overflow sign
    // Something is not shown whole: the tooltip then says what is meant.
    bool Shortened = false;
};

// The overflow sign, as spreadsheets show a number too wide for its cell.
inline constexpr char kOverflowSign[] = "###";

// caption and value drawn in font side by side within room pixels; the widths of
// the whole texts are given, as the caller keeps them measured.
DisplayTextFit FitDisplayTexts(const QString& caption, int captionWidth, const QString& value,
                               int valueWidth, const QFont& font, int room);

} // namespace gaugix
