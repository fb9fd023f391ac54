#include "expression/dependencies.h"
#include "expression/interpreter.h"
namespace gaugix {
void Calculate(ElementInput& input, TInterpreter& interpreter) {
    if (!input.SourceValid || input.InputKind != kInputExpression)
        return;
    const double result = interpreter.Run(input.Program);
    if (input.Sink)
        input.Sink->SetValue(result);
}
void BuildDependencies(TTerminal&, std::span<ElementInput* const>, const std::function<void()>&) {}
} // namespace gaugix
