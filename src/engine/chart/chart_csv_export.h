// Writes what a chart recorded as a CSV file: a header line with the column names,
// then one line for each sample, columns separated by ";", numbers as the file
// recorder writes them (the decimal separator, the shortest text that reads back
// as the same double). Each column reads the times or the values of one point
// store; all stores of one chart grow together, so line i holds point i of each.
//
// The file goes through the atomic writer: it appears whole or not at all, and a
// cancelled or failed export leaves any earlier file of that name as it was. The
// lines are written in slices, so the caller can show progress between them, or
// run the whole export on another thread with a cancel flag.
#pragma once

#include "chart/point_store.h"
#include "project/atomic_file_writer.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gaugix {

struct CsvColumn {
    enum class Field { Time, Value }; // a point's X or Y
    std::string Name;
    const PointStore* Points = nullptr;
    Field Of = Field::Value;
};

enum class CsvExportState { Running, Written, Cancelled, Failed };

class ChartCsvExport {
public:
    // Lines are handed to the file in pieces of about this size.
    static constexpr std::size_t kPieceBytes = 1 << 20;

    // The stores must stay alive, and must not be cleared, until the export ends:
    // StoresChanged tells a caller that lets other work run between slices.
    explicit ChartCsvExport(std::vector<CsvColumn> columns);

    // Opens the file (nothing visible yet) and writes the header line. The lines
    // are those recorded up to now; points that come later are not written.
    // False when the file cannot be written: Error() says why.
    bool Start(std::string_view utf8FileName);
    // Writes up to `maxLines` further lines; after the last one the file is put in
    // place (Written). Failed when a write fails; the target stays as it was.
    CsvExportState Continue(std::size_t maxLines);
    // Ends the export without a file; an earlier file stays as it was.
    void Cancel();
    // Start, then slices until done, failed or `cancel` is set; `progress` gets the
    // lines done and the total after each slice.
    CsvExportState Run(std::string_view utf8FileName, const std::atomic<bool>& cancel,
                       const std::function<void(std::size_t, std::size_t)>& progress = {});

    CsvExportState State() const { return m_state; }
    std::size_t LinesDone() const { return m_next; }
    std::size_t LinesTotal() const { return m_total; }
    // A store was cleared since Start: its points are gone, the export must end.
    bool StoresChanged() const;
    // Why Start or a write failed (an errno value, see FileErrorText).
    int Error() const { return m_error; }

    // The header line's field: quoted when it holds ";", a quote or a line break.
    static std::string QuotedField(std::string_view text);

private:
    bool flushPiece();
    CsvExportState fail();
    void appendLine(std::size_t index);

    std::vector<CsvColumn> m_columns;
    std::vector<uint64_t> m_identities;
    std::unique_ptr<AtomicFileWriter> m_writer; // while an export runs
    int m_error = 0;
    std::string m_piece;
    std::size_t m_next = 0;
    std::size_t m_total = 0;
    CsvExportState m_state = CsvExportState::Failed; // until started
};

} // namespace gaugix
