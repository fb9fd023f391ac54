// One picture of the picture display: drawn at its natural size at the top-left
// corner, stretched over the control, or scaled to fit it keeping its aspect ratio.
#pragma once

#include <QImage>
#include <QWidget>

#include <memory>
#include <string>

namespace gaugix {

class TPictureImage : public QWidget {
    Q_OBJECT

public:
    explicit TPictureImage(QWidget* parent);

    // Takes a PNG, BMP or JPEG file from the picture store (shared with every
    // other control showing the same file); anything that is not a readable
    // picture in a regular file leaves the control empty. False when it stays empty.
    bool Load(const std::string& path);
    void Clear();
    bool HasPicture() const { return m_picture != nullptr; }
    // The file's own size, also when the store kept fewer pixels.
    QSize PictureSize() const { return m_naturalSize; }
    const QImage* Pixels() const { return m_picture.get(); }

    bool Proportional = true;
    bool Stretch = false;
    void SetScaling(bool proportional, bool stretch);

    // Where the picture is drawn inside the control.
    QRect TargetRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<const QImage> m_picture;
    QSize m_naturalSize;
    QImage m_scaled; // m_picture at the size it was last drawn
};

} // namespace gaugix
