// The file recorder: writes every value of its input expression to a text file
// while connected, one line per value with an optional running number and time
// stamp. It works unseen: only editing and the compile state show it, and a file
// that could not be opened on connect or written while connected.
#pragma once

#include "elements/gx_element.h"
#include "recorder/recorder_file.h"

#include <string>

class QLabel;

namespace gaugix {

class TFileLoad;
class TFLSet;

class TGXFileRec : public TGXElement {
    Q_OBJECT

public:
    static constexpr const char* kTag = "GXFILEREC";

    explicit TGXFileRec(ElementContext& context);

    static TGXFileRec* CreateOnCanvas(ElementContext& context);
    static TFLSet& RegisterFileSet(TFileLoad& fileLoad, ElementContext& context);
    static void EEInit();

    void SetValue(double value) override;
    void UpdateDisplay() override;
    void ResetValue() override;
    void StreamStart() override;
    void StreamStop() override;
    void UpdateCaption() override;
    void SourceChanged() override;
    void PanelResize() override;

    std::string GetFileName() const { return m_fileName; }
    void SetFileName(const std::string& name);
    bool GetShowDenom() const { return m_showDenom; }
    void SetShowDenom(bool show);
    bool GetShowSource() const { return m_showSource; }
    void SetShowSource(bool show);
    bool GetNumbering() const { return m_file.Format.Numbering; }
    void SetNumbering(bool on) { m_file.Format.Numbering = on; }
    bool GetTimestamp() const { return m_file.Format.Timestamp; }
    void SetTimestamp(bool on) { m_file.Format.Timestamp = on; }
    bool GetCsv() const { return m_file.Format.Csv; }
    void SetCsv(bool on) { m_file.Format.Csv = on; }

    // The file the next connect writes to.
    std::string RecordingPath() const;
    // What went wrong with the file since the last connect, shown on the canvas
    // until a connect opens and writes it again.
    RecorderFault Fault() const { return m_shownFault; }
    bool OpenFailed() const { return m_shownFault == RecorderFault::Open; }
    // Where the last connect kept an earlier recording instead of overwriting it
    // (unattended runs), or empty; handed out once.
    std::string TakeKeptRecording() { return m_file.TakeKeptAs(); }
    QLabel* CaptionLabel() const { return m_captionLabel; }
    QLabel* FileLabel() const { return m_fileLabel; }

private:
    void showFileName();
    void showFault();

    QLabel* m_captionLabel = nullptr;
    QLabel* m_fileLabel = nullptr;
    std::string m_fileName = "record.dat";
    int m_fileNameWidth = 0; // measured when the name changes, not at every resize
    bool m_showSource = true;
    bool m_showDenom = true;
    RecorderFault m_shownFault = RecorderFault::None;
    std::string m_openedPath; // the file of the last connect, for the fault's text
    uint32_t m_backgroundBeforeFailure = 0xC0C0C0;
    RecorderFile m_file;

    static inline TFLSet* s_fileSet = nullptr;
};

} // namespace gaugix
