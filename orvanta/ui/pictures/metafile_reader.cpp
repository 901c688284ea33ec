#include "ui/pictures/metafile_reader.h"

#include <cstdint>

namespace orvanta {

namespace {

constexpr std::uint32_t kPlaceableMagic = 0x9AC6CDD7;
constexpr int kPlaceableHeaderBytes = 22;
constexpr int kMetaHeaderBytes = 18;
// Every record holds its size (two words) and its function (one word).
constexpr int kRecordHeaderBytes = 6;

// Little-endian reads that check the data's length.
class TByteReader {
public:
    explicit TByteReader(const QByteArray& bytes) : bytes_(bytes) {}
    bool Has(qsizetype offset, qsizetype count) const {
        return offset >= 0 && count >= 0 && offset <= bytes_.size() - count;
    }
    std::uint16_t Word(qsizetype offset) const {
        return static_cast<std::uint16_t>(Byte(offset) | (Byte(offset + 1) << 8));
    }
    std::uint32_t DWord(qsizetype offset) const {
        return Word(offset) | (static_cast<std::uint32_t>(Word(offset + 2)) << 16);
    }
    std::int16_t SignedWord(qsizetype offset) const { return static_cast<std::int16_t>(Word(offset)); }

private:
    unsigned Byte(qsizetype offset) const { return static_cast<unsigned char>(bytes_[offset]); }
    const QByteArray& bytes_;
};

// The placeable header: magic, frame, units per inch and its checksum (the
// exclusive or of the ten words before it).
std::optional<TMetafileContents> ReadPlaceableHeader(const TByteReader& in) {
    if (in.DWord(0) != kPlaceableMagic) return std::nullopt;
    std::uint16_t checksum = 0;
    for (int i = 0; i < 10; ++i) checksum ^= in.Word(2 * i);
    if (checksum != in.Word(20)) return std::nullopt;

    const int left = in.SignedWord(6), top = in.SignedWord(8);
    const int right = in.SignedWord(10), bottom = in.SignedWord(12);
    const int unitsPerInch = in.Word(14);
    if (right <= left || bottom <= top || unitsPerInch == 0) return std::nullopt;
    TMetafileContents contents;
    contents.frame = QRect(QPoint(left, top), QSize(right - left, bottom - top));
    contents.unitsPerInch = unitsPerInch;
    return contents;
}

}  // namespace

std::optional<TMetafileContents> ReadPlaceableMetafile(const QByteArray& bytes) {
    if (bytes.size() > kMaxMetafileBytes) return std::nullopt;
    const TByteReader in(bytes);
    if (!in.Has(0, kPlaceableHeaderBytes + kMetaHeaderBytes)) return std::nullopt;
    std::optional<TMetafileContents> contents = ReadPlaceableHeader(in);
    if (!contents) return std::nullopt;

    // The metafile header: type 1 or 2, header size 9 words.
    const qsizetype header = kPlaceableHeaderBytes;
    const std::uint16_t type = in.Word(header);
    if ((type != 1 && type != 2) || in.Word(header + 2) != 9) return std::nullopt;

    qsizetype offset = header + kMetaHeaderBytes;
    // Every record is at least 6 bytes, so the loop ends within the data.
    while (in.Has(offset, kRecordHeaderBytes)) {
        const std::uint32_t words = in.DWord(offset);
        const std::uint16_t function = in.Word(offset + 4);
        if (words < 3 || words > static_cast<std::uint32_t>(bytes.size() / 2) ||
            !in.Has(offset, static_cast<qsizetype>(words) * 2))
            return std::nullopt;
        if (function == kMetaEof) {
            // A file without drawing records is an empty picture too.
            if (contents->records.empty()) return std::nullopt;
            return contents;
        }
        TMetaRecord record;
        record.function = function;
        record.params.resize(words - 3);
        for (std::size_t i = 0; i < record.params.size(); ++i)
            record.params[i] = in.Word(offset + kRecordHeaderBytes + 2 * static_cast<qsizetype>(i));
        contents->records.push_back(std::move(record));
        offset += static_cast<qsizetype>(words) * 2;
    }
    return std::nullopt;  // no end record
}

}  // namespace orvanta
