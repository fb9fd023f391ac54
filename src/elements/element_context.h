// What every instrument needs from the program: the terminal (for the DecodeLock
// and its channel lists), the element lists, the canvas it lives on and the edit
// panel that holds its overlay. Created once at start-up; a test builds its own.
#pragma once

#include <string>

class QWidget;

namespace gaugix {

class TTerminal;
class ElementList;
class TEditPanel;

struct ElementContext {
    TTerminal* Terminal = nullptr;
    ElementList* Elements = nullptr;
    QWidget* Canvas = nullptr;
    TEditPanel* EditPanel = nullptr; // may be null (tests without edit mode)
    // The directory of the project last opened or saved, with its trailing
    // separator; bare file names of instruments resolve against it.
    const std::string* ProjectDir = nullptr;
    // An unattended run: a file recorder keeps an earlier recording under another
    // name instead of overwriting it, since nobody chose to start afresh.
    bool KeepEarlierRecordings = false;
};

} // namespace gaugix
