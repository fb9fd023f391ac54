// The project file section of the MQTT port, "GXMQTTPORT". Registered once at
// start-up with the other port kinds; loading a section makes a new port in the list.
#pragma once

namespace gaugix {

class PortList;
class TFileLoad;
class TFLSet;
struct PortEnvironment;

TFLSet& RegisterMqttPortFileSet(TFileLoad& loader, PortList& list,
                                const PortEnvironment& environment);

} // namespace gaugix
