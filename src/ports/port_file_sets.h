// The project file sections of the port kinds, "GXCOMPORT", "GXUDPPORT"
// and "GXTCPPORT".
// Registered once at start-up; loading a section makes a new port in the list.
#pragma once

#include <cstddef>

namespace gaugix {

class PortList;
class TFileLoad;
class TFLSet;
struct PortEnvironment;

TFLSet& RegisterComPortFileSet(TFileLoad& loader, PortList& list,
                               const PortEnvironment& environment);
TFLSet& RegisterUdpPortFileSet(TFileLoad& loader, PortList& list,
                               const PortEnvironment& environment);

TFLSet& RegisterTcpPortFileSet(TFileLoad& loader, PortList& list,
                               const PortEnvironment& environment);

// The most port sections a project may hold: far more than anyone sets up, and few
// enough that opening a project never takes long.
constexpr std::size_t kMaxPorts = 1000;

// What every port kind's set ends with: the key "active", written only for a port
// switched off (so files saved before it existed stay as they were), and the bound
// on the port sections of a project.
void CompletePortFileSet(TFileLoad& loader, TFLSet& set);

} // namespace gaugix
