/*
 * Turns the run sheet's canvas into a PNG file, in steps that can be used alone or together.
 * RenderDashboard gives a QImage, WriteImageFile encodes it in memory and hands the bytes to the
 * atomic writer, and ExportDashboardImage puts the file dialog in front and the message box
 * behind. Errors travel as text: an empty string means success, so callers just show or print what
 * they get.
 */
#include "dashboard_image.h"

#include "file_handling.h"
#include "project/atomic_file_writer.h"
#include "text/file_error_text.h"
#include "ui/file_error_texts.h"
#include "ui/main_form.h"
#include "ui/pages/run_sheet.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QPixmap>

namespace gaugix {

namespace {

// The PNG library refuses wider or higher pictures unless told otherwise.
constexpr int kPngSideLimit = 1'000'000;

// Both values go into one arg call, which fills the places in a single pass: a file name that
// itself contains %2 is not filled with the reason.
QString failure(const QString& fileName, const QString& reason) {
    return QCoreApplication::translate("gaugix::DashboardImage",
                                       "Fehler beim Speichern des Bildes %1: %2.")
        .arg(fileName, reason);
}

QString sizeText(const QSize& size) {
    return QCoreApplication::translate("gaugix::DashboardImage", "%1 × %2 Pixel")
        .arg(size.width())
        .arg(size.height());
}

} // namespace

QImage RenderDashboard(const TMainForm& form) {
    if (form.RunSheet == nullptr)
        return {};
    QWidget* canvas = form.RunSheet->Canvas();
    // The canvas may still wait for its fit to the instruments' bounds.
    form.RunSheet->FitCanvas();
    // rect() is read after the fit, so the picture gets the fitted size.
    return canvas->grab(canvas->rect()).toImage();
}

QString WriteImageFile(const QImage& image, const QString& fileName) {
    // A null image is also what RenderDashboard returns when there is no run sheet.
    if (image.isNull())
        return failure(fileName, QCoreApplication::translate("gaugix::DashboardImage",
                                                             "Das Bild kann nicht erzeugt werden"));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter encoder(&buffer, "PNG");
    if (!encoder.write(image)) {
        // The size is looked at after the encoder has failed, to give a clearer reason: a picture
        // 1000001 pixels wide gets the text with the limit, one of 800 × 600 the encoder's own
        // error.
        if (image.width() > kPngSideLimit || image.height() > kPngSideLimit)
            return failure(fileName,
                           QCoreApplication::translate("gaugix::DashboardImage",
                                                       "Das Bild ist mit %1 zu groß für PNG "
                                                       "(höchstens %2 Pixel je Seite)")
                               .arg(sizeText(image.size()))
                               .arg(kPngSideLimit));
        return failure(fileName,
                       QCoreApplication::translate("gaugix::DashboardImage",
                                                   "Das Bild (%1) kann nicht als PNG kodiert "
                                                   "werden: %2")
                           .arg(sizeText(image.size()), encoder.errorString()));
    }
    AtomicFileWriter writer;
    // Commit runs only after a successful Open, and a failure of either ends in the same message.
    // The view passed to Commit borrows from bytes, which must live until it returns.
    if (!writer.Open(fileName.toStdString()) ||
        !writer.Commit(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
        return failure(fileName, ShownFileError(FileErrorText(writer.Error())));
    return {};
}

QString SaveDashboardImage(const TMainForm& form, const QString& fileName) {
    return WriteImageFile(RenderDashboard(form), fileName);
}

void ExportDashboardImage(TMainForm& form) {
    if (form.FileHandling == nullptr)
        return;
    DialogHooks& hooks = form.FileHandling->Hooks();
    // The project's save setup is the base, so this dialog starts in the same directory; title,
    // filter and suffix are replaced.
    FileDialogSetup setup = form.FileHandling->SaveDialog();
    setup.Title = QCoreApplication::translate("gaugix::DashboardImage", "Bild speichern unter");
    setup.Filter = QCoreApplication::translate("gaugix::DashboardImage", "PNG-Bild (*.png)");
    setup.DefaultSuffix = QStringLiteral("png");
    QString fileName = hooks.SaveFileName(&form, setup);
    if (fileName.isEmpty())
        return;
    // "plan" becomes "plan.png", but "plan.v2" counts as having a suffix and stays; the content is
    // PNG either way.
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".png");
    const QString message = SaveDashboardImage(form, fileName);
    if (!message.isEmpty())
        hooks.Message(&form, message);
}

} // namespace gaugix
