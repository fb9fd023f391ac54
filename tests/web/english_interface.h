// The program's English for the length of one test, as main installs it for
// --language en; German, as the other tests expect it, again afterwards.
#pragma once

#include "ui/language.h"

#include <QApplication>
#include <QTranslator>

namespace gaugix::testing {

class EnglishInterface {
public:
    EnglishInterface() : m_translator(InstallLanguage(*qApp, Language::English)) {}
    ~EnglishInterface() {
        qApp->removeTranslator(m_translator);
        delete m_translator;
        InstallLanguage(*qApp, Language::German);
        // Qt's German texts are not what the other tests see.
        for (QTranslator* qt : qApp->findChildren<QTranslator*>()) {
            qApp->removeTranslator(qt);
            delete qt;
        }
    }
    EnglishInterface(const EnglishInterface&) = delete;
    EnglishInterface& operator=(const EnglishInterface&) = delete;

    // False when the catalogue is not in the resources.
    bool Installed() const { return m_translator != nullptr; }

private:
    QTranslator* m_translator;
};

} // namespace gaugix::testing
