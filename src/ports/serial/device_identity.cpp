/*
 * Takes a snapshot of what a port name leads to and compares two such snapshots. ProbeDevice
 * stamps the link and its target separately, then adds the USB details of the listed port with the
 * same resolved path. IsSameDevice works on the stored values alone and looks at no file.
 */
#include "device_identity.h"

#include "connect_failure.h"

#include <QFileInfo>
#include <QSerialPortInfo>

#include <sys/stat.h>

namespace gaugix {

namespace {

FileStamp stampOf(const struct stat& status) {
    return FileStamp{static_cast<uint64_t>(status.st_dev), static_cast<uint64_t>(status.st_ino),
                     static_cast<int64_t>(status.st_ctim.tv_sec),
                     static_cast<int64_t>(status.st_ctim.tv_nsec),
                     static_cast<uint64_t>(status.st_rdev)};
}

} // namespace

DeviceIdentity ProbeDevice(const std::string& portName) {
    DeviceIdentity identity;
    const QString path = SerialDevicePath(QString::fromStdString(portName));
    const QByteArray local = path.toLocal8Bit();
    struct stat status {};
    if (::lstat(local.constData(), &status) != 0)
        return identity;
    // Must be stamped before the stat call below, which overwrites the same buffer with the
    // target's data.
    if (S_ISLNK(status.st_mode)) {
        identity.ViaLink = true;
        identity.Link = stampOf(status);
    }
    if (::stat(local.constData(), &status) != 0)
        return identity; // a dangling link
    identity.Present = true;
    identity.Node = stampOf(status);
    const QString target = QFileInfo(path).canonicalFilePath();
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        if (info.systemLocation() != target)
            continue;
        identity.SerialNumber = info.serialNumber();
        if (info.hasVendorIdentifier())
            identity.VendorId = info.vendorIdentifier();
        if (info.hasProductIdentifier())
            identity.ProductId = info.productIdentifier();
        break;
    }
    return identity;
}

bool IsSameDevice(const DeviceIdentity& lost, const DeviceIdentity& now) {
    if (!now.Present)
        return false;
    if (lost.Reported())
        return now.SerialNumber == lost.SerialNumber && now.VendorId == lost.VendorId &&
               now.ProductId == lost.ProductId;
    // With an unchanged link stamp, a move from inode 7 to inode 9 gives false; a link made anew
    // gives true even though the node differs.
    if (lost.ViaLink)
        return !now.ViaLink || now.Link != lost.Link || now.Node == lost.Node;
    return true;
}

} // namespace gaugix
