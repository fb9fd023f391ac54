// The program's single instances that are not widgets, created once at start-up
// and handed by reference to whatever needs them. It must outlive the main window:
// instruments take themselves out of its lists when they are destroyed.
#pragma once

#include "elements/copy_paste.h"
#include "elements/element_context.h"
#include "elements/element_list.h"
#include "ports/port.h"
#include "ports/port_list.h"
#include "project/file_load.h"
#include "protocol/console_model.h"
#include "protocol/term_model.h"
#include "protocol/terminal.h"

namespace gaugix {

struct AppContext {
    AppContext() {
        Terminal.SetConsole(&Cons);
        Terminal.SetTerm(&Term);
        Terminal.SetPorts(&Ports);
    }
    ~AppContext() {
        // Ports run threads that decode into Terminal: stop them first.
        Ports.DisconnectAll();
        Ports.RemoveAll();
    }
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    TTerminal Terminal;
    TTerm Term;
    TCons Cons;
    PortList Ports;
    TFileLoad FileLoad;
    ElementList Elements;
    // Copy and paste of instruments through the clipboard.
    TCopyPaste Clipboard{Elements};
    // Canvas and EditPanel are filled in when the run sheet exists.
    ElementContext Element{&Terminal, &Elements, nullptr, nullptr, &FileLoad.ProjectDir};
    PortEnvironment PortEnv{&Terminal, &Term};
};

} // namespace gaugix
