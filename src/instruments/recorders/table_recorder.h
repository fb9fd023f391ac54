// The table recorder: writes several input expressions as the columns of one text
// file while connected, one line per sample, under a header line of the column
// names. A line is written whenever any column receives a value (then with the
// others' current values), or at a fixed period on the time charts' sampling thread.
// Like the file recorder it works unseen.
#pragma once

#include "recorder/table_recorder_file.h"
#include "recorder_element.h"
#include "sampling/sampling_scheduler.h"

#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace gaugix {

class TFileLoad;
class TFLSet;

class TGXTableRec : public TRecorderElement {
    Q_OBJECT

public:
    static constexpr const char* kTag = "GXTABLEREC";
    static constexpr int kMaxColumns = kMaxTableColumns;

    explicit TGXTableRec(ElementContext& context);
    ~TGXTableRec() override;

    static TGXTableRec* CreateOnCanvas(ElementContext& context);
    static TFLSet& RegisterFileSet(TFileLoad& fileLoad, ElementContext& context);
    static void EEInit();

    void CollectInputs(std::vector<ElementInput*>& inputs) override;
    void SetValue(double value) override;
    void ResetValue() override;
    void StreamStart() override;
    void StreamStop() override;
    void UpdateCaption() override;
    void SourceChanged() override;
    void ShowCompileState() override;

    // Columns count from 1; column 1's expression is the instrument's own input.
    int32_t GetColumnCount() const { return m_columnCount; }
    // 1..32 columns; new ones start without name and expression.
    void SetColumnCount(int32_t count);
    std::string GetColumnName(int column) const;
    void SetColumnName(int column, const std::string& name);
    std::string GetColumnSource(int column) const;
    void SetColumnSource(int column, const std::string& source);
    // All columns as lines "Name = Ausdruck"; a line without "=" is an expression
    // without a name, which the header shows instead. Blank lines are skipped.
    std::string GetColumnsText() const;
    void SetColumnsText(const std::string& text);
    // Why a columns text is not taken, or empty.
    static std::string ColumnsTextRefusal(const std::string& text);

    bool GetSampled() const { return m_sampled; }
    void SetSampled(bool sampled);
    int32_t GetLineMode() const { return m_sampled ? 1 : 0; }
    void SetLineMode(int32_t mode) { SetSampled(mode == 1); }
    double GetDutycycle() const { return m_dutycycle; }
    // Limited to 0.01..60 s, as the time charts' period; taken at the next stream start.
    void SetDutycycle(double seconds);
    bool GetNumbering() const { return m_file.Format.Numbering; }
    void SetNumbering(bool on) { m_file.Format.Numbering = on; }
    bool GetTimestamp() const { return m_file.Format.Elapsed; }
    void SetTimestamp(bool on) { m_file.Format.Elapsed = on; }
    bool GetDateTime() const { return m_file.Format.DateTime; }
    void SetDateTime(bool on) { m_file.Format.DateTime = on; }
    bool GetCsv() const { return m_file.Format.Csv; }
    void SetCsv(bool on) { m_file.Format.Csv = on; }

    // The names the header line gives the columns.
    std::vector<std::string> HeaderNames() const;
    const TableRecorderFile& Table() const { return m_file; }

protected:
    RecordingFile& File() override { return m_file; }

private:
    // Hands a column's numbers to the file; texts are no column values.
    struct ColumnSink : ValueSink {
        void SetValue(double value) override {
            Owner->m_file.SetColumnValue(Column, value, Owner->command());
            Owner->NeedsRedraw.store(true, std::memory_order_relaxed);
        }
        void SetText(std::string_view) override {}
        TGXTableRec* Owner = nullptr;
        int Column = 0;
    };
    struct ExtraInput {
        ElementInput Input;
        ColumnSink Sink;
    };
    // The decoder's count of the command being decoded (receive thread, DecodeLock).
    uint64_t command() const;
    ElementInput& inputOf(int column);
    const ElementInput& inputOf(int column) const;
    void columnsChanged();

    int32_t m_columnCount = 0;
    std::array<std::string, kMaxColumns> m_names;
    // Columns 2..32, fixed in place: the channel lists hold their addresses.
    std::array<ExtraInput, kMaxColumns - 1> m_extra;
    bool m_sampled = false;
    double m_dutycycle = 0.2;
    TableRecorderFile m_file;
    // Last member: the sampling thread reads the file through it, so it goes first.
    std::unique_ptr<SamplingTimer> m_timer;

    static inline TFLSet* s_fileSet = nullptr;
};

} // namespace gaugix
