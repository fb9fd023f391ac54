// F1: the user's guide in the program's language, at what the window shows.
#pragma once

namespace gaugix {

class GuideWindow;
class TMainForm;

// Opens (or brings up) the form's guide window at the topic in view; the window
// lives as long as the form.
GuideWindow* OpenGuideInView(TMainForm& form);

} // namespace gaugix
