// The dashboard as a picture: the canvas exactly as it is shown, written to a PNG
// file, for documentation and scripts (Ctrl+P and `gaugix --export-png`). The file
// is written whole or not at all: the picture is encoded first, then goes to a
// temporary file that replaces the target, so a failure never costs an old picture.
#pragma once

#include <QImage>
#include <QString>

namespace gaugix {

class TMainForm;

// The whole canvas, including what lies beyond the visible part of the scroll box.
QImage RenderDashboard(const TMainForm& form);
// Writes `image` as a PNG file. Empty when written; otherwise the message that
// names the file and the reason, as Ctrl+P shows it and --export-png prints it.
QString WriteImageFile(const QImage& image, const QString& fileName);
// RenderDashboard, then WriteImageFile.
QString SaveDashboardImage(const TMainForm& form, const QString& fileName);
// Ctrl+P: asks for a PNG file in the save dialog and writes the canvas to it; a
// failure is shown in a message box, a cancelled dialog does nothing.
void ExportDashboardImage(TMainForm& form);

} // namespace gaugix
