// What the recorders share on the canvas: a caption and the file name, both on
// labels, shown only while editing or when something went wrong; the file opened on
// connect, written every display tick and closed on disconnect; and a file that
// could not be opened or written shown in red with the reason.
#pragma once

#include "elements/gx_element.h"
#include "recorder/recording_file.h"

#include <string>

class QLabel;

namespace gaugix {

class TRecorderElement : public TGXElement {
    Q_OBJECT

public:
    TRecorderElement(ElementContext& context, std::string fileName);

    void UpdateDisplay() override;
    void ResetValue() override;
    void StreamStart() override;
    void StreamStop() override;
    void PanelResize() override;

    std::string GetFileName() const { return m_fileName; }
    void SetFileName(const std::string& name);

    // The file the next connect writes to.
    std::string RecordingPath() const;
    // What went wrong with the file since the last connect, shown on the canvas
    // until a connect opens and writes it again.
    RecorderFault Fault() const { return m_shownFault; }
    bool OpenFailed() const { return m_shownFault == RecorderFault::Open; }
    // Where the last connect kept an earlier recording instead of overwriting it
    // (unattended runs), or empty; handed out once.
    std::string TakeKeptRecording() { return File().TakeKeptAs(); }
    QLabel* CaptionLabel() const { return m_captionLabel; }
    QLabel* FileLabel() const { return m_fileLabel; }

protected:
    virtual RecordingFile& File() = 0;
    void SetCaptionText(const std::string& caption);

private:
    void showFileName();
    void showFault();

    QLabel* m_captionLabel = nullptr;
    QLabel* m_fileLabel = nullptr;
    std::string m_fileName;
    int m_fileNameWidth = 0; // measured when the name changes, not at every resize
    RecorderFault m_shownFault = RecorderFault::None;
    std::string m_openedPath; // the file of the last connect, for the fault's text
    uint32_t m_backgroundBeforeFailure = 0xC0C0C0;
};

} // namespace gaugix
