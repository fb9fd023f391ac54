// What the project file machinery reads from and writes to: every port and every
// instrument. The engine knows neither, so it sees them only through this base.
#pragma once

namespace gaugix {

class FileObject {
public:
    FileObject() = default;
    FileObject(const FileObject&) = default;
    FileObject& operator=(const FileObject&) = default;
    virtual ~FileObject() = default;
};

// The item a numbered family of settings (ledColor1..ledColor10, caption1..) works
// on. Colour and text entries and the property panel set it just before they call
// an accessor, so one accessor pair serves the whole family. GUI thread only.
inline int CurrentIndex = 0;

} // namespace gaugix
