/*
 * Makes, checks and keeps the two access keys. Loading and renewing both end in syncForOwnerOnly,
 * so a stored key reaches the disk before the caller gets it.
 */
#include "web_keys.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSettings>

#include <array>

namespace gaugix {

namespace {

constexpr auto kViewerKey = "web/viewerKey";
constexpr auto kControlKey = "web/controlKey";
constexpr int kKeyDigits = 32;

bool wellFormed(const QByteArray& key) {
    if (key.size() != kKeyDigits)
        return false;
    for (const char c : key)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

// Anything but 32 lower-case hex digits counts as missing, so a key edited by hand into upper case
// is replaced.
QByteArray storedOrNew(QSettings& settings, const char* name) {
    QByteArray key = settings.value(QLatin1String(name)).toString().toLatin1();
    if (!wellFormed(key)) {
        key = NewWebKey();
        settings.setValue(QLatin1String(name), QString::fromLatin1(key));
    }
    return key;
}

// The keys are kept as they are, to be shown and handed on; so the file that holds
// them is for its owner's eyes only, not for every user of the machine.
void syncForOwnerOnly(QSettings& settings) {
    // Written first, because permissions can only be set on a file that exists.
    settings.sync();
    QFile::setPermissions(settings.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QByteArray renew(QSettings& settings, const char* name) {
    const QByteArray key = NewWebKey();
    settings.setValue(QLatin1String(name), QString::fromLatin1(key));
    syncForOwnerOnly(settings);
    return key;
}

} // namespace

QByteArray NewWebKey() {
    // Four 32-bit words are 16 bytes, hence 32 hex digits: the length wellFormed asks for.
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    const QByteArray raw(reinterpret_cast<const char*>(words.data()),
                         static_cast<qsizetype>(sizeof words));
    return raw.toHex();
}

bool SameKey(QByteArrayView given, QByteArrayView key) {
    // An empty key matches nothing, not even an empty guess, so an unset key opens nothing.
    if (key.isEmpty() || given.size() != key.size())
        return false;
    unsigned char difference = 0;
    // No early exit: a differing pair leaves bits set in `difference`, and the loop runs on to the
    // end.
    for (qsizetype i = 0; i < key.size(); ++i)
        difference |= static_cast<unsigned char>(given[i] ^ key[i]);
    return difference == 0;
}

WebKeys LoadWebKeys(QSettings& settings) {
    WebKeys keys;
    keys.Viewer = storedOrNew(settings, kViewerKey);
    keys.Control = storedOrNew(settings, kControlKey);
    syncForOwnerOnly(settings);
    return keys;
}

QByteArray RenewViewerKey(QSettings& settings) {
    return renew(settings, kViewerKey);
}
QByteArray RenewControlKey(QSettings& settings) {
    return renew(settings, kControlKey);
}

} // namespace gaugix
