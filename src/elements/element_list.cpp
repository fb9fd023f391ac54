/*
 * Holds the instrument pointers in stacking order, together with the subset that the display tick
 * redraws, and walks them for the program-wide operations. Add fills the main list alone; the
 * subset is derived from it by a rebuild, which the dependency build also triggers, so a new
 * display element is redrawn only after one. Removal clears an element from both, so neither list
 * keeps a pointer to it.
 */
#include "element_list.h"

#include "expression/dependencies.h"
#include "gx_element.h"

#include <algorithm>
#include <iterator>

namespace gaugix {

void ElementList::Add(TGXElement* element) {
    Elements.push_back(element);
}

namespace {
// Each element is listed once; looked for from the back, where DestroyAll takes
// them from, so clearing a large project stays linear.
void eraseFromBack(std::vector<TGXElement*>& list, TGXElement* element) {
    const auto it = std::find(list.rbegin(), list.rend(), element);
    // base() of a reverse iterator points one past its element, so the iterator is advanced first
    // to make erase hit the element found.
    if (it != list.rend())
        list.erase(std::next(it).base());
}
} // namespace

void ElementList::Remove(TGXElement* element) {
    eraseFromBack(Elements, element);
    eraseFromBack(DisplayElements, element);
}

void ElementList::MoveToEnd(TGXElement* element) {
    const auto it = std::find(Elements.begin(), Elements.end(), element);
    // The others keep their order: moving B in A, B, C, D gives A, C, D, B.
    if (it != Elements.end())
        std::rotate(it, it + 1, Elements.end());
}

void ElementList::MoveToStart(TGXElement* element) {
    const auto it = std::find(Elements.begin(), Elements.end(), element);
    if (it != Elements.end())
        std::rotate(Elements.begin(), it, it + 1);
}

void ElementList::RebuildDisplayList() {
    DisplayElements.clear();
    for (TGXElement* element : Elements)
        if (element->IsDisplay)
            DisplayElements.push_back(element);
}

void ElementList::BuildDependencies(TTerminal& terminal) {
    std::vector<ElementInput*> inputs;
    for (TGXElement* element : Elements)
        element->CollectInputs(inputs);
    // The callback rebuilds the display list as part of the build, under its lock. The qualifier
    // is needed because this member hides the free function of the same name.
    gaugix::BuildDependencies(terminal, inputs, [this] { RebuildDisplayList(); });
}

void ElementList::RedrawDisplayElements() {
    for (TGXElement* element : DisplayElements)
        if (element->NeedsRedraw.load())
            element->UpdateDisplay();
}

void ElementList::ResetValues() {
    for (TGXElement* element : Elements)
        element->ResetValue();
}

void ElementList::StreamStart() {
    for (TGXElement* element : Elements)
        if (element->Streams)
            element->StreamStart();
}

void ElementList::StreamStop() {
    for (TGXElement* element : Elements)
        if (element->Streams)
            element->StreamStop();
}

// The flag pairs showing with hiding: a repeated show does nothing, and a hide without a show
// leaves the edit-only instruments as they are.
void ElementList::ShowCompileStateAll(bool connected, bool editMode) {
    if (!CompileStateOption || connected || editMode || m_compileStateShown)
        return;
    m_compileStateShown = true;
    for (TGXElement* element : Elements)
        element->ShowCompileState();
    SetEditOnlyVisible(true);
}

void ElementList::HideCompileStateAll() {
    if (!m_compileStateShown)
        return;
    m_compileStateShown = false;
    for (TGXElement* element : Elements)
        element->HideCompileState();
    SetEditOnlyVisible(false);
}

void ElementList::SetEditOnlyVisible(bool visible) {
    for (TGXElement* element : Elements)
        if (!element->IsSubElement && element->EditOnly)
            element->setVisible(visible);
}

void ElementList::DestroyAll() {
    // Destroying an element takes it out of Elements, so walk a copy.
    const std::vector<TGXElement*> all = Elements;
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        // An owner frees its sub-elements itself: touch only what is still listed.
        if (std::find(Elements.rbegin(), Elements.rend(), *it) == Elements.rend())
            continue;
        // A sub-element reached before its owner is left for the owner to free.
        if (!(*it)->IsSubElement)
            (*it)->Destroy();
    }
    Elements.clear();
    DisplayElements.clear();
}

} // namespace gaugix
