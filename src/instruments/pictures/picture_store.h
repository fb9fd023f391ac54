// The decoded pictures of every picture display. A file is decoded once per
// version (path, modification time and size), however many instruments name it,
// and all decoded pictures together stay within a budget: a picture larger than
// a screen needs, or one that would go beyond the budget, is decoded smaller and
// drawn scaled up from what it kept.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

namespace gaugix {

class PictureStore {
public:
    // Decoded pixels of all pictures together, shared ones counted once.
    static constexpr int64_t kDefaultBudgetBytes = 256LL * 1024 * 1024;
    // One picture keeps at most this much (2048 x 2048 at 32 bits, more than a
    // screen shows), so one huge file does not take the room of sixteen others.
    static constexpr int64_t kPictureLimitBytes = 16LL * 1024 * 1024;
    // Less than this left of the budget shows nothing rather than a smudge.
    static constexpr int64_t kSmallestPixels = 64 * 64;

    struct Picture {
        std::shared_ptr<const QImage> Pixels; // null: no readable picture
        QSize NaturalSize;                    // the file's own size, which the layout uses
    };

    // The one store of the program (GUI thread only).
    static PictureStore& Instance();

    // Anything that is not a readable PNG, BMP or JPEG in a regular file gives
    // an empty picture.
    Picture Load(const QString& path);

    int64_t BytesInUse() const { return m_bytesInUse; }
    int64_t Budget() const { return m_budget; }
    void SetBudget(int64_t bytes) { m_budget = bytes; }

private:
    struct Key {
        QString Path;
        int64_t Modified = 0;
        int64_t Size = 0;
        bool operator<(const Key& other) const {
            return std::tie(Path, Modified, Size) <
                   std::tie(other.Path, other.Modified, other.Size);
        }
    };
    struct Entry {
        std::weak_ptr<const QImage> Pixels;
        QSize NaturalSize;
    };

    Picture decode(const Key& key);
    std::shared_ptr<const QImage> share(const Key& key, QImage image);
    void release(const Key& key, int64_t bytes);

    std::map<Key, Entry> m_entries;
    int64_t m_bytesInUse = 0;
    int64_t m_budget = kDefaultBudgetBytes;
};

} // namespace gaugix
