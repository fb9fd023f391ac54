#include "picture_image.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace gaugix {

TPictureImage::TPictureImage(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents); // clicks belong to the instrument
}

bool TPictureImage::Load(const std::string& path) {
    m_picture = QImage();
    const QString name = QString::fromStdString(path);
    // A pipe or device named like a picture would block the reader for good.
    if (name.isEmpty() || !QFileInfo(name).isFile()) {
        update();
        return false;
    }
    QImageReader reader(name);
    reader.setAutoTransform(false);
    // A broken or oversized file yields a null image, never an exception.
    m_picture = reader.read();
    update();
    return !m_picture.isNull();
}

void TPictureImage::Clear() {
    m_picture = QImage();
    update();
}

void TPictureImage::SetScaling(bool proportional, bool stretch) {
    if (proportional == Proportional && stretch == Stretch)
        return;
    Proportional = proportional;
    Stretch = stretch;
    update();
}

QRect TPictureImage::TargetRect() const {
    const int pw = m_picture.width();
    const int ph = m_picture.height();
    const int cw = width();
    const int ch = height();
    if (pw <= 0 || ph <= 0)
        return {};
    if (!Stretch && !Proportional)
        return {0, 0, pw, ph};
    if (!Proportional)
        return {0, 0, cw, ch};
    // Scaled up or down to the control's width, or to its height where that is the
    // tighter one: the layout gives the control the picture's shape, so it is filled.
    int w = cw;
    int h = static_cast<int>(static_cast<qint64>(ph) * w / pw);
    if (h > ch) {
        h = ch;
        w = static_cast<int>(static_cast<qint64>(pw) * h / ph);
    }
    return {0, 0, w, h};
}

void TPictureImage::paintEvent(QPaintEvent*) {
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(TargetRect(), m_picture);
}

} // namespace gaugix
