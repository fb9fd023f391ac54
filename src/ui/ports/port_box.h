// One port on the interface sheet: a 55-pixel box with the kind's picture, its name
// and a one-line summary of the settings. The sheet keeps one box per port, in the
// order of the port list; a click on the box or anything on it selects the port.
#pragma once

#include <QWidget>

#include <cstdint>

class QLabel;

namespace gaugix {

class TGXPort;

class TPortBox : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = 55;
    static constexpr uint32_t kColor = 0xDEDEDE;
    static constexpr uint32_t kSelectedColor = 0xE1DEC4;

    // 1 serial, 2 UDP, 3 TCP.
    const int Kind;
    QLabel* TitleLabel = nullptr;
    QLabel* InfoLabel = nullptr;
    QLabel* Icon = nullptr;
    // Not owned; the sheet drops the box when the port leaves the list.
    TGXPort* const Port;

    ~TPortBox() override = default;

    // Writes the port's settings into InfoLabel.
    virtual void UpdateSummary() = 0;
    // Greys out picture, name and summary of a port that is switched off.
    void ShowActive();
    void SetSelected(bool selected);
    bool Selected() const { return m_selected; }

signals:
    void clicked(TPortBox* box);
    void deleteRequested(TPortBox* box);

protected:
    TPortBox(QWidget* parent, TGXPort* port, int kind, const QString& title, const QPixmap& icon);
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_selected = false;
};

class TPBCom : public TPortBox {
public:
    TPBCom(QWidget* parent, TGXPort* port);
    // "COM5 | 115200 |"
    void UpdateSummary() override;
};

class TPBUDP : public TPortBox {
public:
    TPBUDP(QWidget* parent, TGXPort* port);
    // "192.168.1.10 /15005 | 192.168.1.20 /15005 |"
    void UpdateSummary() override;
};

class TPBTCP : public TPortBox {
public:
    TPBTCP(QWidget* parent, TGXPort* port);
    // "192.168.1.20 /5000 |"
    void UpdateSummary() override;
};

} // namespace gaugix
