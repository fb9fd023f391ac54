// A QTextBrowser over the guide's Markdown files whose headings are anchors, named
// as the files' links name them ("## 5. Connecting" is "#5-connecting"), so a link
// to a section of a file scrolls there.
#pragma once

#include <QTextBrowser>

namespace gaugix {

class GuideBrowser : public QTextBrowser {
    Q_OBJECT

public:
    explicit GuideBrowser(QWidget* parent = nullptr);

    // The anchor a Markdown heading's text gets: lower case, letters, digits, "-" and
    // "_" kept, blanks turned into "-", everything else dropped.
    static QString HeadingAnchor(const QString& heading);

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

private:
    void nameHeadings();
};

} // namespace gaugix
