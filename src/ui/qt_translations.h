// Qt's own texts (the buttons of message boxes, the file, colour and font dialogs)
// in German like the rest of the program, whatever the system's language.
#pragma once

class QCoreApplication;
class QTranslator;

namespace gaugix {

// Loads Qt's German translations from where the system keeps Qt's translations and
// installs them; the translator belongs to the application. Nullptr when the
// translations are not installed (Qt's texts then stay English).
QTranslator* InstallGermanQtTranslations(QCoreApplication& app);

} // namespace gaugix
