// One picture of the picture display: drawn at its natural size at the top-left
// corner, stretched over the control, or scaled to fit it keeping its aspect ratio.
#pragma once

#include <QImage>
#include <QWidget>

#include <string>

namespace gaugix {

class TPictureImage : public QWidget {
    Q_OBJECT

public:
    explicit TPictureImage(QWidget* parent);

    // Reads a PNG, BMP or JPEG file; anything that is not a readable picture in a
    // regular file leaves the control empty. False when it stays empty.
    bool Load(const std::string& path);
    void Clear();
    bool HasPicture() const { return !m_picture.isNull(); }
    QSize PictureSize() const { return m_picture.size(); }

    bool Proportional = true;
    bool Stretch = false;
    void SetScaling(bool proportional, bool stretch);

    // Where the picture is drawn inside the control.
    QRect TargetRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
    QImage m_scaled; // m_picture at the size it was last drawn
};

} // namespace gaugix
