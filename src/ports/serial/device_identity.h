// What a serial port's name leads to right now, enough to tell whether a device
// that shows up under the name after a loss is the one that went away. A name may be
// a link (a udev name, a simulator's fixed name) that is followed anew every time.
#pragma once

#include <QString>

#include <cstdint>
#include <string>

namespace gaugix {

// One file as the system knows it; a file made anew under the same name differs.
struct FileStamp {
    uint64_t Device = 0;
    uint64_t Inode = 0;
    int64_t ChangedSeconds = 0;
    int64_t ChangedNanoseconds = 0;
    uint64_t DeviceNumber = 0; // the device a device node stands for
    bool operator==(const FileStamp&) const = default;
};

struct DeviceIdentity {
    bool Present = false; // the name leads to an existing file
    bool ViaLink = false; // the name is a symbolic link
    FileStamp Link;       // the link itself
    FileStamp Node;       // what the name leads to
    // What the system reports of a USB device; empty or -1 where it reports nothing
    // (ptys and built-in ports report nothing).
    QString SerialNumber;
    int VendorId = -1;
    int ProductId = -1;

    bool Reported() const { return !SerialNumber.isEmpty() || VendorId >= 0 || ProductId >= 0; }
};

// Looks at the port name now, following links anew.
DeviceIdentity ProbeDevice(const std::string& portName);

// Whether the device found `now` under the name may be taken for the `lost` one:
// - where the system reported an identity, it must be the same;
// - otherwise, behind a link, the link must have been made anew (by whatever brings
//   the device back) or still lead to the very same node: a link left dangling by
//   its device must not lead to whatever takes the device's number next;
// - a plain device name without identity is taken when it is present.
bool IsSameDevice(const DeviceIdentity& lost, const DeviceIdentity& now);

} // namespace gaugix
