// The language the user's guide opens in: the one the program runs in.
#pragma once

#include <QString>

namespace gaugix {

// "en" while the English translation is installed, "de" otherwise. The program's
// translation answers the message "de" of the context "gaugix::Language" with its
// own language's code; a language the guide has no folder for falls back to "de".
QString GuideLanguage();

} // namespace gaugix
