// The project file sections of the port kinds, "GXCOMPORT", "GXUDPPORT"
// and "GXTCPPORT".
// Registered once at start-up; loading a section makes a new port in the list.
#pragma once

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

} // namespace gaugix
