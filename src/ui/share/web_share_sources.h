// What the shared dashboard needs of the main window: its canvas, instruments,
// terminal, ports, the project's name and whether the canvas is being edited.
#pragma once

#include "web/web_share.h"

namespace gaugix {

struct AppContext;
class TMainForm;

WebShareSources WindowShareSources(TMainForm& form, AppContext& context);

// Starts sharing with the keys of the program settings (made there the first time).
// Empty when the server runs; otherwise why not.
QString StartSharing(WebShare& share, WebOptions options);

// The link to open: with the viewer key when one is asked for.
QString ViewerLink(const WebShare& share);
// The link that also lets a browser press the input instruments.
QString ControlLink(const WebShare& share);

} // namespace gaugix
