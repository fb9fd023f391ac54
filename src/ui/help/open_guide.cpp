/*
 * Keeps one guide window per form, as a direct child that is found again by its type, and points
 * it at the current topic on every call.
 */
#include "open_guide.h"

#include "guide_language.h"
#include "guide_topics.h"
#include "guide_window.h"
#include "ui/main_form.h"

namespace gaugix {

GuideWindow* OpenGuideInView(TMainForm& form) {
    auto* window = form.findChild<GuideWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (window == nullptr)
        window = new GuideWindow(&form);
    const QString language = GuideLanguage();
    window->ShowTopic(language, GuideTopicInView(form, language));
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace gaugix
