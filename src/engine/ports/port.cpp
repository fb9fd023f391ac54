/*
 * Ties a port's membership to its lifetime, so the list holds no pointer to a destroyed port.
 */
#include "ports/port.h"

#include "ports/port_list.h"

namespace gaugix {

TGXPort::TGXPort(PortList& list, const PortEnvironment& environment)
    : m_environment(environment), m_list(list) {
    m_list.add(this);
}

TGXPort::~TGXPort() {
    m_list.remove(this);
}

} // namespace gaugix
