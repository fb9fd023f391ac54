/*
 * Wraps a GuideBrowser in a separate window with three buttons. Back and forward use the browser's
 * own history, while the contents button goes through ShowTopic with the language remembered from
 * the last call.
 */
#include "guide_window.h"

#include "guide_browser.h"
#include "guide_topics.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace gaugix {

GuideWindow::GuideWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(tr("Gaugix – Handbuch"));
    resize(760, 560);
    m_back = new QPushButton(tr("Zurück"), this);
    m_forward = new QPushButton(tr("Vor"), this);
    m_contents = new QPushButton(tr("Inhalt"), this);
    m_browser = new GuideBrowser(this);
    // The history starts empty, and the browser's signals report later changes, so both buttons
    // have to start disabled here.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_back);
    buttons->addWidget(m_forward);
    buttons->addWidget(m_contents);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);

    connect(m_back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_contents, &QPushButton::clicked, this, &GuideWindow::showContents);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QWidget::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QWidget::setEnabled);
}

void GuideWindow::ShowTopic(const QString& language, const QString& file) {
    m_language = language;
    // The type is given explicitly, so the file is read as Markdown whatever its name suggests; a
    // fragment in file is scrolled to by GuideBrowser.
    m_browser->setSource(GuideUrl(language, file), QTextDocument::MarkdownResource);
}

void GuideWindow::showContents() {
    ShowTopic(m_language, QStringLiteral("index.md"));
}

} // namespace gaugix
