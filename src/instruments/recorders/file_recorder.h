// The file recorder: writes every value of its input expression to a text file
// while connected, one line per value with an optional running number and time
// stamp. It works unseen: only editing and the compile state show it, and a file
// that could not be opened on connect or written while connected.
#pragma once

#include "recorder/recorder_file.h"
#include "recorder_element.h"

#include <string>

namespace gaugix {

class TFileLoad;
class TFLSet;

class TGXFileRec : public TRecorderElement {
    Q_OBJECT

public:
    static constexpr const char* kTag = "GXFILEREC";

    explicit TGXFileRec(ElementContext& context);

    static TGXFileRec* CreateOnCanvas(ElementContext& context);
    static TFLSet& RegisterFileSet(TFileLoad& fileLoad, ElementContext& context);
    static void EEInit();

    void SetValue(double value) override;
    void UpdateCaption() override;
    void SourceChanged() override;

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

protected:
    RecordingFile& File() override { return m_file; }

private:
    bool m_showSource = true;
    bool m_showDenom = true;
    RecorderFile m_file;

    static inline TFLSet* s_fileSet = nullptr;
};

} // namespace gaugix
