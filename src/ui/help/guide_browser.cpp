#include "guide_browser.h"

#include <QTextBlock>
#include <QTextCursor>

namespace gaugix {

GuideBrowser::GuideBrowser(QWidget* parent) : QTextBrowser(parent) {
    setOpenExternalLinks(true);
}

QString GuideBrowser::HeadingAnchor(const QString& heading) {
    QString anchor;
    anchor.reserve(heading.size());
    for (const QChar c : heading) {
        if (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_'))
            anchor.append(c.toLower());
        else if (c == QLatin1Char(' '))
            anchor.append(QLatin1Char('-'));
    }
    return anchor;
}

void GuideBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
    const QUrl before = source();
    // A followed link comes without a type; the guide's files are Markdown, whatever
    // the system's MIME database says of ".md".
    if (type == QTextDocument::UnknownResource && name.path().endsWith(QLatin1String(".md")))
        type = QTextDocument::MarkdownResource;
    QTextBrowser::doSetSource(name, type);
    // Markdown headings carry no anchor names of their own; a newly read file gets
    // them, then the fragment that found none before is looked up again.
    if (source().adjusted(QUrl::RemoveFragment) != before.adjusted(QUrl::RemoveFragment))
        nameHeadings();
    if (name.hasFragment())
        scrollToAnchor(name.fragment());
}

void GuideBrowser::nameHeadings() {
    QTextDocument* doc = document();
    const bool modified = doc->isModified();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0 || block.length() <= 1)
            continue;
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setAnchor(true);
        format.setAnchorNames({HeadingAnchor(block.text())});
        cursor.mergeCharFormat(format);
    }
    doc->setModified(modified);
}

} // namespace gaugix
