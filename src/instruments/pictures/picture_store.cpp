/*
 * Decodes picture files and shares the pixels between controls while counting their bytes. Load
 * returns live pixels found under the file's key or lets decode read the file, shrinking it where
 * needed. The map holds weak pointers only, so the controls own the pixels; when the last one lets
 * go, the deleter made in share calls release. Counter and map have no lock, so loading and the
 * last release must happen on the same thread.
 */
#include "picture_store.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace gaugix {

namespace {
// Rounds up to whole bytes, so 24 bits give 3 and 1 bit gives 1. An unknown format counts as 32
// bits.
int64_t bytesPerPixel(QImage::Format format) {
    const int bits = format == QImage::Format_Invalid
                         ? 32
                         : static_cast<int>(QImage::toPixelFormat(format).bitsPerPixel());
    return std::max<int64_t>(1, (bits + 7) / 8);
}

// The largest size of the same shape whose pixels take at most `bytes`.
QSize shrunkToFit(QSize size, int64_t pixelBytes, int64_t bytes) {
    // The scale applies to both sides, hence the square root: 8000 x 4000 at 4 bytes with 16777216
    // bytes allowed gives about 0.362 and so 2896 x 1448.
    const double total = static_cast<double>(size.width()) * size.height() * pixelBytes;
    const double scale = std::sqrt(static_cast<double>(bytes) / total);
    return {std::max(1, static_cast<int>(size.width() * scale)),
            std::max(1, static_cast<int>(size.height() * scale))};
}

bool tooSmall(QSize size) {
    return static_cast<int64_t>(size.width()) * size.height() < PictureStore::kSmallestPixels;
}
} // namespace

PictureStore& PictureStore::Instance() {
    // Never destroyed: pictures released while the program ends still report back.
    static auto* store = new PictureStore;
    return *store;
}

PictureStore::Picture PictureStore::Load(const QString& path) {
    // A pipe or device named like a picture would block the reader for good.
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return {};
    // A file written again gets a new time or size and so a new key; controls holding the old
    // pixels keep them.
    const Key key{info.absoluteFilePath(), info.lastModified().toMSecsSinceEpoch(), info.size()};
    if (const auto found = m_entries.find(key); found != m_entries.end())
        if (auto pixels = found->second.Pixels.lock())
            return {std::move(pixels), found->second.NaturalSize};
    return decode(key);
}

PictureStore::Picture PictureStore::decode(const Key& key) {
    QImageReader reader(key.Path);
    reader.setAutoTransform(false);
    const int64_t left = std::min(m_budget - m_bytesInUse, kPictureLimitBytes);
    QSize natural = reader.size();
    if (natural.isValid() && !natural.isEmpty()) {
        const int64_t pixelBytes = bytesPerPixel(reader.imageFormat());
        if (static_cast<int64_t>(natural.width()) * natural.height() * pixelBytes > left) {
            const QSize reduced = shrunkToFit(natural, pixelBytes, left);
            if (left <= 0 || tooSmall(reduced))
                return {};
            reader.setScaledSize(reduced);
        }
    }
    // A broken or oversized file yields a null image, never an exception.
    QImage image = reader.read();
    if (image.isNull())
        return {};
    // Without an announced size, the decoded one serves as the natural size.
    if (!natural.isValid() || natural.isEmpty())
        natural = image.size();
    if (image.sizeInBytes() > left) {
        // Decoded wider per pixel than the file announced.
        const QSize reduced = shrunkToFit(image.size(), std::max(1, (image.depth() + 7) / 8), left);
        if (left <= 0 || tooSmall(reduced))
            return {};
        image = image.scaled(reduced, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Scaling may change the pixel format and pad the rows, so the result is measured again.
        if (image.sizeInBytes() > left)
            return {};
    }
    std::shared_ptr<const QImage> pixels = share(key, std::move(image));
    m_entries[key] = Entry{pixels, natural};
    return {std::move(pixels), natural};
}

std::shared_ptr<const QImage> PictureStore::share(const Key& key, QImage image) {
    const int64_t bytes = image.sizeInBytes();
    m_bytesInUse += bytes;
    // The deleter captures the byte count, so release subtracts exactly what was added here.
    return std::shared_ptr<const QImage>(new QImage(std::move(image)),
                                         [this, key, bytes](const QImage* pixels) {
                                             delete pixels;
                                             release(key, bytes);
                                         });
}

void PictureStore::release(const Key& key, int64_t bytes) {
    m_bytesInUse -= bytes;
    // The use count is already 0 while the deleter runs, so the entry has expired, unless newer
    // pixels were stored under the same key; those must stay.
    if (const auto found = m_entries.find(key);
        found != m_entries.end() && found->second.Pixels.expired())
        m_entries.erase(found);
}

} // namespace gaugix
