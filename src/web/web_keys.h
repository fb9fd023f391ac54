// The two keys of a shared dashboard: the viewer key lets a browser see the
// dashboard, the control key also lets it press the input instruments. Each is a
// random 128-bit value written as 32 hex digits. They live in the program's
// settings, never in a project, so handing a project on never hands on a key.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

class QSettings;

namespace gaugix {

struct WebKeys {
    QByteArray Viewer;
    QByteArray Control;
};

// 32 lower-case hex digits from the system's random source.
QByteArray NewWebKey();
// Compares in time that depends on the lengths only, so a wrong guess tells
// nothing about how many of its digits were right.
bool SameKey(QByteArrayView given, QByteArrayView key);

// The keys kept in `settings`; a missing or malformed one is made and stored.
WebKeys LoadWebKeys(QSettings& settings);
// A new key replaces the old one at once; browsers holding the old one lose access
// at their next request.
QByteArray RenewViewerKey(QSettings& settings);
QByteArray RenewControlKey(QSettings& settings);

} // namespace gaugix
