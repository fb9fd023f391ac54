// The language the user's guide opens in: the one the program runs in.
#pragma once

#include <QString>

namespace gaugix {

// The code of the language the interface runs in ("de", "en"); a language the
// guide has no folder for falls back to "de".
QString GuideLanguage();

} // namespace gaugix
