// The property panel's process-wide state and operations: which listing belongs to
// which instrument kind, which instrument the panel shows, and where new entries go
// while an instrument class builds its listing.
#pragma once

#include "elements/gx_element.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

namespace gaugix {

class TEEListing;
class TFileLoad;
class TPropertyForm;

class TPropertyEditor {
public:
    static constexpr int kMaxKind = 14;
    static constexpr const char* kMissingListingMessage = "EEInit in Unit uInit nicht aufgerufen!";

    // listing table[kind] = listing; its scroll box takes the next entries.
    static void RegisterListing(TEEListing* listing, int kind);
    // Shows the panel with the listing of the element's kind, filled from it.
    static void ShowElement(TGXElement* element);
    // Commits a pending edit, then hides the panel.
    static void HidePanel();
    // Every entry of the shown listing re-reads CurrentElement.
    static void RefreshEntries();
    // The position and size rows re-read CurrentElement (it moved or resized).
    static void RefreshGeometryEntries();
    // The instrument the visible panel shows; null while the panel is hidden.
    static TGXElement* ShownElement();
    // Stacks the visible entries of the shown listing without gaps.
    static void ArrangeEntries();
    // When an edit box of the panel has the focus, writes its text as Enter would
    // and returns true; the window's file and connection keys do this first.
    static bool CommitFocusedEntry();

    static TEEListing* Listing(int kind);
    static TGXElement* CurrentElement() { return s_currentElement.data(); }
    static TEEListing* CurrentListing();
    static QWidget* EntryParent();

    // The host form (set by TPropertyForm itself) and PanelProperties.
    static void SetForm(TPropertyForm* form);
    static TPropertyForm* Form();
    static void SetPanel(QWidget* panel);
    static QWidget* Panel();
    // The project's file state, for ProjectDir and MakeRelative of file entries.
    static void SetFileLoad(TFileLoad* fileLoad) { s_fileLoad = fileLoad; }
    static TFileLoad* FileLoad() { return s_fileLoad; }

    // How the panel reports a kind without listing; a message box unless replaced.
    static std::function<void(const QString&)> ShowMessage;

    // Forgets every listing and the shown element (the form going away, tests).
    static void Reset();

    static inline int32_t CurrentKind = 0;
    static inline int32_t NextTop = 0;

protected:
    friend class TEEListing;
    static void SetCurrentListing(TEEListing* listing);

private:
    static bool panelVisible();
    static void commitPendingEdit();

    static inline QPointer<TGXElement> s_currentElement;
    static inline TFileLoad* s_fileLoad = nullptr;
};

} // namespace gaugix
