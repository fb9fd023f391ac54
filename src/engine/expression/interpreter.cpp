#include "expression/interpreter.h"
namespace gaugix {
double TInterpreter::Run(const UpnProgram&) {
    return 0;
}
} // namespace gaugix
