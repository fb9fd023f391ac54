// The dashboard as a picture: the canvas exactly as it is shown, written to a PNG
// file, for documentation and scripts (Ctrl+P and `gaugix --export-png`).
#pragma once

#include <QImage>
#include <QString>

namespace gaugix {

class TMainForm;

// The whole canvas, including what lies beyond the visible part of the scroll box.
QImage RenderDashboard(const TMainForm& form);
// False when the file cannot be written.
bool SaveDashboardImage(const TMainForm& form, const QString& fileName);
// Ctrl+P: asks for a PNG file in the save dialog and writes the canvas to it; a
// failure is shown in a message box, a cancelled dialog does nothing.
void ExportDashboardImage(TMainForm& form);

} // namespace gaugix
