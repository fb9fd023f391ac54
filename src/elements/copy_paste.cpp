/*
 * Puts an instrument's serial number on the clipboard and later looks the living instrument up by
 * it. CopyElement and PasteElement share one stream over one byte array, so both close and clear
 * before they start. Paste clones what the lookup finds, so a copy shows the original as it is
 * when pasting, not as it was when copying.
 */
#include "copy_paste.h"

#include "element_list.h"
#include "gx_element.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>

namespace gaugix {

TCopyPaste::TCopyPaste(ElementList& elements) : m_elements(elements) {
    // QBuffer keeps a pointer to the array, so data assigned while the stream is closed is what
    // the next open reads.
    m_stream.setBuffer(&m_data);
}

QString TCopyPaste::FormatId() {
#ifdef Q_OS_WIN
    // A clipboard format registered under its own name.
    return QStringLiteral("application/x-qt-windows-mime;value=\"CF_GXELEMENT\"");
#else
    return QStringLiteral("CF_GXELEMENT");
#endif
}

void TCopyPaste::CopyElement(const TGXElement& element) {
    m_stream.close();
    m_data.clear();
    m_stream.open(QIODevice::WriteOnly);
    const uint32_t id = element.Serial;
    char bytes[kIdSize];
    // Serial 0x01020304 is written as 04 03 02 01.
    for (int i = 0; i < kIdSize; ++i)
        bytes[i] = static_cast<char>((id >> (8 * i)) & 0xFF); // little-endian
    m_stream.write(bytes, kIdSize);
    m_stream.close();

    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr)
        return;
    auto* item = new QMimeData;
    item->setData(FormatId(), m_data);
    clipboard->setMimeData(item); // takes ownership, replaces any other content
}

TGXElement* TCopyPaste::PasteElement(bool& ok) {
    ok = false;
    m_stream.close();
    m_data.clear();
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* item = clipboard != nullptr ? clipboard->mimeData() : nullptr;
    if (item == nullptr || !item->hasFormat(FormatId()))
        return nullptr;
    m_data = item->data(FormatId());
    m_stream.open(QIODevice::ReadOnly);
    char bytes[kIdSize];
    const bool complete = m_stream.read(bytes, kIdSize) == kIdSize;
    m_stream.close();
    if (!complete)
        return nullptr;
    // ok only says that four bytes were read; the result can still be null, so Paste tests both.
    ok = true;
    uint32_t id = 0;
    for (int i = 0; i < kIdSize; ++i)
        id |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    // Only a living instrument of this program answers to the number.
    const auto& all = m_elements.Elements;
    const auto found = std::find_if(all.begin(), all.end(), [id](const TGXElement* element) {
        return element->Serial == id && !element->IsSubElement;
    });
    return found != all.end() ? *found : nullptr;
}

TGXElement* TCopyPaste::Paste() {
    bool ok = false;
    TGXElement* original = PasteElement(ok);
    if (!ok || original == nullptr)
        return nullptr;
    return original->Clone();
}

} // namespace gaugix
