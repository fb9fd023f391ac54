// Asks for an MQTT password when a port with a user name connects and none is known.
#pragma once

class QWidget;

namespace gaugix {

// From now on a missing password is asked for in a dialog over `parent`.
void InstallMqttPasswordDialog(QWidget* parent);

} // namespace gaugix
