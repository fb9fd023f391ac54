// Copy and paste of instruments through the system clipboard. The clipboard holds
// only the copied instrument's 4-byte serial number under a private format, so
// paste works inside this running program: it clones the instrument if it is
// still alive, and silently does nothing otherwise.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include <cstdint>

namespace gaugix {

class ElementList;
class TGXElement;

// The memory stream the clipboard data passes through.
class TElementStream : public QBuffer {};

class TCopyPaste {
public:
    static constexpr int kIdSize = 4;

    explicit TCopyPaste(ElementList& elements);

    // The name of the private clipboard format.
    static QString FormatId();

    // Replaces whatever the clipboard held by the instrument's identifier.
    void CopyElement(const TGXElement& element);
    // The instrument the clipboard names, or null (no item of the format, an item
    // shorter than 4 bytes, or an instrument that no longer exists).
    TGXElement* PasteElement(bool& ok);
    // Clones the instrument the clipboard names; null when there is none.
    TGXElement* Paste();

private:
    ElementList& m_elements;
    TElementStream m_stream;
    QByteArray m_data;
};

} // namespace gaugix
