/*
 * Ties each key of the section to one getter and one setter of the port, so values from a project
 * file pass through the same setters, with the same checks, as any other change. What all port
 * kinds share is added last by CompletePortFileSet.
 */
#include "mqtt_port_file_set.h"

#include "mqtt_port.h"
#include "port_file_sets.h"
#include "project/file_load.h"
#include "project/file_set_builder.h"

namespace gaugix {

TFLSet& RegisterMqttPortFileSet(TFileLoad& loader, PortList& list,
                                const PortEnvironment& environment) {
    // The factory runs later, for each section loaded, so it keeps its own copy of environment but
    // only a reference to list, which must still exist then.
    TFLSet& set = loader.AddSet("GXMQTTPORT", [&list, environment]() -> FileObject* {
        return new TMqttPort(list, environment); // the list owns it
    });
    TMqttPort::ClassFileSet = &set;
    FileSetBuilder<TMqttPort> b(set);
    b.String("host", &TMqttPort::Host, &TMqttPort::SetHost);
    b.String("port", &TMqttPort::BrokerPort, &TMqttPort::SetBrokerPort);
    b.String("clientId", &TMqttPort::ClientId, &TMqttPort::SetClientId);
    b.String("user", &TMqttPort::User, &TMqttPort::SetUser);
    b.String("map", &TMqttPort::Map, &TMqttPort::SetMap);
    b.String("commandTopic", &TMqttPort::CommandTopic, &TMqttPort::SetCommandTopic);
    b.String("sendTopic", &TMqttPort::SendTopic, &TMqttPort::SetSendTopic);
    // SetQos ignores anything but 0 and 1, so "qos" 2 leaves a new port at its default of 0.
    b.Integer("qos", &TMqttPort::Qos, &TMqttPort::SetQos);
    b.String("caFile", &TMqttPort::CaFile, &TMqttPort::SetCaFile);
    // Written only when on, as for the serial port.
    b.Bool("autoReconnect", &TMqttPort::AutoReconnect, &TMqttPort::SetAutoReconnect).WrittenFor =
        [](const FileObject& object) {
            const auto* port = dynamic_cast<const TMqttPort*>(&object);
            return port != nullptr && port->AutoReconnect();
        };
    CompletePortFileSet(loader, set);
    return set;
}

} // namespace gaugix
