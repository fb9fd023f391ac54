// Elements (every instrument, bottom of the stack first) and DisplayElements (those
// the display tick redraws), with the operations that walk them.
#pragma once

#include <vector>

namespace gaugix {

class TGXElement;
class TTerminal;
struct ElementInput;

class ElementList {
public:
    std::vector<TGXElement*> Elements;
    std::vector<TGXElement*> DisplayElements;

    void Add(TGXElement* element);
    // Takes the element out of both lists.
    void Remove(TGXElement* element);
    void RebuildDisplayList();
    // Restacking: the list stays in stacking order, bottom first.
    void MoveToEnd(TGXElement* element);
    void MoveToStart(TGXElement* element);

    // Compiles every element's inputs and rebuilds the channel lists and
    // DisplayElements, all under the DecodeLock.
    void BuildDependencies(TTerminal& terminal);

    // The display tick: UpdateDisplay where NeedsRedraw is set.
    void RedrawDisplayElements();
    void ResetValues();
    void StreamStart();
    void StreamStop();

    // The compile-state display of the run page.
    bool CompileStateOption = false;
    bool CompileStateShown() const { return m_compileStateShown; }
    // Shows the states only while the option is on, not connected, not editing.
    void ShowCompileStateAll(bool connected, bool editMode);
    void HideCompileStateAll();
    void SetEditOnlyVisible(bool visible);

    // Destroys every element that is not a sub-element, last to first.
    void DestroyAll();

private:
    bool m_compileStateShown = false;
};

} // namespace gaugix
