// The start-up routine: creates the sheets, the tab bar, the property panel, the
// first serial port, the kinds' registrations, the edit panel and the sample
// dashboard in a fixed order, and ends on the edit page.
#pragma once

#include "ui/project/file_handling.h"

namespace gaugix {

struct AppContext;
class TMainForm;

class StartUp {
public:
    // hooks: the dialogs TFileHandling uses (the platform's unless a test says so).
    static void Run(TMainForm& form, AppContext& context,
                    DialogHooks hooks = DialogHooks::Platform());
    // At the first idle moment, once the window is laid out: the overlays show the
    // instruments as they finally look.
    static void SecondInit(TMainForm& form);
    // The window started for a user remembers between runs: its size and place,
    // and the projects under "Zuletzt geöffnet" (the Open button's right-click menu).
    static void RememberBetweenRuns(TMainForm& form);

private:
    // Property panel, channel table, scrolling and keys for the edit panel.
    static void wireEditPanel(TMainForm& form);
    static void createSampleDashboard(AppContext& context);
};

} // namespace gaugix
