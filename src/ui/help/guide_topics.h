// Which file of the user's guide belongs to what the window shows: each page has a
// topic, each instrument kind a file under instruments/.
#pragma once

#include <QString>
#include <QUrl>

namespace gaugix {

class TMainForm;

// The guide's files in the resources: :/guide/<language>/<file>.
QUrl GuideUrl(const QString& language, const QString& file);
// The file (and heading) of a tab-bar page: 0 run, 1 edit, 2 console, 3 terminal,
// 4 interface; "index.md" for any other.
QString GuidePageTopic(int page, const QString& language);
// The file of an instrument kind; empty for a kind the guide does not know.
QString GuideInstrumentFile(int kind);
// What is in view: the instrument the property panel shows, else on the edit page
// the first marked one, else the page's topic.
QString GuideTopicInView(const TMainForm& form, const QString& language);

} // namespace gaugix
