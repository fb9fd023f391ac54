/*
 * Maps what the window shows to a file of the guide, relative to the language's folder and
 * possibly with a #heading. GuideTopicInView chooses the source, an instrument before a page, and
 * GuideUrl turns a file into a resource address. Both tables are positional, so their order has to
 * follow the page indexes and the kind numbers.
 */
#include "guide_topics.h"

#include "elements/edit_panel.h"
#include "elements/gx_element.h"
#include "properties/property_editor.h"
#include "ui/main_form.h"
#include "ui/pages/tab_bar.h"

#include <array>

namespace gaugix {

namespace {

struct PageTopic {
    const char* German;
    const char* English;
};

// The headings' anchors differ per language, so each page names both.
constexpr std::array<PageTopic, 5> kPageTopics{{
    {"getting-started.md#5-verbinden", "getting-started.md#5-connecting"},
    {"editing.md", "editing.md"},
    {"commands.md#kanal-0-die-konsole", "commands.md#channel-0-the-console"},
    {"commands.md#wie-die-befehle-ankommen", "commands.md#how-commands-arrive"},
    {"ports.md", "ports.md"},
}};

// Indexed by ElementKind - 1.
constexpr std::array<const char*, 14> kInstrumentFiles{{
    "analog-display.md",
    "numeric-display.md",
    "time-chart.md",
    "multi-time-chart.md",
    "remote-label.md",
    "string-send.md",
    "switch-bar.md",
    "push-button.md",
    "led.md",
    "file-recorder.md",
    "picture-display.md",
    "spectrum.md",
    "xy-chart.md",
    "table-recorder.md",
}};

} // namespace

// A heading in file becomes the URL's fragment: "en" with "ports.md#x" gives the path
// /guide/en/ports.md and the fragment x.
QUrl GuideUrl(const QString& language, const QString& file) {
    return QUrl(QStringLiteral("qrc:/guide/%1/%2").arg(language, file));
}

QString GuidePageTopic(int page, const QString& language) {
    if (page < 0 || page >= static_cast<int>(kPageTopics.size()))
        return QStringLiteral("index.md");
    // Every language but "de" takes the English column, so page 0 in "en" gives
    // getting-started.md#5-connecting.
    const PageTopic& topic = kPageTopics[static_cast<std::size_t>(page)];
    return QString::fromLatin1(language == QLatin1String("de") ? topic.German : topic.English);
}

QString GuideInstrumentFile(int kind) {
    // Kind 1 gives analog-display.md and kind 14 table-recorder.md; 0 and 15 give an empty string.
    if (kind < 1 || kind > static_cast<int>(kInstrumentFiles.size()))
        return {};
    return QStringLiteral("instruments/") +
           QString::fromLatin1(kInstrumentFiles[static_cast<std::size_t>(kind - 1)]);
}

QString GuideTopicInView(const TMainForm& form, const QString& language) {
    const TGXElement* element = TPropertyEditor::ShownElement();
    if (element == nullptr && form.EditPanel != nullptr && form.EditPanel->EditMode() &&
        !form.EditPanel->Marked().empty())
        element = form.EditPanel->Marked().front()->Element();
    if (element != nullptr) {
        const QString file = GuideInstrumentFile(element->Kind);
        if (!file.isEmpty())
            return file;
    }
    // Also reached when the element's kind has no file. Without a tab bar the page is -1, which
    // leads to index.md.
    const int page = form.TabBar != nullptr ? form.TabBar->ActiveIndex : -1;
    return GuidePageTopic(page, language);
}

} // namespace gaugix
