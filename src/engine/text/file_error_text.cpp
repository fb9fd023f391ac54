/*
 * Turns an error number into a fixed German reason through one switch, where codes with the same
 * meaning for the user share a text.
 */
#include "file_error_text.h"

#include <cerrno>
#include <cstring>

namespace gaugix {

std::string FileErrorText(int error) {
    switch (error) {
    // Being negative, this cannot clash with an errno value, as those are positive.
    case kNotAPlainFile:
        return "Keine gewöhnliche Datei (ein Gerät, eine Pipe oder ein Ordner)";
    case ENOSPC:
        return "Kein Speicherplatz mehr auf dem Datenträger";
    case EDQUOT:
        return "Das Speicherkontingent ist erschöpft";
    case EFBIG:
        return "Die Datei ist zu groß";
    case EACCES:
    case EPERM:
        return "Keine Berechtigung";
    case EROFS:
        return "Der Datenträger ist schreibgeschützt";
    case ENOENT:
        return "Der Ordner existiert nicht";
    case ENOTDIR:
        return "Ein Teil des Pfades ist kein Ordner";
    case EISDIR:
        return "Das ist ein Ordner";
    case ENAMETOOLONG:
        return "Der Name ist zu lang";
    case EMFILE:
    case ENFILE:
        return "Zu viele offene Dateien";
    case EIO:
        return "Ein-/Ausgabefehler des Datenträgers";
    // The number stays in the text so that an error without its own wording can still be told
    // apart.
    default:
        return "Systemfehler " + std::to_string(error) + " (" + std::strerror(error) + ")";
    }
}

} // namespace gaugix
