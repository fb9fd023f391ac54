/*
 * Renders the dashboard canvas to an image and saves it as PNG. ExportDashboardImage asks for the
 * file name through the form's dialog hooks and hands it to SaveDashboardImage, which gets its
 * picture from RenderDashboard.
 */
#include "dashboard_image.h"

#include "file_handling.h"
#include "main_form.h"
#include "run_sheet.h"

#include <QFileInfo>
#include <QPixmap>

namespace gaugix {

QImage RenderDashboard(const TMainForm& form) {
    if (form.RunSheet == nullptr)
        return {};
    QWidget* canvas = form.RunSheet->Canvas();
    // The canvas may still wait for its fit to the instruments' bounds.
    form.RunSheet->FitCanvas();
    return canvas->grab(canvas->rect()).toImage();
}

bool SaveDashboardImage(const TMainForm& form, const QString& fileName) {
    const QImage image = RenderDashboard(form);
    // Without a run sheet the image is null; the test then reports failure before any file is
    // written.
    return !image.isNull() && image.save(fileName, "PNG");
}

void ExportDashboardImage(TMainForm& form) {
    if (form.FileHandling == nullptr)
        return;
    DialogHooks& hooks = form.FileHandling->Hooks();
    FileDialogSetup setup = form.FileHandling->SaveDialog();
    setup.Title = QStringLiteral("Bild speichern unter");
    setup.Filter = QStringLiteral("PNG-Bild (*.png)");
    setup.DefaultSuffix = QStringLiteral("png");
    QString fileName = hooks.SaveFileName(&form, setup);
    if (fileName.isEmpty())
        return;
    // Only a name without a suffix is extended: "panel" becomes "panel.png", while "panel.v2"
    // stays as it is and still gets PNG data, because the format is passed explicitly when saving.
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".png");
    if (!SaveDashboardImage(form, fileName))
        hooks.Message(&form, QStringLiteral("Fehler beim Speichern des Bildes."));
}

} // namespace gaugix
