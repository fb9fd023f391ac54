// The project file sections of the two port kinds, "GXCOMPORT" and "GXUDPPORT".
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

} // namespace gaugix
