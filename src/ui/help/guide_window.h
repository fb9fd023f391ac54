// The user's guide in a window of the program's own: the Markdown files from the
// resources in a browser, with back, forward and the contents of the language shown.
#pragma once

#include <QWidget>

class QPushButton;

namespace gaugix {

class GuideBrowser;

class GuideWindow : public QWidget {
    Q_OBJECT

public:
    explicit GuideWindow(QWidget* parent = nullptr);

    // Shows file (relative to the language's folder, "#heading" allowed) of the
    // guide in language ("de", "en").
    void ShowTopic(const QString& language, const QString& file);

    GuideBrowser* Browser() const { return m_browser; }
    QPushButton* BackButton() const { return m_back; }
    QPushButton* ForwardButton() const { return m_forward; }
    QPushButton* ContentsButton() const { return m_contents; }

private:
    void showContents();

    GuideBrowser* m_browser = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_forward = nullptr;
    QPushButton* m_contents = nullptr;
    QString m_language = QStringLiteral("de");
};

} // namespace gaugix
