#include "picture_image.h"

#include "picture_store.h"

#include <QPainter>

namespace gaugix {

namespace {
constexpr qint64 kMaxCachedPixels = 16 * 1024 * 1024;
} // namespace

TPictureImage::TPictureImage(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents); // clicks belong to the instrument
}

bool TPictureImage::Load(const std::string& path) {
    // The picture shown so far no longer counts against the store's budget.
    Clear();
    PictureStore::Picture picture = PictureStore::Instance().Load(QString::fromStdString(path));
    m_picture = std::move(picture.Pixels);
    m_naturalSize = m_picture != nullptr ? picture.NaturalSize : QSize();
    update();
    return m_picture != nullptr;
}

void TPictureImage::Clear() {
    m_picture.reset();
    m_naturalSize = QSize();
    m_scaled = QImage();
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
    const int pw = m_naturalSize.width();
    const int ph = m_naturalSize.height();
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
    if (m_picture == nullptr)
        return;
    const QImage& picture = *m_picture;
    const QRect target = TargetRect();
    if (target.isEmpty())
        return;
    QPainter painter(this);
    if (target.size() == picture.size()) {
        painter.drawImage(target.topLeft(), picture);
        return;
    }
    // A photo scaled smoothly on every repaint would cost a frame each time; the
    // scaled copy is made once per size, unless it would be huge (a stretched
    // instrument far beyond the screen), where only the visible part is scaled.
    if (static_cast<qint64>(target.width()) * target.height() > kMaxCachedPixels) {
        m_scaled = QImage();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, picture);
        return;
    }
    if (m_scaled.size() != target.size())
        m_scaled = picture.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(target.topLeft(), m_scaled);
}

} // namespace gaugix
